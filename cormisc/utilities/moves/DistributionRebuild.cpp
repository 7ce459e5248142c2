/*
 * Collects which totals an edited journal line puts out of date and then recalculates just those.
 * noteDistributionChange() compares a line before and after and only ever sets flags and adds
 * jobs, so one DistributionChanges can gather many lines. rebuildDistributionChanges() turns the
 * flags into rebuild steps, opens the tables they need and runs them in a single transaction,
 * which is committed only if no step reported a failure.
 */
#include "cormisc/utilities/moves/DistributionRebuild.h"

#include "cordata/Session.h"
#include "cormisc/utilities/UtilityTransaction.h"
#include "cormisc/utilities/recalculation/RecalcEquipment.h"
#include "cormisc/utilities/recalculation/RecalcGLBal.h"
#include "cormisc/utilities/recalculation/RecalcJobCost.h"
#include "runtime/Decimal.h"

#include <algorithm>
#include <memory>

namespace corlane::cormisc {

namespace {

void addChangedJob(std::vector<std::string>& jobs, std::string_view job)
{
    const std::string id(job);
    // A line that moves onto or off a job can have a blank job on one side, and a blank must not
    // become a job to rebuild.
    if (!id.empty() && std::find(jobs.begin(), jobs.end(), id) == jobs.end())
        jobs.push_back(id);
}

} // namespace

void noteDistributionChange(const data::GLTRANS::Record& before, const data::GLTRANS::Record& after,
                            DistributionChanges& changes)
{
    const bool figures = before.CreditDebit != after.CreditDebit || Decimal(before.Amount) != Decimal(after.Amount) ||
                         Decimal(before.SubsidiaryQuantity) != Decimal(after.SubsidiaryQuantity) ||
                         before.SubsidiaryID != after.SubsidiaryID;
    if (before.AccountNumber != after.AccountNumber || Decimal(before.FiscalPeriod) != Decimal(after.FiscalPeriod) ||
        before.CreditDebit != after.CreditDebit || Decimal(before.Amount) != Decimal(after.Amount))
        changes.generalLedger = true;
    // Either side being on a job is enough, so a line that leaves one is seen too. A line moved
    // from job 1001 to 1002 lists both, since the first loses its amount and the second gains it.
    const bool onJob = before.SubsidiaryID.clip() == "J" || after.SubsidiaryID.clip() == "J";
    if (onJob && (figures || before.JobID != after.JobID || before.SubsidiaryCode != after.SubsidiaryCode ||
                  before.AccountNumber != after.AccountNumber)) {
        changes.jobCost = true;
        addChangedJob(changes.jobs, before.JobID.clip());
        addChangedJob(changes.jobs, after.JobID.clip());
    }
    const bool onEquipment = before.SubsidiaryID.clip() == "E" || after.SubsidiaryID.clip() == "E";
    // Unlike the job test above, a changed account alone does not count here.
    if (onEquipment && (figures || before.EquipmentID != after.EquipmentID ||
                        before.CostCategory != after.CostCategory || before.SubsidiaryCode != after.SubsidiaryCode))
        changes.equipment = true;
}

bool rebuildDistributionChanges(data::Session& session, const DistributionChanges& changes)
{
    if (!changes.any())
        return true;
    std::vector<std::unique_ptr<RebuildStep>> steps;
    if (changes.generalLedger)
        steps.push_back(std::make_unique<RecalcGLBalRun>(session));
    if (changes.jobCost) {
        auto jobs = std::make_unique<RecalcJobCostRun>(session, silentJobCostOptions());
        jobs->selectOnly(changes.jobs);
        steps.push_back(std::move(jobs));
    }
    if (changes.equipment) {
        auto equipment = std::make_unique<RecalcEquipmentRun>(session);
        equipment->setResetCumulative(RecalcEquipmentRun::cumulativeByDefault(session));
        steps.push_back(std::move(equipment));
    }
    std::vector<const data::TableDef*> tables;
    // Steps may share tables, so each table is listed once for both the opening and begin().
    for (const std::unique_ptr<RebuildStep>& step : steps)
        for (const data::TableDef* table : step->tables())
            if (std::find(tables.begin(), tables.end(), table) == tables.end())
                tables.push_back(table);
    if (!openUtilityTables(session, tables))
        return false;
    UtilityTransaction transaction(session, "Move History");
    if (!transaction.begin(tables))
        return false;
    for (const std::unique_ptr<RebuildStep>& step : steps) {
        step->rebuildIn(transaction);
        // A step's outcome is read from the transaction's failure count; the first failure ends
        // the run before any later step and before the commit.
        if (transaction.failures() > 0)
            return false;
    }
    return transaction.commit();
}

} // namespace corlane::cormisc
