#include "cormisc/clearance/ClearanceProcedures.h"

#include "cormisc/clearance/GetPostingClearance.h"
#include "cormisc/CormiscInit.h"
#include "framework/core/ProcedureRegistry.h"

namespace corlane::cormisc {

void registerClearanceProcedures(fw::ProcedureRegistry& registry, CormiscLibrary& library)
{
    (void)library;
    registry.add(GetPostingClearanceName, "Posting Notification In Progress...", GetPostingClearance);
}

} // namespace corlane::cormisc
