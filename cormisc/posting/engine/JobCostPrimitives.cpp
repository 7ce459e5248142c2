// CheckJob and FillJCHeaderTotals: the job of a job-cost line and its totals.

#include "cormisc/posting/engine/JobCostPrimitives.h"

#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/JCCOST.h"
#include "cordata/tables/JCHEADER.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/posting/engine/RunLog.h"

#include <string>

namespace corlane::cormisc {

namespace {

// What a two-place field of the record keeps of a value.
Decimal inCents(const Decimal& value) { return value.roundedTo(2); }

// The run keeps hours as doubles; they are converted here so that the totals are added up in
// Decimal.
Decimal hours(double value) { return Decimal::fromDouble(value); }

} // namespace

std::string jobCostRecordId(std::string_view job, std::string_view costCode, std::string_view costType,
                            std::string_view groupCode)
{
    // Each part is padded to its full width of 10, 10, 1 and 3, so the parts stand at fixed places
    // in 24 characters. Without padding, job "12" with cost code "3" and job "1" with cost code
    // "23" would both begin "123".
    return String<10>(job).padded() + String<10>(costCode).padded() + String<1>(costType).padded() +
           String<3>(groupCode).padded();
}

void PrepareBurden(PostingRun& run, bool copySetup)
{
    run.BurdenModes = "LMSEG00000";
    if (!copySetup)
        return;
    // The SYSTEMS buffer must already hold the setup record when copySetup is true; when it is
    // false, the run's targets and contra accounts stay as they are.
    const data::SYSTEMS::Record& setup = run.session.rec<data::SYSTEMS>();
    for (std::size_t type = 0; type < run.BurdenTargets.size(); ++type) {
        run.BurdenTargets[type] = setup.BurdenTargets[type];
        run.BurdenContraAccounts[type] = setup.BurdenContraAccounts[type];
    }
}

void CheckJob(PostingRun& run)
{
    const String<10> job = run.session.rec<data::GLTRANS>().JobID;
    data::Table<data::JCHEADER>& jobs = run.session.access<data::JCHEADER>();
    const data::JCHEADER::Record& header = jobs.rec();
    int code = jobs.tryOpen();
    if (code == 0) {
        jobs.clear();
        jobs.rec().JobID = job;
        code = jobs.set(data::JCHEADER::KeyJobID);
        if (code == 0)
            code = jobs.tryNext();
    }
    // The read from the key position can land on another job when the wanted one is absent, so the
    // id is compared as well as the code. A missing job and a closed one are only logged, and the
    // caller carries on.
    if (code != 0 || header.JobID != job) {
        const std::string errorText = code != 0 ? run.session.errorText() : std::string();
        logError(run, errorText + " JCHeader Read Error, CheckJob - JOB: " + job.str() + " " +
                          run.AccountLabel.str());
    } else if (header.Closed == 1) {
        logError(run, "Error:  Posting a Transaction to a Closed Job! JOB: " + job.str() + " " +
                          run.AccountLabel.str());
    }
    // The label is used up here whatever the outcome, so it must be set again before the next
    // check whose message should show it.
    run.AccountLabel = "";
}

void FillJCHeaderTotals(PostingRun& run)
{
    const data::JCCOST::Record& cost = run.session.rec<data::JCCOST>();
    data::Table<data::JCHEADER>& jobs = run.session.access<data::JCHEADER>();
    data::JCHEADER::Record& header = jobs.rec();

    // The row is read again even when the buffer holds the job already: batch code re-reads
    // before it updates, so that a total another station wrote is not lost.
    int code = jobs.tryOpen();
    if (code == 0) {
        header.JobID = cost.JobID;
        code = jobs.tryFetch(data::JCHEADER::KeyJobID);
    }
    if (code != 0) {
        // The totals belong to this job alone: a job that cannot be read leaves every row as it was.
        logError(run, "JCHeader Read Error" + std::to_string(code) + ", FillJCHeaderTotals01 Job:" +
                          cost.JobID.padded());
    } else {
        const Decimal amount = run.JobCostAmount;
        // The total takes the amount whatever its type, and the branches below pick one breakdown:
        // 50.00 of type "M" raises TotalCostToDate and MaterialCostToDate by 50.00 each. A type
        // outside the six raises the total alone.
        header.TotalCostToDate = inCents(header.TotalCostToDate + amount);
        const std::string type = cost.CostType.str();
        if (type == "L") {
            header.LaborCostToDate = inCents(header.LaborCostToDate + amount);
            // Hours and the three labor splits count for type "L" only; for other types they are
            // left out of the header but still reset below.
            header.TotalManHours = inCents(header.TotalManHours + hours(run.LineHours));
            header.LaborHours1 = inCents(header.LaborHours1 + hours(run.LineLaborHours[0]));
            header.LaborHours2 = inCents(header.LaborHours2 + hours(run.LineLaborHours[1]));
            header.LaborHours3 = inCents(header.LaborHours3 + hours(run.LineLaborHours[2]));
            header.LaborAmount1 = inCents(header.LaborAmount1 + run.LineLaborAmount[0].value());
            header.LaborAmount2 = inCents(header.LaborAmount2 + run.LineLaborAmount[1].value());
            header.LaborAmount3 = inCents(header.LaborAmount3 + run.LineLaborAmount[2].value());
        } else if (type == "M") {
            header.MaterialCostToDate = inCents(header.MaterialCostToDate + amount);
        } else if (type == "S") {
            header.SubcontractCostToDate = inCents(header.SubcontractCostToDate + amount);
        } else if (type == "E") {
            header.EquipmentCostToDate = inCents(header.EquipmentCostToDate + amount);
        } else if (type == "G") {
            header.GeneralCostToDate = inCents(header.GeneralCostToDate + amount);
        } else if (type == "B") {
            header.BurdenCostToDate = inCents(header.BurdenCostToDate + amount);
        }
        if (const int written = jobs.tryUpdate())
            logError(run, "JCHeader Write Error" + std::to_string(written) + ", FillJCHeaderTotals02 Job:" +
                              cost.JobID.str());
    }

    // These figures are cleared on every path, a failed read or write included, so that one line's
    // cost and hours are not added again to the next line's job.
    run.JobCostAmount = Decimal(0);
    run.LineHours = 0;
    run.LineLaborHours = {};
    run.LineLaborAmount = {};
}

} // namespace corlane::cormisc
