#include "cormisc/limits/windows/UserDefLimitProcedures.h"

#include "cormisc/limits/windows/BrowseLimListUD.h"
#include "cormisc/limits/windows/UpdateLimListUD.h"
#include "framework/core/ProcedureRegistry.h"

namespace corlane::cormisc {

void registerUserDefLimitProcedures(fw::ProcedureRegistry& registry)
{
    registry.add("BrowseLimListUD", "User-Defined Field Limits", BrowseLimListUD);
    registry.add("UpdateLimListUD", "User-Defined Field Limit", UpdateLimListUD);
}

} // namespace corlane::cormisc
