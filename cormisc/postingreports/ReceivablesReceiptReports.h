#pragma once
// The reports that close a receipt posting or void: PrintARRPost, which starts PrintARRGLPost,
// for a company that prints its posting reports one by one (SEPARATEPOSTINGREPORTS set);
// otherwise the combined PrintARReceiptPostingReports. A receipt posting that has itself posted
// invoices prints the invoice reports first (printReceivablesInvoiceReports), whose PDF then
// takes a digit of its own so that both files are kept.

#include "cormisc/posting/engine/PostingStepResult.h"
#include "cormisc/postingreports/PostingReportOutput.h"
#include "cormisc/postingreports/ReceiptInvoiceFigures.h"

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

// Answers 0, or the first failure to write a PDF; GLOBALRESPONSE is the receipt report's.
// The figures of the invoices in `paid` are the run's own (printReceiptsJournal).
PostingStepResult printReceivablesReceiptReports(data::Session& session, PostingReportOutput* output,
                                                 bool postedInvoices, const ReceiptInvoicesPaid* paid = nullptr);

} // namespace corlane::cormisc
