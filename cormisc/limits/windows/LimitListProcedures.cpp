#include "cormisc/limits/windows/LimitListProcedures.h"

#include "cormisc/limits/windows/UpdateLimList.h"
#include "framework/core/ProcedureRegistry.h"

#include <string>

namespace corlane::cormisc {

void registerLimitListProcedures(fw::ProcedureRegistry& registry)
{
    // The editor calls the saved-list windows back through the registry.
    registry.add(std::string(UpdateLimListName), "Report Limit List",
                 [&registry](data::Session& session, fw::WindowEnvironment& environment) {
                     UpdateLimList(session, environment, registry);
                 });
}

} // namespace corlane::cormisc
