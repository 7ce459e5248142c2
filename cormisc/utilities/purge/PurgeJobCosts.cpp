/*
 * Takes the job details off journal lines up to the cut-off period; the lines themselves stay in
 * GLTRANS. total() must run before work() and auditText(), because it copies the run's settings
 * and works out the job range both of them read. work() gathers the lines first and rewrites them
 * afterwards, then empties the saved job list if the purge used it.
 */
#include "cormisc/utilities/purge/PurgeJobCosts.h"

#include "cordata/Session.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/JCHEADER.h"
#include "cordata/tables/JCLIMITS.h"
#include "cordata/tables/LIMLIST.h"
#include "cormisc/utilities/purge/PurgePhrases.h"
#include "runtime/Decimal.h"
#include "runtime/Strings.h"

#include <algorithm>

namespace corlane::cormisc {

namespace {

// An unknown job gives an empty name, so the audit text then shows the id alone.
std::string purgedJobName(data::Session& session, const std::string& job, std::size_t width)
{
    data::Table<data::JCHEADER>& jobs = session.access<data::JCHEADER>();
    jobs.clear();
    jobs.rec().JobID = job;
    if (jobs.tryFetch(data::JCHEADER::KeyJobID) != 0)
        return {};
    return clip(std::string(jobs.rec().JobName.clip()).substr(0, width));
}

// The rows of the saved job list; a list is used by one committed purge.
bool removePurgedJobList(PurgeRun& run)
{
    data::Table<data::JCLIMITS>& limits = run.session.access<data::JCLIMITS>();
    limits.clear();
    limits.rec().Report = "Purge";
    limits.rec().ReportTitle = "Job List";
    limits.setPrefix(data::JCLIMITS::KeyReport, 2);
    // Without a list row there is nothing to remove, which counts as success.
    if (limits.tryNext() != 0)
        return true;
    data::Table<data::LIMLIST>& list = run.session.access<data::LIMLIST>();
    list.clear();
    list.rec().LimitFile = "JCLimits";
    list.rec().LimitID = limits.rec().LimitID;
    list.rec().LimitType = "JobID";
    list.setPrefix(data::LIMLIST::KEYSTRING, 3);
    // The ids are gathered before any removal, so the walk does not run over rows being deleted.
    // Only the entries go: the JCLIMITS row stays, and ensurePurgeJobList finds it again with an
    // empty list.
    std::vector<std::uint32_t> rows;
    while (list.tryNext() == 0)
        rows.push_back(list.rec().RECORDID);
    for (const std::uint32_t id : rows) {
        list.clear();
        list.rec().RECORDID = id;
        if (list.tryFetch(data::LIMLIST::KEYRECORDID) != 0 || list.tryRemove() != 0)
            return run.failed(" Deleting LimList", "Job list row " + std::to_string(id));
    }
    return true;
}

} // namespace

std::vector<const data::TableDef*> PurgeJobCosts::tables() const
{
    return {&data::GLTRANS::def(), &data::JCHEADER::def(), &data::JCLIMITS::def(), &data::LIMLIST::def()};
}

std::int64_t PurgeJobCosts::total(PurgeRun& run)
{
    settings_ = run.settings;
    // The range below takes the first and last entry, and work() searches the list by halves; both
    // need it sorted.
    std::sort(jobList_.begin(), jobList_.end());
    if (settings_.jobLimitType == "S")
        settings_.purgeJobIDTo = settings_.purgeJobID;
    else if (settings_.jobLimitType == "L" && !jobList_.empty()) {
        // The list becomes a range that bounds the walk: B20, A10 and C30 give A10 to C30. A job
        // B15 lies inside it and is passed over in work() because the list lacks it.
        settings_.purgeJobID = jobList_.front();
        settings_.purgeJobIDTo = jobList_.back();
    }
    data::Table<data::GLTRANS>& journal = run.session.access<data::GLTRANS>();
    journal.clear();
    journal.setFirst(data::GLTRANS::KeyFiscalPeriod);
    const int fields[] = {data::GLTRANS::F::FiscalPeriod};
    // Only the period is read in this loop; a test on another field would need that field added
    // here.
    journal.narrowWalk(fields);
    std::int64_t lines = 0;
    // The key runs by period, so the first line past the cut-off ends the count: periods 1, 1, 2,
    // 3 with a cut-off of 2 give 3. Lines of every job, and lines without one, are counted.
    while (journal.tryNext() == 0 && journal.rec().FiscalPeriod.toInt() <= settings_.fpTo)
        ++lines;
    run.counters.oldRecordTotal = lines;
    return lines;
}

bool PurgeJobCosts::work(PurgeRun& run)
{
    run.counters.processDescription = "Removing Job Cost Transactions";
    data::Table<data::GLTRANS>& journal = run.session.access<data::GLTRANS>();
    const std::string from = clip(settings_.purgeJobID);
    const std::string to = clip(settings_.purgeJobIDTo);
    // The walk's key is the job id the write blanks: the lines are found first, then written.
    std::vector<std::int32_t> lines;
    std::int64_t read = 0;
    journal.clear();
    journal.rec().JobID = from;
    journal.set(data::GLTRANS::KeyJobID);
    while (journal.tryNext() == 0) {
        const std::string job = clip(journal.rec().JobID.str());
        // The walk runs in job order, so nothing after this line can be in the range.
        if (job > to)
            break;
        if (settings_.jobLimitType == "L" && !std::binary_search(jobList_.begin(), jobList_.end(), job))
            continue;
        // Periods are mixed within a job, so a later period skips this line and does not end the
        // walk.
        if (journal.rec().FiscalPeriod.toInt() > settings_.fpTo)
            continue;
        ++read;
        // Lines with another SubsidiaryID count as read but are left as they are.
        if (clip(journal.rec().SubsidiaryID.str()) == "J")
            lines.push_back(journal.rec().RecordID);
    }
    for (std::int64_t at = 0; at < read; ++at)
        run.read();
    for (const std::int32_t id : lines) {
        const std::string row = "Reference # " + std::to_string(id);
        run.counters.accountDesc = row;
        journal.clear();
        journal.rec().RecordID = id;
        if (journal.tryFetch(data::GLTRANS::KeyRecordID) != 0)
            return run.failed(" Saving GLTrans", row);
        data::GLTRANS::Record& line = journal.rec();
        // All job fields are cleared together with the "J" mark, so a line no longer marked as a
        // job's keeps no job, cost code or quantity. Fields not named here keep their values.
        line.SubsidiaryID = "N";
        line.SubsidiaryCode = "";
        line.JobID = "";
        line.CodeTypeGroup = "";
        line.CostCode = "";
        line.CostType = "";
        line.GroupCode = "";
        line.SubsidiaryUnit = "";
        line.SubsidiaryQuantity = Decimal();
        if (journal.tryUpdate() != 0)
            return run.failed(" Saving GLTrans", row);
        ++run.counters.newRecordTotal;
    }
    run.counters.accountDesc.clear();
    // The list goes last, after every line was rewritten; a purge of a single job or a range
    // leaves the saved list alone.
    return settings_.jobLimitType != "L" || removePurgedJobList(run);
}

std::string PurgeJobCosts::auditText(data::Session& session) const
{
    std::string text = "Purged Job Cost Detail for";
    const std::string from = clip(settings_.purgeJobID);
    const std::string to = clip(settings_.purgeJobIDTo);
    if (settings_.jobLimitType == "L") {
        std::string names;
        for (const std::string& job : jobList_)
            names += (names.empty() ? "" : " ") + clip(job);
        // The joined ids are cut at 1000 characters, so a long list may end in the middle of an
        // id.
        text += " jobs " + names.substr(0, 1000) + ",";
    } else if (from == to) {
        // A single job arrives here because total() made both ends equal: job A10 named Bridge
        // gives " job (A10)Bridge,". A range names two jobs, each cut to 32 characters instead of
        // 50.
        text += " job (" + from + ")" + purgedJobName(session, from, 50) + ",";
    } else {
        text += " jobs (" + from + ")" + purgedJobName(session, from, 32) + " to (" + to + ")" +
                purgedJobName(session, to, 32) + ",";
    }
    appendCutoffPeriodPhrase(session, text, settings_.fpTo);
    return text;
}

} // namespace corlane::cormisc
