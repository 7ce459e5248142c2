/*
 * A purge takes two calls that share dateTo_: total stores the cut-off from the run's settings,
 * then work scans the log and deletes by it, and auditText puts it into words. So total must run
 * first, or the other two see the initial 0.
 */
#include "cormisc/utilities/purge/PurgeActivityLog.h"

#include "cordata/Session.h"
#include "cordata/tables/USERLOG.h"
#include "cormisc/utilities/purge/PurgePhrases.h"

namespace corlane::cormisc {

std::vector<const data::TableDef*> PurgeActivityLog::tables() const
{
    return {&data::USERLOG::def()};
}

std::int64_t PurgeActivityLog::total(PurgeRun& run)
{
    dateTo_ = run.settings.dateTo;
    return run.startCounters(run.session.access<data::USERLOG>().records());
}

bool PurgeActivityLog::work(PurgeRun& run)
{
    run.counters.processDescription = "Removing Activity Log Entries";
    run.counters.newRecordTotal = run.counters.oldRecordTotal;
    data::Table<data::USERLOG>& log = run.session.access<data::USERLOG>();
    // Ids are gathered first because the removals below refill the same record buffer that the
    // scan reads.
    std::vector<std::int32_t> gone;
    log.setStored();
    while (log.tryNext() == 0) {
        run.read();
        // The limit is inclusive, and a cut-off of 0 does not mean "no limit" here.
        if (log.rec().Date <= dateTo_)
            gone.push_back(log.rec().RecordID);
    }
    for (const std::int32_t id : gone) {
        log.clear();
        log.rec().RecordID = id;
        if (log.tryFetch(data::USERLOG::KeyRecordID) != 0 || log.tryRemove() != 0)
            return run.failed(" Deleting UserLog", "Activity entry " + std::to_string(id));
        --run.counters.newRecordTotal;
    }
    return true;
}

std::string PurgeActivityLog::auditText(data::Session&) const
{
    std::string text = "Purged Activity Log Entries for";
    appendCutoffDatePhrase(text, dateTo_);
    return text;
}

} // namespace corlane::cormisc
