/*
 * Makes the posting window and the payroll check run callable by name. Both handlers keep
 * references to the registry and the posting module, so these two objects must outlive every call
 * made through the handlers. The check run is handed the same posting window as a callback.
 */
#include "cormisc/posting/control/windows/PostingControlProcedures.h"

#include "cormisc/posting/control/windows/PostingControl.h"
#include "cormisc/posting/engine/PostingRun.h"
#include "cormisc/posting/sources/payroll/checks/PayrollCheckPrinting.h"
#include "cordata/Session.h"
#include "framework/core/ProcedureRegistry.h"
#include "runtime/MessagePort.h"

namespace corlane::cormisc {

void registerPostingControlProcedures(fw::ProcedureRegistry& registry, PostingModule& module)
{
    // The window calls the clearance, the fiscal period list and the engine by name, through
    // the registry it was registered in.
    registry.add(PostingControlName, "Posting Control",
                 [&registry, &module](data::Session& session, fw::WindowEnvironment& environment) {
                     PostingControl(session, environment, module, registry);
                 });
    registry.add(PayrollCheckRunName, "Payroll Check Run",
                 [&registry, &module](data::Session& session, fw::WindowEnvironment& environment) {
                     // The window's int answer is dropped inside the callback; what is judged
                     // below is the result of the run itself.
                     const PostingStepResult printed = RunPayrollCheckRun(
                         session, [&] { PostingControl(session, environment, module, registry); }, module.RunEnd);
                     // A run that did not fail ends without a message; a failed one shows its
                     // text.
                     if (!printed.failed())
                         return;
                     Message message;
                     message.text = printed.text;
                     message.caption = "Payroll Check Run";
                     message.icon = MessageIcon::Exclamation;
                     session.context().messages().ask(message);
                 });
}

} // namespace corlane::cormisc
