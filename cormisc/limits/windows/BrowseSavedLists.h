#pragma once
// BrowseSavedLists: the window "Saved Report Limit Lists". Opened with MOD:Request
// "SelectRecord" it is the picker of the limit list editor's "Retrieve a Saved List": only the
// saved lists of the kind in REPORTFILTER, and Select answers the chosen list's CRH:REPORTID in
// decimal digits in MOD:Response (blank when none was chosen). Opened otherwise it maintains the
// saved lists of every kind and user: Add and Change run the limit list editor (UpdateLimList,
// reached by name) on the list, Delete removes a list with its values.

#include "cormisc/limits/windows/LimitWindowNames.h"

namespace corlane::data {
class Session;
}

namespace corlane::fw {
class ProcedureRegistry;
class WindowEnvironment;
}

namespace corlane::cormisc {

void BrowseSavedLists(data::Session& session, fw::WindowEnvironment& environment, const fw::ProcedureRegistry& registry);

} // namespace corlane::cormisc
