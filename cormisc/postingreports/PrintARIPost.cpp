/*
 * Prints the receivables invoice journal, then the general-ledger summary as a second report,
 * unless receiptRunPrintsInvoices holds for the run.
 */
#include "cormisc/postingreports/PrintARIPost.h"

#include "cormisc/posting/engine/PostingRun.h"
#include "cormisc/postingreports/PostingReportFrame.h"
#include "cormisc/postingreports/PrintARIGLPost.h"
#include "cormisc/postingreports/ReceivablesJournalPrinting.h"
#include "cormisc/postingreports/ReceivablesJournalReport.h"

#include "cordata/Session.h"

namespace corlane::cormisc {

PostingStepResult PrintARIPost(data::Session& session, PostingReportOutput* output)
{
    ReceivablesJournalReport report;
    PostingReportFrame frame(session, report, output);
    PostingStepResult printed = frame.run();
    // A receipt posting prints its general-ledger summary after the receipts journal instead.
    if (receiptRunPrintsInvoices(session.globals()))
        return printed;
    // The summary sets GLOBALRESPONSE as well, so the journal's answer is kept here and put back
    // afterwards.
    const std::uint8_t response = session.thread().GLOBALRESPONSE;
    PostingStepResult summary = PrintARIGLPost(session, output);
    session.thread().GLOBALRESPONSE = response;
    // The summary runs even when the journal failed; the journal's failure then takes precedence.
    return printed.failed() ? printed : summary;
}

} // namespace corlane::cormisc
