#include "cormisc/CormiscProcedures.h"

#include "framework/ProcedureRegistry.h"

namespace corlane::cormisc {

void registerCormiscProcedures(fw::ProcedureRegistry& /*registry*/)
{
    // The library's start-up and shutdown take arguments and are called by the program
    // itself; no folder exports a procedure for the menus yet.
}

} // namespace corlane::cormisc
