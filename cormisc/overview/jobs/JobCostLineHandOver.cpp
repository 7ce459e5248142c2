/*
 * Puts a wanted cost line into the shared JCCOST buffer, found either by a job's code or by an id
 * left in the globals. Both routines copy the buffer before using it for the key and put the copy
 * back when no line is read.
 */
#include "cormisc/overview/jobs/JobCostLineHandOver.h"

#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "cordata/tables/JCCOST.h"
#include "cormisc/overview/company/OverviewTables.h"
#include "runtime/Strings.h"

#include <string>

namespace corlane::cormisc {

bool fetchFirstCostLineOfCode(data::Session& session, std::string_view jobId, std::string_view shownCode)
{
    const std::string wanted = clip(std::string(shownCode));
    if (wanted.empty())
        return false;
    data::Table<data::JCCOST>& lines = readyTable<data::JCCOST>(session);
    const data::JCCOST::Record before = lines.rec();
    lines.clear();
    lines.rec().JobID = std::string(jobId);
    int code = lines.setPrefix(data::JCCOST::KeyJobCodeType, 1);
    // The end of the job's lines and a read error both give a nonzero code, so both end in the
    // restore below.
    while (code == 0 && (code = lines.tryNext()) == 0)
        if (clip(lines.rec().EntryMask.str()) == wanted)
            return true;
    lines.rec() = before;
    return false;
}

void takeSelectedCostLine(data::Session& session)
{
    data::Globals& globals = session.globals();
    const std::string selected = clip(globals.SelectedCostLineID.str());
    // Blanked ahead of the early return, so an id is used at most once.
    globals.SelectedCostLineID = "";
    data::Table<data::JCCOST>& lines = readyTable<data::JCCOST>(session);
    if (selected.empty() || selected == clip(lines.rec().RecordID.str()))
        return;
    const data::JCCOST::Record before = lines.rec();
    lines.clear();
    lines.rec().RecordID = selected;
    if (lines.tryFetch(data::JCCOST::KeyRecordID) != 0)
        lines.rec() = before;
}

} // namespace corlane::cormisc
