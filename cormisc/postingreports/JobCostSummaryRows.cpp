/*
 * Walks one journal's GLTRANS lines and sums the job-cost ones into a row per job and cost code
 * group. Each line is repaired before it is added, because the group is half of the row's key. The
 * first line of a job fetches its name from JCHEADER and the first line of a key fetches budget
 * and to-date figures from JCCOST; later lines add only to amount and hours. The helpers share the
 * session's table buffers, and `line` is the journal's own buffer, refilled by each read.
 */
#include "cormisc/postingreports/JobCostSummaryRows.h"

#include "cordata/Session.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/JCCOST.h"
#include "cordata/tables/JCHEADER.h"
#include "runtime/FixedDecimal.h"
#include "runtime/FixedText.h"
#include "runtime/Strings.h"

namespace corlane::cormisc {

namespace {

Decimal limitedPercent(const Decimal& value)
{
    if (value > Decimal(100))
        return Decimal(100);
    if (value < Decimal(0))
        return Decimal(0);
    return value;
}

// Rebuilds a blank cost code group from the line's cost code, cost type and group code and
// writes the line back; answers the failure text, empty when there was none to report.
std::string repairCodeTypeGroup(data::Table<data::GLTRANS>& journal)
{
    data::GLTRANS::Record& line = journal.rec();
    if (!line.CodeTypeGroup.empty() || line.CostCode.empty())
        return {};
    // Written into the buffer the caller also reads, so addJobCostLine keys by the rebuilt group.
    // Code 03-300, type M and a blank group code give "03-300M".
    line.CodeTypeGroup = clip(line.CostCode.str()) + clip(line.CostType.str()) + clip(line.GroupCode.str());
    const int code = journal.tryUpdate();
    if (code == 0)
        return {};
    return "GLTrans Write Error" + std::to_string(code) + " - Cost Code Group of Record # " +
           std::to_string(line.RecordID) + " not saved";
}

std::string jobNumberName(data::Session& session, const std::string& jobId)
{
    data::Table<data::JCHEADER>& jobs = session.access<data::JCHEADER>();
    jobs.clear();
    jobs.rec().JobID = jobId;
    const bool found = jobs.tryOpen() == 0 && jobs.tryFetch(data::JCHEADER::KeyJobID) == 0;
    // A job not on file still gets an entry: 2701 gives "(2701) " with no name after it.
    const std::string name = found ? jobs.rec().JobName.str() : std::string();
    return String<60>("(" + clip(jobId) + ") " + name).str();
}

JobCostSummaryRow newSummaryRow(data::Session& session, const data::GLTRANS::Record& line)
{
    data::Table<data::JCCOST>& costs = session.access<data::JCCOST>();
    costs.clear();
    costs.rec().RecordID = line.SubsidiaryCode.str();
    if (costs.tryOpen() != 0 || costs.tryFetch(data::JCCOST::KeyRecordID) != 0)
        costs.clear(); // a missing cost code gives blank and zero values
    const data::JCCOST::Record& cost = costs.rec();
    JobCostSummaryRow row;
    row.description = String<30>(cost.Description.str()).str();
    row.currentBudget = cost.CurrentBudget;
    row.quantityBudget = FixedDecimal<15, 2>(Decimal(cost.CurrentUnitBudget));
    row.costToDate = cost.CostToDate;
    row.quantityToDate = FixedDecimal<15, 2>(Decimal(cost.UnitsToDate));
    row.percentComplete = limitedPercent(cost.PercentComplete);
    // A zero budget skips the division, and calculatedComplete keeps its default.
    if (!Decimal(cost.CurrentBudget).isZero()) {
        // Cost 250 of budget 1000 gives 25; 1500 of 1000 gives 150 and is limited to 100, which
        // fits the three digits kept below.
        const Decimal calculated = limitedPercent(Decimal(cost.CostToDate) / Decimal(cost.CurrentBudget) * Decimal(100));
        row.calculatedComplete = FixedDecimal<3, 0>(calculated);
    }
    row.subsidiaryCode = line.SubsidiaryCode.str();
    return row;
}

void addJobCostLine(data::Session& session, JobCostSummary& summary, const data::GLTRANS::Record& line)
{
    // Every side other than D, blank included, counts as credit: amount 500 with quantity 8 adds
    // -500 and -8.
    const bool credit = upper(line.CreditDebit.str()) != "D";
    const Decimal amount = credit ? -Decimal(line.Amount) : Decimal(line.Amount);
    const Decimal quantity = credit ? -Decimal(line.SubsidiaryQuantity) : Decimal(line.SubsidiaryQuantity);
    const bool hours = upper(clip(line.SubsidiaryUnit.str())) == "HOURS";
    const std::string job = line.JobID.str();
    // Tested first so that JCHEADER is read once a job, not once a line.
    if (!summary.jobs.contains(job))
        summary.jobs.emplace(job, jobNumberName(session, job));
    const auto key = std::make_pair(job, line.CodeTypeGroup.str());
    auto found = summary.rows.find(key);
    if (found == summary.rows.end())
        found = summary.rows.emplace(key, newSummaryRow(session, line)).first;
    JobCostSummaryRow& row = found->second;
    row.amount += amount;
    if (hours)
        row.hours = FixedDecimal<15, 2>(row.hours + quantity);
}

} // namespace

JobCostSummary gatherJobCostSummary(data::Session& session, std::int64_t journalNo)
{
    JobCostSummary summary;
    data::Table<data::GLTRANS>& journal = session.access<data::GLTRANS>();
    data::GLTRANS::Record& line = journal.rec();
    if (journal.tryOpen() != 0)
        return summary;
    journal.clear();
    line.JournalNo = Decimal(journalNo);
    if (journal.set(data::GLTRANS::KeyJournalNo) != 0)
        return summary;
    // The key only sets the starting place, so the journal number is compared to stop at the next
    // journal. A read error also ends the walk and keeps the rows gathered so far.
    while (journal.tryNext() == 0 && line.JournalNo.toInt() == journalNo) {
        // Runs ahead of the subsidiary test, so lines that are not job-cost are mended too.
        const std::string failure = repairCodeTypeGroup(journal);
        if (!failure.empty())
            summary.repairFailures.push_back(failure);
        if (line.SubsidiaryID == "J")
            addJobCostLine(session, summary, line);
    }
    return summary;
}

} // namespace corlane::cormisc
