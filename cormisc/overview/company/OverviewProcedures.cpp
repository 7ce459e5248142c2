/*
 * Makes the overview calculation callable by name: the registered handler passes three text
 * arguments on to OverviewCalc and turns every result other than Stored into an exception.
 */
#include "cormisc/overview/company/OverviewProcedures.h"

#include "cormisc/overview/company/OverviewCalc.h"
#include "cormisc/overview/company/OverviewModule.h"
#include "framework/core/ProcedureFailed.h"
#include "framework/core/ProcedureRegistry.h"

namespace corlane::cormisc {

void registerOverviewProcedures(fw::ProcedureRegistry& registry, OverviewModule& module)
{
    // The handler holds `module` by reference, so `module` must outlive each call made through the
    // registry. Arguments are read by position, in the order declared here.
    registry.add("OverviewCalc", "Company Overview Figures",
                 {{fw::textParameter("FiscalPeriod"), fw::textParameter("StatementID"), fw::textParameter("Mode")}},
                 [&module](data::Session& session, fw::WindowEnvironment&, std::vector<fw::ProcedureValue>& arguments) {
                     const OverviewCalcResult result =
                         OverviewCalc(session, module.figures, arguments[0].text().str(), arguments[1].text().str(),
                                      arguments[2].text().str());
                     // Its message has been shown; a caller by name learns that nothing was stored.
                     if (result != OverviewCalcResult::Stored)
                         throw fw::ProcedureFailed("the overview figures were not stored");
                     // Success answers a default-made value; the caller learns of failure through
                     // the exception alone.
                     return fw::ProcedureValue();
                 });
}

} // namespace corlane::cormisc
