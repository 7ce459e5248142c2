#pragma once
// DuplicateLimList: the window " Duplicate an existing list", where the user picks a report
// limit of any area whose list of the kind in REPORTFILTER is to be copied into the limit being
// edited. The upper list offers every limit whose option for the kind says "list"; the lower one
// shows the entries of the highlighted limit. JOBFIELD names the caller's limits table (its icon).
//
// On return DECIMALVARIABLE holds the chosen limit's id, 0 when the user cancelled. Because ids
// repeat from one limits table to the next, Select also hands back the chosen limit's table as
// its LL:LimitFile name ("GLLimits") in JOBFIELD; Cancel leaves JOBFIELD as the caller set it.
// Writes nothing else.

namespace corlane::data {
class Session;
}

namespace corlane::fw {
class WindowEnvironment;
}

namespace corlane::cormisc {

void DuplicateLimList(data::Session& session, fw::WindowEnvironment& environment);

} // namespace corlane::cormisc
