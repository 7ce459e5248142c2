/*
 * Gives the clearance procedures their registration function, which adds nothing to the registry.
 */
#include "cormisc/clearance/ClearanceProcedures.h"

#include "cormisc/frame/CormiscInit.h"
#include "framework/ProcedureRegistry.h"

namespace corlane::cormisc {

void registerClearanceProcedures(fw::ProcedureRegistry& registry, CormiscLibrary& library)
{
    (void)registry;
    (void)library;
}

} // namespace corlane::cormisc
