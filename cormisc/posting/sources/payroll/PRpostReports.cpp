/*
 * Picks one of two report printers by the company's switch, gives either the same output and kept
 * rows, and turns a failed result into a message instead of a halt.
 */
#include "cormisc/posting/sources/payroll/PRpostReports.h"

#include "cormisc/posting/engine/PostingStepResult.h"
#include "cormisc/postingreports/PostingReportOutput.h"
#include "cormisc/postingreports/PrintPayrollSummary.h"
#include "cormisc/postingreports/PrintPRTimesheetPostingReports.h"

#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "runtime/MessagePort.h"

namespace corlane::cormisc {

void PRpostReports(PostingRun& run, RunControl& control, std::int64_t journalNo, PayrollWrittenRows* written)
{
    PostingReportOutput* output = control.endings().reportOutput();
    const bool separate = run.globals().SEPARATEPOSTINGREPORTS != 0;
    // The summary call is not given journalNo, so LATESTJOURNALNO has to be set before this point.
    const PostingStepResult printed = separate ? PrintPayrollSummary(run.session, output, written)
                                               : PrintPRTimesheetPostingReports(run.session, output, journalNo, written);
    if (!printed.failed())
        return;
    Message message;
    message.text = printed.text;
    // The caption names the printer that failed, following the same choice as above.
    message.caption = separate ? "PrintPayrollSummary" : "PrintPRTimesheetPostingReports";
    message.icon = MessageIcon::Exclamation;
    run.session.context().messages().ask(message);
}

} // namespace corlane::cormisc
