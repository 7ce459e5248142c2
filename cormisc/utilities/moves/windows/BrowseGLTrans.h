#pragma once
// BrowseGLTrans, the list "GLTrans File" of every journal line in record order, and its form
// UpdateGLTransUT ("Changing a GLTrans Record"), which changes one line: its keys, its
// subsidiary (none, job and cost code, equipment and category), its side, amount and quantity and
// its cleared status. A saved change records the recalculations it calls for in the program's
// one RecalculationRequests; the list clears them when it opens and, when it closes, rebuilds
// the balances, the queued jobs' totals and the equipment totals they ask for, in one
// transaction. The list locates a record number typed in ?LookerUpper and shows its record count
// when GLO:RECORDCOUNTS is set; opened for view it offers no change.

#include <cstdint>

namespace corlane::data {
class Session;
}

namespace corlane::fw {
class ProcedureRegistry;
class WindowEnvironment;
}

namespace corlane::cormisc {

struct RecalculationRequests;

// With the program's registry the form's entries look up their rows through the area pickers.
int BrowseGLTrans(data::Session& session, fw::WindowEnvironment& environment, RecalculationRequests& requests,
                  const fw::ProcedureRegistry* registry = nullptr);
int UpdateGLTransUT(data::Session& session, fw::WindowEnvironment& environment, RecalculationRequests& requests,
                    const fw::ProcedureRegistry* registry = nullptr);

} // namespace corlane::cormisc
