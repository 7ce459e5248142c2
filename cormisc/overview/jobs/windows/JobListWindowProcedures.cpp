/*
 * Puts the job overview windows into the procedure registry under their names, so that code
 * holding only the registry can open them, as the job list does with its limits form and its
 * summary selector.
 */
#include "cormisc/overview/jobs/windows/JobListWindows.h"

#include "framework/core/ProcedureRegistry.h"

namespace corlane::cormisc {

// The entries keep references to the registry, the drill-down module and the overview module, not
// copies, so these must live as long as the entries can be called.
void registerJobListWindows(fw::ProcedureRegistry& registry, GLDrillDownModule& drillDown,
                            const OverviewModule& overview)
{
    registry.add(OVBrowseJCHeaderName, "Job Cost Overview",
                 [&registry, &drillDown, &overview](data::Session& session, fw::WindowEnvironment& environment) {
                     OVBrowseJCHeader(session, environment, registry, drillDown, overview);
                 });
    registry.add(LimitJobOverviewName, "Limit Jobs",
                 [&registry](data::Session& session, fw::WindowEnvironment& environment) {
                     LimitJobOverview(session, environment, registry);
                 });
    // Needs nothing beyond the session and the environment, so the function is registered
    // directly, without a lambda.
    registry.add(OVSummarySelectorName, "Select a Printing Procedure", OVSummarySelector);
    registry.add(SuperNameName, "Superintendent Job Overview",
                 [&registry](data::Session& session, fw::WindowEnvironment& environment) {
                     SuperName(session, environment, registry);
                 });
    registry.add(ManagerNameName, "Project Manager Job Overview",
                 [&registry](data::Session& session, fw::WindowEnvironment& environment) {
                     ManagerName(session, environment, registry);
                 });
    registry.add(SuperBrowseJCHeaderName, "Superintendent Job Overview List",
                 [&registry, &drillDown](data::Session& session, fw::WindowEnvironment& environment) {
                     SuperBrowseJCHeader(session, environment, registry, drillDown);
                 });
}

} // namespace corlane::cormisc
