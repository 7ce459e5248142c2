/*
 * Puts the session's GLTRANS record on one ledger line by record number, and opens the journal of
 * whichever line that record holds. The two share only that record, so a fetch has to succeed
 * before the journal is opened.
 */
#include "cormisc/overview/accounting/windows/GLDrillDownWindows.h"

#include "cordata/Session.h"
#include "cordata/tables/GLTRANS.h"
#include "cormisc/overview/company/OverviewTables.h"

namespace corlane::cormisc {

bool fetchLedgerLine(data::Session& session, std::int32_t recordId)
{
    data::Table<data::GLTRANS>& lines = readyTable<data::GLTRANS>(session);
    lines.clear();
    lines.rec().RecordID = recordId;
    // False means that no line has this number.
    return lines.tryFetch(data::GLTRANS::KeyRecordID) == 0;
}

void openLedgerLineJournal(data::Session& session, fw::WindowEnvironment& environment,
                           const fw::ProcedureRegistry& registry)
{
    const data::GLTRANS::Record& line = session.rec<data::GLTRANS>();
    OVBrowseGLJournal(session, environment, registry, line.JournalNo.toInt(), line.RecordID);
}

} // namespace corlane::cormisc
