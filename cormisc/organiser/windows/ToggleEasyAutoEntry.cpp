/*
 * Sets the auto-fill status before opening the history table, and clips the data path's trailing
 * blanks first so they don't end up inside the joined path.
 */
#include "cormisc/organiser/windows/ToggleEasyAutoEntry.h"

#include "cordata/Session.h"
#include "cormisc/frame/windows/EasyAutoEntryClass.h"
#include "runtime/Strings.h"

#include <filesystem>

namespace corlane::cormisc {

void TOGGLEEASYAUTOENTRYMI(data::Session& session, EasyAutoEntryClass& autoEntry)
{
    const data::Globals& globals = session.globals();
    autoEntry.setStatus(globals.GLO_EASYAUTOENTRY != 0);
    autoEntry.open(std::filesystem::path(clip(globals.DATAPATH.str())) / autoEntryHistoryTable);
}

} // namespace corlane::cormisc
