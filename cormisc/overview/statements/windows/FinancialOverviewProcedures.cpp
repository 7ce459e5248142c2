// The financial overview's procedures, registered by name. The figures they share live as long
// as the registry.

#include "cordata/Session.h"
#include "cormisc/overview/statements/FinancialOverviewFigures.h"
#include "cormisc/overview/statements/PrintOverview2.h"
#include "cormisc/overview/statements/windows/FinancialOverviewWindows.h"
#include "cormisc/posting/windows/PreviewedPostingReports.h"
#include "framework/core/ProcedureRegistry.h"
#include "runtime/MessagePort.h"
#include "runtime/RuntimeContext.h"

#include <memory>

namespace corlane::cormisc {

void runPrintOverview2(data::Session& session, fw::WindowEnvironment& environment, fw::ReportPrintPort* printer,
                       const FinancialOverviewModule& module)
{
    // Without a printer the pointer stays null and PrintOverview2 is still called, with a null
    // output. With one, the output object lives until this function returns, which covers the
    // error message below.
    std::unique_ptr<PreviewedPostingReports> output;
    if (printer != nullptr)
        output = std::make_unique<PreviewedPostingReports>(session, environment, *printer);
    if (const PostingStepResult written = PrintOverview2(session, module, output.get()); written.failed())
        session.context().messages().ask({written.text, {}, MessageIcon::Exclamation});
}

void registerFinancialOverviewProcedures(fw::ProcedureRegistry& registry, OverviewModule& overview,
                                         fw::ReportPrintPort* printer)
{
    // Both lambdas below hold a copy of this pointer, so the window and the print procedure work
    // on the same figures, and the module lives until the last of the two is destroyed.
    const auto module = std::make_shared<FinancialOverviewModule>();
    // The registry is captured by reference because the window calls further procedures through it
    // by name. The printer is a plain pointer that may be null, and it must stay valid as long as
    // the registration.
    registry.add(OVManagementName, "Financial Overview",
                 [module, &registry, printer](data::Session& session, fw::WindowEnvironment& environment) {
                     OVManagement(session, environment, *module, registry, printer);
                 });
    registry.add(PrintOverview2Name, "Print Financial Overview",
                 [module, printer](data::Session& session, fw::WindowEnvironment& environment) {
                     runPrintOverview2(session, environment, printer, *module);
                 });
    // One module serves both the cash and the credit card overview, so state left in it by one is
    // seen by the other.
    const auto cash = std::make_shared<CashAccountsModule>();
    registry.add(OVBrowseCashName, "Cash Account Overview",
                 [cash, &registry](data::Session& session, fw::WindowEnvironment& environment) {
                     OVBrowseCash(session, environment, *cash, registry);
                 });
    registry.add(OVBrowseCreditName, "Credit Card Account Overview",
                 [cash, &registry](data::Session& session, fw::WindowEnvironment& environment) {
                     OVBrowseCredit(session, environment, *cash, registry);
                 });
    registry.add(OVViewCashName, "Cash Account", [&registry](data::Session& session, fw::WindowEnvironment& environment) {
        OVViewCash(session, environment, registry);
    });
    // Unlike the two modules created here, overview belongs to the caller and is captured by
    // reference. It must outlive the registration.
    registry.add(OVViewRecentCashName, "Recent",
                 [&overview, &registry](data::Session& session, fw::WindowEnvironment& environment) {
                     OVViewRecentCash(session, environment, overview, registry);
                 });
}

} // namespace corlane::cormisc
