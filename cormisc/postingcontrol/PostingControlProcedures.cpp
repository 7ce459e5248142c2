#include "cormisc/postingcontrol/PostingControlProcedures.h"

#include "cormisc/frame/CormiscInit.h"
#include "framework/ProcedureRegistry.h"

namespace corlane::cormisc {

void registerPostingControlProcedures(fw::ProcedureRegistry& registry, CormiscLibrary& library)
{
    (void)registry;
    (void)library;
}

} // namespace corlane::cormisc
