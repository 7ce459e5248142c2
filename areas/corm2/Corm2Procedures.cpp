/*
 * Makes the financial overview set-up window callable by name by adding it to the procedure
 * registry.
 */
#include "areas/corm2/Corm2Procedures.h"

#include "areas/corm2/windows/SetupOverview.h"
#include "framework/core/ProcedureRegistry.h"

namespace corlane::areas {

void registerCorm2Procedures(fw::ProcedureRegistry& registry)
{
    registry.add(SetupOverviewProcedure, "Financial Overview Set Up", SETUPOVERVIEW);
}

} // namespace corlane::areas
