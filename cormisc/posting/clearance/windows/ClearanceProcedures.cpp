/*
 * Enters the clearance window's procedure into the registry with its title, so that it can be
 * started by name.
 */
#include "cormisc/posting/clearance/windows/ClearanceProcedures.h"

#include "cormisc/posting/clearance/windows/GetPostingClearance.h"
#include "framework/core/ProcedureRegistry.h"

namespace corlane::cormisc {

void registerClearanceProcedures(fw::ProcedureRegistry& registry)
{
    registry.add(GetPostingClearanceName, "Posting Notification In Progress...", GetPostingClearance);
}

} // namespace corlane::cormisc
