#include "cormisc/overview/jobs/windows/JobListWindows.h"

#include "framework/core/ProcedureRegistry.h"

namespace corlane::cormisc {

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
    registry.add(OVSummarySelectorName, "Select a Printing Procedure", OVSummarySelector);
}

} // namespace corlane::cormisc
