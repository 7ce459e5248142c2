#pragma once
// One row of the job cost overview list: the job's stored totals and the figures derived from
// them. Every figure comes from the job header alone, so building the list reads no cost line.

#include "cordata/tables/JCHEADER.h"
#include "runtime/Decimal.h"

#include <array>
#include <cstdint>
#include <string>

namespace corlane::cormisc {

// How the row's text is coloured: by the job's active and closed flags.
enum class JobListRowState { Active, InactiveOpen, InactiveClosed };

struct JobListRow {
    std::uint8_t attachments = 0;
    std::string jobId;
    std::string jobName;
    JobListRowState state = JobListRowState::Active;

    Decimal contract, billed, received, budget, costsToDate;
    Decimal labor, manHours, material, subcontract, equipment, general, burden;
    Decimal originalContract, retained;
    Decimal remaining, toBeBilled, billedNotReceived, cashMargin;
    double markup = 0; // Mkp, shown as a whole number of percent
    Decimal priorYearsCost, currentYearCost, costToComplete, estimatedTotalCost, estimatedFinalProfit;
    Decimal grossProfitToDate, priorYearsProfit, currentYearProfit, costPlusProfitToDate;
    Decimal priorYearEarningsToDate, currentCostPlusProfit, priorYearsBillings, currentYearBillings;
    Decimal billingsInExcess, costsInExcess, contractBalance, percentComplete, grossMarginPercent;
    std::int32_t lastBilled = 0;
};

// The row of `job`, every derived figure computed in the list's order; a division by 0 gives 0.
JobListRow makeJobListRow(const data::JCHEADER::Record& job);
// The fields of the job that makeJobListRow reads: a list reads only these of each job.
extern const std::array<int, 24> JobListRowFields;

// The column totals under the list's tabs, summed exactly over the listed rows.
struct JobListTotals {
    Decimal contract, billed, received, budget, costsToDate;
    Decimal labor, manHours, material, subcontract, equipment, general, burden;
    Decimal originalContract, retained;
    // Total contract less total received (not the sum of the rows' Remaining).
    Decimal remaining() const { return contract - received; }

    void add(const JobListRow& row);
};

} // namespace corlane::cormisc
