/*
 * Passes the run's session, report output and held lines to the report printer and turns a failed
 * result into a message; the caller gets no status back.
 */
#include "cormisc/posting/sources/receivables/CashSalesReports.h"

#include "cordata/Session.h"
#include "cormisc/posting/engine/PostingStepResult.h"
#include "cormisc/postingreports/CashSalesReports.h"
#include "runtime/MessagePort.h"

namespace corlane::cormisc {

void printCashSalesPostingReports(PostingRun& run, RunControl& control, bool runWroteLines,
                                  const CashSalesHeldLines* heldLines)
{
    const PostingStepResult result =
        printCashSalesReports(run.session, control.endings().reportOutput(), runWroteLines, heldLines);
    if (!result.failed())
        return;
    Message message;
    message.text = result.text;
    // The caption follows the same setting as the report layout, so any nonzero value shows
    // PrintCSPosting.
    message.caption = run.globals().SEPARATEPOSTINGREPORTS != 0 ? "PrintCSPosting" : "PrintCashSalesPostingReports";
    message.icon = MessageIcon::Exclamation;
    // The user's answer is dropped, so it cannot change the run.
    run.session.context().messages().ask(message);
}

} // namespace corlane::cormisc
