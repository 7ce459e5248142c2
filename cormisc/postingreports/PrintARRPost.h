#pragma once
// PrintARRPost, the "Receipts Posting Detail" of a receipt posting or void: every receipt the
// running posting left unreported (ARR:Posted 2), in order of its payer's name, with the
// invoices it paid, its discount or retention, card fee and unreconciled rest, each marked
// reported (ARR:Posted 1); then the grand totals. It runs on the posting report frame with
// ARLIMITS as its driver (a company without saved receivables limits is lent a driver row for
// the run, removed again by its id). Its PDF has the digit 1. It then starts PrintARRGLPost, the
// general-ledger summary of the same posting, and hands back its own response in
// GLOBALRESPONSE afterwards.

#include "cormisc/posting/engine/PostingStepResult.h"
#include "cormisc/postingreports/PostingReportOutput.h"
#include "cormisc/postingreports/ReceiptInvoiceFigures.h"

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

// Sets REPORTFILTER ("done"), PDFFILENAME, EMAILME and GLOBALRESPONSE. Without an output only
// the PDFs are written. Answers 0, or the first failure to write a PDF.
PostingStepResult PrintARRPost(data::Session& session, PostingReportOutput* output);
// The same, with the figures of the invoices in `paid` the run's own (printReceiptsJournal).
PostingStepResult PrintARRPost(data::Session& session, PostingReportOutput* output, const ReceiptInvoicesPaid* paid);

} // namespace corlane::cormisc
