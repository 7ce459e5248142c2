/*
 * Prints the closing reports to the output chosen by the run's endings and shows a message only
 * when printing failed.
 */
#include "cormisc/posting/sources/receivables/ReceiptRunReports.h"

#include "cordata/Session.h"
#include "cormisc/posting/engine/PostingStepResult.h"
#include "cormisc/postingreports/ReceivablesReceiptReports.h"
#include "runtime/MessagePort.h"

namespace corlane::cormisc {

void printReceiptRunReports(PostingRun& run, RunControl& control, bool postedInvoices, const ReceiptInvoicesPaid* paid)
{
    const PostingStepResult result =
        printReceivablesReceiptReports(run.session, control.endings().reportOutput(), postedInvoices, paid);
    if (!result.failed())
        return;
    Message message;
    message.text = result.text;
    // The caption names the report routine that matches the separate or combined setting.
    message.caption = run.globals().SEPARATEPOSTINGREPORTS != 0 ? "PrintARRPost" : "PrintARReceiptPostingReports";
    message.icon = MessageIcon::Exclamation;
    // The answer is not used, so the reply cannot change the run.
    run.session.context().messages().ask(message);
}

} // namespace corlane::cormisc
