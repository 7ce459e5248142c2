/*
 * Binds the three equipment window functions to the names by which other code calls them. A
 * registered procedure receives just the session and the environment, so each lambda adds the
 * registry, captured by reference; the windows need it to open one another, and it must stay at
 * the same address.
 */
#include "cormisc/overview/equipment/windows/EquipmentWindows.h"

#include "framework/core/ProcedureRegistry.h"

namespace corlane::cormisc {

void registerEquipmentOverviewWindows(fw::ProcedureRegistry& registry)
{
    registry.add(OVBrowseEQHeaderName, "Equipment Cost Overview",
                 [&registry](data::Session& session, fw::WindowEnvironment& environment) {
                     OVBrowseEQHeader(session, environment, registry);
                 });
    registry.add(OVViewEQHeaderName, "Equipment Overview",
                 [&registry](data::Session& session, fw::WindowEnvironment& environment) {
                     OVViewEQHeader(session, environment, registry);
                 });
    registry.add(OVViewEQCostName, "Cost Category Overview",
                 [&registry](data::Session& session, fw::WindowEnvironment& environment) {
                     OVViewEQCost(session, environment, registry);
                 });
}

} // namespace corlane::cormisc
