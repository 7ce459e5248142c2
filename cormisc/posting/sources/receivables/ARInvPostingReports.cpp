/*
 * Prints the invoice reports and turns a failed result into one message; nothing is returned, so
 * the caller is not told.
 */
#include "cormisc/posting/sources/receivables/ARInvPostingReports.h"

#include "cordata/Session.h"
#include "cormisc/posting/engine/PostingStepResult.h"
#include "cormisc/postingreports/ReceivablesInvoiceReports.h"
#include "runtime/MessagePort.h"

namespace corlane::cormisc {

void printARInvoicePostingReports(PostingRun& run, RunControl& control)
{
    const PostingStepResult result = printReceivablesInvoiceReports(run.session, control.endings().reportOutput());
    if (!result.failed())
        return;
    Message message;
    message.text = result.text;
    // The setting changes only the caption here: 0 gives the longer name, any other value
    // PrintARIPost.
    message.caption = run.globals().SEPARATEPOSTINGREPORTS != 0 ? "PrintARIPost" : "PrintARInvoicePostingReports";
    message.icon = MessageIcon::Exclamation;
    // The reply is not used, so it cannot alter the run's course.
    run.session.context().messages().ask(message);
}

} // namespace corlane::cormisc
