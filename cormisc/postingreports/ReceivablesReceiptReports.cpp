/*
 * Runs the invoice reports where they are wanted, then one of the two forms of the receipt
 * reports, and merges both outcomes into one result.
 */
#include "cormisc/postingreports/ReceivablesReceiptReports.h"

#include "cormisc/postingreports/PrintARRPost.h"
#include "cormisc/postingreports/PrintARReceiptPostingReports.h"
#include "cormisc/postingreports/ReceivablesInvoiceReports.h"

#include "cordata/Globals.h"
#include "cordata/Session.h"

namespace corlane::cormisc {

PostingStepResult printReceivablesReceiptReports(data::Session& session, PostingReportOutput* output,
                                                 bool postedInvoices, const ReceiptInvoicesPaid* paid)
{
    PostingStepResult invoices;
    if (postedInvoices)
        invoices = printReceivablesInvoiceReports(session, output);
    PostingStepResult receipts = session.globals().SEPARATEPOSTINGREPORTS == 0
                                     ? PrintARReceiptPostingReports(session, output, paid)
                                     : PrintARRPost(session, output, paid);
    // The receipt reports run even when the invoice reports failed, and the earlier failure is the
    // one answered. Without posted invoices the first result keeps its default state.
    return invoices.failed() ? invoices : receipts;
}

} // namespace corlane::cormisc
