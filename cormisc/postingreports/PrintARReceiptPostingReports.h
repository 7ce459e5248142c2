#pragma once
// PrintARReceiptPostingReports: the posting report of a receipt posting or void for a company
// that does not print its posting reports one by one, as one report and one PDF (digit 1): the
// receipts journal, then on a new page the general-ledger summary of the posting, under
// "General Ledger Summary of Receipts Posting" and its own captions. It starts no other report.

#include "cormisc/posting/engine/PostingStepResult.h"
#include "cormisc/postingreports/PostingReportOutput.h"
#include "cormisc/postingreports/ReceiptInvoiceFigures.h"
#include "framework/report/Report.h"

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

inline constexpr const char* ReceiptsGLHeadingGroup = "GLGROUP";

report::Report arReceiptPostingReportsLayout();

// Sets REPORTFILTER ("done"), PDFFILENAME, EMAILME and GLOBALRESPONSE; reads and may write
// "PostingReportTimerDelay". Without an output only the PDF is written. Answers 0, or the
// failure to write the PDF.
PostingStepResult PrintARReceiptPostingReports(data::Session& session, PostingReportOutput* output);
// The same, with the figures of the invoices in `paid` the run's own (printReceiptsJournal).
PostingStepResult PrintARReceiptPostingReports(data::Session& session, PostingReportOutput* output,
                                               const ReceiptInvoicesPaid* paid);

} // namespace corlane::cormisc
