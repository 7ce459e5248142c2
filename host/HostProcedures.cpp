/*
 * Adds the About procedure to the registry under the name constant that the Help menu uses.
 */
#include "host/HostProcedures.h"

#include "framework/core/ProcedureRegistry.h"
#include "host/AboutCorlane.h"

#include <string>

namespace corlane::host {

void registerHostProcedures(fw::ProcedureRegistry& registry)
{
    registry.add(std::string(AboutCorlaneName), "About Corlane", AboutCorlane);
}

} // namespace corlane::host
