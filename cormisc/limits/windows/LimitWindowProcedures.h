#pragma once
// The exported procedures of the saved lists, the list copy and the capitalisation modes.

namespace corlane::fw {
class ProcedureRegistry;
}

namespace corlane::cormisc {

// Registers GETCASE, GetSavedListName, BrowseSavedLists and DuplicateLimList; BrowseSavedLists
// calls the limit list editor through `registry`, which must outlive it.
void registerLimitWindowProcedures(fw::ProcedureRegistry& registry);

} // namespace corlane::cormisc
