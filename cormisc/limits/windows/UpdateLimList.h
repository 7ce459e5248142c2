#pragma once
// UpdateLimList: the limit list editor, in which a user picks the records that one report limit
// (report-limit mode) or one saved list (saved-list mode) includes. The caller sets JOBFIELD to
// the owner ("APLimits" ... "CRLimits", or "CRHeader"), leaves the owner's row in that table's
// buffer and sets REPORTFILTER to the record kind; OK replaces the list in LIMLIST. An owner
// that JOBFIELD does not name opens no window and writes nothing. Memorizing and retrieving a
// saved list go through GetSavedListName and BrowseSavedLists, reached through the registry.

#include "cormisc/limits/windows/LimitWindowNames.h"

#include <string_view>

namespace corlane::data {
class Session;
}

namespace corlane::fw {
class ProcedureRegistry;
class WindowEnvironment;
} // namespace corlane::fw

namespace corlane::cormisc {


void UpdateLimList(data::Session& session, fw::WindowEnvironment& environment, const fw::ProcedureRegistry& registry);

} // namespace corlane::cormisc
