/*
 * Purges usage rows by unit range, date and ledger period. total copies the settings that work and
 * auditText read, so it has to come first. work picks the ids in one scan of EQLOG, asking
 * postedAfterCutoff about a row's journal only when a period cut-off is set, and deletes them
 * afterwards in a second loop.
 */
#include "cormisc/utilities/purge/PurgeEquipmentLogs.h"

#include "cordata/Session.h"
#include "cordata/tables/EQHEADER.h"
#include "cordata/tables/EQLOG.h"
#include "cordata/tables/GLTRANS.h"
#include "cormisc/utilities/purge/PurgePhrases.h"
#include "runtime/Decimal.h"
#include "runtime/Strings.h"

namespace corlane::cormisc {

namespace {

// Used only for the audit text, so a table that cannot be opened or an unknown unit gives an empty
// description instead of an error.
std::string equipmentDescription(data::Session& session, const std::string& unit, std::size_t width)
{
    data::Table<data::EQHEADER>& units = session.access<data::EQHEADER>();
    if (units.tryOpen() != 0)
        return {};
    units.clear();
    units.rec().EQUIPMENTID = unit;
    if (units.tryFetch(data::EQHEADER::KeyEquipmentID) != 0)
        return {};
    return clip(std::string(units.rec().DESCRIPTION.clip()).substr(0, width));
}

} // namespace

std::vector<const data::TableDef*> PurgeEquipmentLogs::tables() const
{
    return {&data::EQLOG::def()};
}

std::int64_t PurgeEquipmentLogs::total(PurgeRun& run)
{
    settings_ = run.settings;
    return run.startCounters(run.session.access<data::EQLOG>().records());
}

// Positions GLTRANS at the journal number and reads one line; that line's period decides for the
// whole journal. With fpTo 5, a first line in period 6 holds the row back and one in period 5 does
// not. If the line read is of another journal, this one has no lines and the answer is false.
bool PurgeEquipmentLogs::postedAfterCutoff(data::Session& session, const Decimal& journal) const
{
    data::Table<data::GLTRANS>& lines = session.access<data::GLTRANS>();
    if (lines.tryOpen() != 0)
        return true; // an unreadable journal holds the row back
    lines.clear();
    lines.rec().JournalNo = journal;
    lines.set(data::GLTRANS::KeyJournalNo);
    return lines.tryNext() == 0 && lines.rec().JournalNo == journal && lines.rec().FiscalPeriod.toInt() > settings_.fpTo;
}

bool PurgeEquipmentLogs::work(PurgeRun& run)
{
    run.counters.processDescription = "Removing Equipment Usage Logs";
    run.counters.newRecordTotal = run.counters.oldRecordTotal;
    data::Table<data::EQLOG>& log = run.session.access<data::EQLOG>();
    const bool range = settings_.selectEquipment == 1;
    const std::string last = clip(settings_.equipmentTo);
    std::vector<std::int32_t> gone;
    log.clear();
    if (range) {
        log.rec().EquipmentID = clip(settings_.equipmentFrom);
        log.set(data::EQLOG::KeyEquipmentID);
    } else {
        log.setFirst(data::EQLOG::KeyEquipmentID);
    }
    // With a range, rows come in unit order from equipmentFrom on, so the first unit beyond
    // equipmentTo ends the scan. Rows past that point are not counted as read.
    while (log.tryNext() == 0) {
        if (range && clip(log.rec().EquipmentID.str()) > last)
            break;
        run.read();
        // A row still waiting for its posting is never purged: its use would be lost.
        if (log.rec().Posted == 0 || (settings_.dateTo != 0 && log.rec().DATE > settings_.dateTo))
            continue;
        const Decimal journal = log.rec().JournalNumber;
        const std::int32_t id = log.rec().LOGID;
        // A period cut-off of 0 sets no limit, just as a date cut-off of 0 does above. The ledger
        // lookup comes last, so it is spared for rows already ruled out.
        if (settings_.fpTo != 0 && postedAfterCutoff(run.session, journal))
            continue;
        gone.push_back(id);
    }
    for (const std::int32_t id : gone) {
        log.clear();
        log.rec().LOGID = id;
        if (log.tryFetch(data::EQLOG::KeyLOGID) != 0 || log.tryRemove() != 0)
            return run.failed(" Deleting EQLog", "Equipment log row " + std::to_string(id));
        --run.counters.newRecordTotal;
    }
    return true;
}

std::string PurgeEquipmentLogs::auditText(data::Session& session) const
{
    std::string text = "Purged Equipment Usage Detail for";
    const std::string from = clip(settings_.equipmentFrom);
    const std::string to = clip(settings_.equipmentTo);
    // Any choice other than 1 means all equipment, even if from and to are filled in, which
    // matches the test in work.
    if (settings_.selectEquipment != 1)
        text += " all equipment,";
    else if (from == to)
        text += " equipment (" + from + ")" + equipmentDescription(session, from, 40) + ",";
    else
        text += " equipment (" + from + ")" + equipmentDescription(session, from, 32) + " to (" + to + ")" +
                equipmentDescription(session, to, 32) + ",";
    appendCutoffDatePhrase(text, settings_.dateTo);
    return text;
}

} // namespace corlane::cormisc
