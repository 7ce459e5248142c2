/*
 * Registers five procedures under their names, so that other code can run them through the
 * registry with just a session and a window environment. The two list windows also get the
 * registry itself, because they start further procedures from it. All five share one module, which
 * carries the selected periods, the figures and the last scan's lines from a window to its report.
 * The two reports run through a common helper that chooses the output and tells a failure.
 */
#include "cormisc/overview/accounting/windows/AccountingOverviewProcedures.h"

#include "cordata/Session.h"
#include "cormisc/overview/accounting/AccountingOverviewModule.h"
#include "cormisc/overview/accounting/PrintBalBack.h"
#include "cormisc/overview/accounting/PrintTroubleQueue.h"
#include "cormisc/overview/accounting/windows/AccountingOverviewWindow.h"
#include "cormisc/overview/accounting/windows/BrowseTestQ.h"
#include "cormisc/overview/accounting/windows/TroubleQueueWindow.h"
#include "cormisc/posting/windows/PreviewedPostingReports.h"
#include "framework/core/ProcedureRegistry.h"
#include "runtime/MessagePort.h"

#include <memory>

namespace corlane::cormisc {

namespace accounting_overview_procedures_detail {

// A report run in the windows: through the previewer or the printer when the program has one;
// a PDF that could not be written is told.
template <class Run>
void runAccountingReport(data::Session& session, fw::WindowEnvironment& environment, fw::ReportPrintPort* printer,
                         Run run)
{
    // Without a print port this stays null, and the report is run with a null output; otherwise
    // the output lives until the run and its message are over.
    std::unique_ptr<PreviewedPostingReports> output;
    if (printer != nullptr)
        output = std::make_unique<PreviewedPostingReports>(session, environment, *printer);
    if (const PostingStepResult written = run(output.get()); written.failed()) {
        Message message;
        message.text = written.text;
        message.icon = MessageIcon::Exclamation;
        session.context().messages().ask(message);
    }
}

} // namespace accounting_overview_procedures_detail

// The entries keep references to the module and the registry and a copy of the printer pointer, so
// the module and any printer must outlive the last call made through the registry. A null printer
// is allowed.
void registerAccountingOverviewProcedures(fw::ProcedureRegistry& registry, AccountingOverviewModule& module,
                                          fw::ReportPrintPort* printer)
{
    using namespace accounting_overview_procedures_detail;
    registry.add(OVBalanceBackName, "Accounting Overview (Balance Back)",
                 [&module, &registry](data::Session& session, fw::WindowEnvironment& environment) {
                     OVBalanceBack(session, environment, module, registry);
                 });
    registry.add(BrowseTroubleQueueName, "Suspect GL Transactions",
                 [&module, &registry](data::Session& session, fw::WindowEnvironment& environment) {
                     BrowseTroubleQueue(session, environment, module, registry);
                 });
    registry.add(BrowseTestQName, "Accounting Overview Test Lists",
                 [&module](data::Session& session, fw::WindowEnvironment& environment) {
                     BrowseTestQ(session, environment, module);
                 });
    registry.add(PrintBalBackName, "Print Balance Back Overview",
                 [&module, printer](data::Session& session, fw::WindowEnvironment& environment) {
                     // The inner function captures by reference, which holds because the helper
                     // calls it before it returns.
                     runAccountingReport(session, environment, printer, [&](PostingReportOutput* output) {
                         return PrintBalBack(session, module, output);
                     });
                 });
    registry.add(PrintTroubleQueueName, "Print Suspect Transactions",
                 [&module, printer](data::Session& session, fw::WindowEnvironment& environment) {
                     runAccountingReport(session, environment, printer, [&](PostingReportOutput* output) {
                         return PrintTroubleQueue(session, module, output);
                     });
                 });
}

} // namespace corlane::cormisc
