/*
 * Registers the company overview on stored figures and its two prints. Both prints share one
 * helper, which sets up the output, runs the report and shows the text of a failure. The lambdas
 * hold the module and the registry by reference and the printer as a plain pointer, so these must
 * live as long as the procedures can be called.
 */
#include "cormisc/overview/company/windows/OverviewStoredProcedures.h"

#include "cordata/Session.h"
#include "cormisc/overview/company/OverviewModule.h"
#include "cormisc/overview/company/OverviewReports.h"
#include "cormisc/overview/company/windows/Overview.h"
#include "cormisc/posting/windows/PreviewedPostingReports.h"
#include "framework/core/ProcedureRegistry.h"
#include "runtime/MessagePort.h"

#include <memory>

namespace corlane::cormisc {

namespace overview_stored_procedures_detail {

// A report run in the windows: through the previewer or the printer when the program has one;
// a PDF that could not be written is told.
template <class Run>
void runOverviewReport(data::Session& session, fw::WindowEnvironment& environment, fw::ReportPrintPort* printer,
                       Run run)
{
    // Without a printer this stays null and the report is called with a null output, so a report
    // passed in here must accept that.
    std::unique_ptr<PreviewedPostingReports> output;
    if (printer != nullptr)
        output = std::make_unique<PreviewedPostingReports>(session, environment, *printer);
    // The report gets only a raw pointer; the output object stays owned here and lives until the
    // message has been answered.
    if (const PostingStepResult written = run(output.get()); written.failed()) {
        Message message;
        message.text = written.text;
        message.icon = MessageIcon::Exclamation;
        session.context().messages().ask(message);
    }
}

} // namespace overview_stored_procedures_detail

void registerOverviewStoredProcedures(fw::ProcedureRegistry& registry, OverviewModule& module,
                                      fw::ReportPrintPort* printer)
{
    using namespace overview_stored_procedures_detail;
    // The registry is handed on so that the window can call other procedures by name.
    registry.add(OverviewName, "Company Overview (Stored Figures)",
                 [&module, &registry](data::Session& session, fw::WindowEnvironment& environment) {
                     Overview(session, environment, module, registry);
                 });
    registry.add(PrintOverviewName, "Print Company Overview",
                 [&module, printer](data::Session& session, fw::WindowEnvironment& environment) {
                     // The wrapper gives both reports the one-argument form the helper expects,
                     // since PrintOverview also needs the module and PrintOverviewTransaction does
                     // not.
                     runOverviewReport(session, environment, printer, [&](PostingReportOutput* output) {
                         return PrintOverview(session, module, output);
                     });
                 });
    registry.add(PrintOverviewTransactionName, "Print Transaction Detail",
                 [printer](data::Session& session, fw::WindowEnvironment& environment) {
                     runOverviewReport(session, environment, printer, [&](PostingReportOutput* output) {
                         return PrintOverviewTransaction(session, output);
                     });
                 });
    // The cash management overview and the statement picker are the statement windows' own
    // (registerStatementProcedures).
}

} // namespace corlane::cormisc
