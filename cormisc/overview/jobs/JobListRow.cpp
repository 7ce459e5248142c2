/*
 * Turns a job header into one list row and sums rows into column totals. makeJobListRow copies the
 * stored amounts and then calls deriveJobListFigures, which reads nothing but the row and computes
 * each figure from those set before it. JobListRowFields names the header fields this needs, so it
 * has to change together with makeJobListRow.
 */
#include "cormisc/overview/jobs/JobListRow.h"

namespace corlane::cormisc {

namespace {

// Applied to figures that come out of a division; plain sums and differences keep their exact
// value.
Decimal jobListMoney(const Decimal& value)
{
    return value.roundedTo(2);
}

// The quotient, or 0 when the divisor is 0.
Decimal jobListQuotient(const Decimal& dividend, const Decimal& divisor)
{
    return divisor.isZero() ? Decimal() : dividend / divisor;
}

// The order of the lines matters, as later figures use earlier ones. With contract 1500, estimate
// 1000 and costs 400, the final profit is 500, the profit to date 400 / 1000 * 500 = 200, and cost
// plus profit 600.
void deriveJobListFigures(JobListRow& row)
{
    row.billedNotReceived = row.billed - row.received;
    row.cashMargin = row.received - row.costsToDate;
    // Mkp is a REAL: a budget of 0 gives the quotient 0, so -100.
    row.markup = (jobListQuotient(row.contract, row.budget).toDouble() - 1.0) * 100.0;
    row.currentYearCost = row.costsToDate - row.priorYearsCost;
    row.costToComplete = row.estimatedTotalCost - row.costsToDate;
    row.estimatedFinalProfit = row.contract - row.estimatedTotalCost;
    // With an estimate of 0 the quotient is 0, so no profit is counted yet and cost plus profit
    // equals the costs.
    row.grossProfitToDate =
        jobListMoney(jobListQuotient(row.costsToDate, row.estimatedTotalCost) * row.estimatedFinalProfit);
    row.currentYearProfit = row.grossProfitToDate - row.priorYearsProfit;
    row.costPlusProfitToDate = row.costsToDate + row.grossProfitToDate;
    row.priorYearEarningsToDate = row.priorYearsCost + row.priorYearsProfit;
    row.currentCostPlusProfit = row.costPlusProfitToDate - row.priorYearEarningsToDate;
    row.currentYearBillings = row.billed - row.priorYearsBillings;
    // At most one of the two excess figures is nonzero. Cost plus profit of 600 against 700 billed
    // gives 100 billings in excess and 0 costs in excess; equal amounts give 0 for both.
    const bool costsAhead = row.costPlusProfitToDate > row.billed;
    row.billingsInExcess = costsAhead ? Decimal() : row.billed - row.costPlusProfitToDate;
    row.costsInExcess = costsAhead ? row.costPlusProfitToDate - row.billed : Decimal();
    row.contractBalance = row.contract - row.billed;
    row.percentComplete = jobListMoney(jobListQuotient(row.costsToDate, row.estimatedTotalCost) * Decimal(100));
    row.grossMarginPercent = jobListMoney(jobListQuotient(row.estimatedFinalProfit, row.contract) * Decimal(100));
}

} // namespace

// The size is part of the type: one entry too many does not compile, but one too few compiles and
// leaves a field number 0 at the end.
const std::array<int, 24> JobListRowFields = {
    data::JCHEADER::F::Attachments,        data::JCHEADER::F::JobID,
    data::JCHEADER::F::JobName,            data::JCHEADER::F::Active,
    data::JCHEADER::F::Closed,             data::JCHEADER::F::CurrentContract,
    data::JCHEADER::F::Billed,             data::JCHEADER::F::Received,
    data::JCHEADER::F::TotalBudget,        data::JCHEADER::F::TotalCostToDate,
    data::JCHEADER::F::LaborCostToDate,    data::JCHEADER::F::TotalManHours,
    data::JCHEADER::F::MaterialCostToDate, data::JCHEADER::F::SubcontractCostToDate,
    data::JCHEADER::F::EquipmentCostToDate, data::JCHEADER::F::GeneralCostToDate,
    data::JCHEADER::F::BurdenCostToDate,   data::JCHEADER::F::OriginalContract,
    data::JCHEADER::F::Retained,           data::JCHEADER::F::PriorYearsCost,
    data::JCHEADER::F::PriorYearsProfit,   data::JCHEADER::F::PriorYearsBillings,
    data::JCHEADER::F::EstimatedTotalCost, data::JCHEADER::F::LastBillingDate};

JobListRow makeJobListRow(const data::JCHEADER::Record& job)
{
    JobListRow row;
    row.attachments = job.Attachments;
    row.jobId = job.JobID.str();
    row.jobName = job.JobName.str();
    // The active flag is tested first, so a job that is both active and closed counts as active.
    row.state = job.Active != 0  ? JobListRowState::Active
                : job.Closed == 0 ? JobListRowState::InactiveOpen
                                  : JobListRowState::InactiveClosed;
    row.contract = job.CurrentContract;
    row.billed = job.Billed;
    row.received = job.Received;
    row.budget = job.TotalBudget;
    row.costsToDate = job.TotalCostToDate;
    row.labor = job.LaborCostToDate;
    row.manHours = job.TotalManHours;
    row.material = job.MaterialCostToDate;
    row.subcontract = job.SubcontractCostToDate;
    row.equipment = job.EquipmentCostToDate;
    row.general = job.GeneralCostToDate;
    row.burden = job.BurdenCostToDate;
    row.originalContract = job.OriginalContract;
    row.retained = job.Retained;
    // A job without a contract shows 0 here and in the next figure, not a negative amount: 300
    // received on a contract of 0 gives 0, not -300.
    row.remaining = row.contract.isZero() ? Decimal() : row.contract - row.received;
    row.toBeBilled = row.contract.isZero() ? Decimal() : row.contract - row.billed;
    row.priorYearsCost = job.PriorYearsCost;
    row.priorYearsProfit = job.PriorYearsProfit;
    row.priorYearsBillings = job.PriorYearsBillings;
    row.estimatedTotalCost = job.EstimatedTotalCost; // 0 when the job has no estimate
    row.lastBilled = job.LastBillingDate;
    // Must come after the copies above, since every derived figure is computed from them.
    deriveJobListFigures(row);
    return row;
}

// Adds up stored amounts only; percentages and other derived figures have no total here. A job
// with contract 0 and 300 received lowers the total remaining() by 300, although its own row shows
// 0.
void JobListTotals::add(const JobListRow& row)
{
    contract += row.contract;
    billed += row.billed;
    received += row.received;
    budget += row.budget;
    costsToDate += row.costsToDate;
    labor += row.labor;
    manHours += row.manHours;
    material += row.material;
    subcontract += row.subcontract;
    equipment += row.equipment;
    general += row.general;
    burden += row.burden;
    originalContract += row.originalContract;
    retained += row.retained;
}

} // namespace corlane::cormisc
