/*
 * Enters the job cost windows in the procedure registry, so that other code can open them by name
 * without calling them directly.
 */
#include "cormisc/overview/jobs/windows/JobOverviewWindows.h"

#include "framework/core/ProcedureRegistry.h"

namespace corlane::cormisc {

// Must run before a window looks up one of these names; a lookup that finds nothing makes the
// overview's buttons do nothing.
void registerJobOverviewWindows(fw::ProcedureRegistry& registry)
{
    // The registry is captured by reference, so it must outlive the entry.
    registry.add(OVBrowseJCCOHName, "Change Orders", [&registry](data::Session& session, fw::WindowEnvironment& environment) {
        OVBrowseJCCOH(session, environment, registry);
    });
    registry.add(OVViewChangeOrdersName, "Change Order",
                 [&registry](data::Session& session, fw::WindowEnvironment& environment) {
                     OVViewChangeOrders(session, environment, registry);
                 });
    // Takes only the session and environment, so it needs no wrapping function.
    registry.add(OVReportSelectorName, "Select a Printing Procedure", OVReportSelector);
    registry.add(OVViewJCCostName, "Cost Code Overview",
                 [&registry](data::Session& session, fw::WindowEnvironment& environment) {
                     OVViewJCCost(session, environment, registry);
                 });
    registry.add(OVSubStatusName, "Viewing a Subcontract",
                 [&registry](data::Session& session, fw::WindowEnvironment& environment) {
                     OVSubStatus(session, environment, registry);
                 });
    registry.add(DrawGraphsJCName, "Graph", DrawGraphsJC);
    registry.add(OVViewJCHeaderName, "Active Job Cost Overview",
                 [&registry](data::Session& session, fw::WindowEnvironment& environment) {
                     OVViewJCHeader(session, environment, registry);
                 });
}

} // namespace corlane::cormisc
