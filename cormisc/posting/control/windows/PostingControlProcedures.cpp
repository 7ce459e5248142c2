#include "cormisc/postingcontrol/PostingControlProcedures.h"

#include "cormisc/CormiscInit.h"
#include "cormisc/postingcontrol/PostingControl.h"
#include "cormisc/sources/payroll/checks/PayrollCheckPrinting.h"
#include "cordata/Session.h"
#include "framework/core/ProcedureRegistry.h"
#include "runtime/MessagePort.h"

namespace corlane::cormisc {

void registerPostingControlProcedures(fw::ProcedureRegistry& registry, CormiscLibrary& library)
{
    // The window calls the clearance, the fiscal period list and the engine by name, through
    // the registry it was registered in.
    registry.add(PostingControlName, "Posting Control",
                 [&registry, &library](data::Session& session, fw::WindowEnvironment& environment) {
                     PostingControl(session, environment, library.postingModule(), registry);
                 });
    registry.add(PayrollCheckRunName, "Payroll Check Run",
                 [&registry, &library](data::Session& session, fw::WindowEnvironment& environment) {
                     const PostingStepResult printed = RunPayrollCheckRun(session, [&] {
                         PostingControl(session, environment, library.postingModule(), registry);
                     });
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
