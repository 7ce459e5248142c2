#include "cormisc/overview/company/windows/OverviewWindowProcedures.h"

#include "cormisc/overview/company/OverviewModule.h"
#include "cormisc/overview/company/windows/CloseAll.h"
#include "cormisc/overview/company/windows/DrawGraphs.h"
#include "cormisc/overview/company/windows/DrawGraphsChartPro.h"
#include "cormisc/overview/company/windows/OVViewRecentAR.h"
#include "cormisc/overview/company/windows/OverviewSaved.h"
#include "cormisc/overview/company/windows/OverviewStandIns.h"
#include "framework/core/ProcedureRegistry.h"

namespace corlane::cormisc {

void registerOverviewWindowProcedures(fw::ProcedureRegistry& registry, OverviewModule& module)
{
    registry.add(OverviewSavedName, "Company Overview",
                 [&module, &registry](data::Session& session, fw::WindowEnvironment& environment) {
                     OverviewSaved(session, environment, module, registry);
                 });
    // CloseAll already has the signature the registry calls, so it needs no lambda.
    registry.add(CloseAllName, "Close All Overview Windows", CloseAll);
    registry.add(DrawGraphsName, "Overview Graph", [&module](data::Session& session, fw::WindowEnvironment& environment) {
        DrawGraphs(session, environment, module);
    });
    registerOverviewStandIns(registry, module);
    registry.add(OVViewRecentARName, "Recent Transactions",
                 [&module, &registry](data::Session& session, fw::WindowEnvironment& environment) {
                     OVViewRecentAR(session, environment, module, registry);
                 });
    registerRecentViewers(registry);
    registry.add(DrawGraphsChartProName, "Payables Graph",
                 [&module](data::Session& session, fw::WindowEnvironment& environment) {
                     DrawGraphsChartPro(session, environment, module);
                 });
}

} // namespace corlane::cormisc
