/*
 * Registers the payroll overview's windows by name and runs the overview's print. Each registered
 * procedure is a small adapter: the registry calls it with a session and an environment, and the
 * lambda adds the module, registry or printer it captured at registration. The module is the state
 * shared between the overview window, the employee window and the print, so it must outlive the
 * registered procedures.
 */
#include "cormisc/overview/payroll/windows/PayrollOverviewWindows.h"

#include "cordata/Session.h"
#include "cormisc/overview/payroll/PayrollOverviewModule.h"
#include "cormisc/overview/payroll/PrintOverview3.h"
#include "cormisc/posting/windows/PreviewedPostingReports.h"
#include "framework/core/ProcedureRegistry.h"
#include "runtime/MessagePort.h"
#include "runtime/RuntimeContext.h"

#include <memory>

namespace corlane::cormisc {

void runPrintOverview3(data::Session& session, fw::WindowEnvironment& environment, fw::ReportPrintPort* printer,
                       const PrintOverview3Request& request)
{
    std::unique_ptr<PreviewedPostingReports> output;
    // Without a printer the output stays null, and PrintOverview3 is called with that null
    // pointer. When there is one, the output object lives until this function returns, which
    // covers both the print and the message.
    if (printer != nullptr)
        output = std::make_unique<PreviewedPostingReports>(session, environment, *printer);
    if (const PostingStepResult written = PrintOverview3(session, request, output.get()); written.failed())
        session.context().messages().ask({written.text, {}, MessageIcon::Exclamation});
}

void registerPayrollOverviewWindows(fw::ProcedureRegistry& registry, PayrollOverviewModule& module,
                                    fw::ReportPrintPort* printer)
{
    // Module and registry are captured by reference, the printer as a pointer that may be null.
    registry.add(OVPayrollName, "Payroll Overview",
                 [&module, &registry, printer](data::Session& session, fw::WindowEnvironment& environment) {
                     OVPayroll(session, environment, module, registry, printer);
                 });
    registry.add(OVViewEmpName, "Employee Overview",
                 [&module, &registry, printer](data::Session& session, fw::WindowEnvironment& environment) {
                     OVViewEmp(session, environment, module, registry, printer);
                 });
    registry.add(OVViewPRTransName, "Payroll Check",
                 [&registry](data::Session& session, fw::WindowEnvironment& environment) {
                     OVViewPRTrans(session, environment, registry);
                 });
    // Needs nothing beyond session and environment, so the function itself is registered without a
    // lambda.
    registry.add(OVViewPRDetailName, "Timesheet Detail", OVViewPRDetail);
    registry.add(OVViewEQLogName, "Equipment Log Entry",
                 [&registry](data::Session& session, fw::WindowEnvironment& environment) {
                     OVViewEQLog(session, environment, registry);
                 });
    registry.add(PrintOverview3Name, "Print Payroll Overview",
                 [&module, printer](data::Session& session, fw::WindowEnvironment& environment) {
                     // The request is put together when the procedure runs, not at registration,
                     // so it takes the module's figures, employee and cost as they stand at that
                     // moment.
                     runPrintOverview3(session, environment, printer,
                                       {module.figures, module.OverviewEmployeeID, module.employeeCost});
                 });
}

} // namespace corlane::cormisc
