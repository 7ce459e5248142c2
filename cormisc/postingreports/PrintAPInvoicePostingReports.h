#pragma once
// PrintAPInvoicePostingReports: the posting report of a payables invoice posting, invoice void or
// automatic-check void for a company that does not print its posting reports one by one, as one
// report and one PDF (digit 1), each group from a new page under its own title and captions:
//   1. "Payables Detailed Posting Report": the invoices of this run's journal, each with its own
//      batch, marked reported (PayablesJournalReport; with POSTTYPE 0 the journal named in
//      GLOBALREPORTLIMIT);
//   2. "General Ledger Summary of Payables Posting": the journal's ledger lines, when the run
//      wrote any;
//   3. "Accounts Payable Check Register": the journal's checks, when a listed invoice was paid
//      at entry (the account reconciliation files are handed over as PrintAPCkRegisterPost's);
//   4. "Job Cost Summary of Payables Posting": per job and cost code, when a ledger line carries
//      a job and the company asks for the summary (SYS:APJobCostSummary 1). A ledger line whose
//      cost code group is mended but cannot be written back is named under the summary.
// It runs on the posting report frame with APLIMITS as its driver, a row lent while the table
// holds none. DECIMALVARIABLE is 0 afterwards.

#include "cormisc/posting/engine/PostingStepResult.h"
#include "cormisc/postingreports/PostingReportOutput.h"
#include "framework/report/Report.h"

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

class ReconciliationRun;

inline constexpr const char* APDetailGroup = "APDetailGroup";
inline constexpr const char* InvoiceCheckRegisterGroup = "CheckRegisterGroup";
inline constexpr const char* InvoiceGLSummaryGroup = "GLSummaryGroup";
inline constexpr const char* JCSummaryGroup = "JCSummaryGroup";

report::Report apInvoicePostingReportsLayout();

// Sets PDFFILENAME, EMAILME, GLOBALRESPONSE and DECIMALVARIABLE (0). Without an output only the
// PDF is written. Answers 0, or the failure to write the PDF.
PostingStepResult PrintAPInvoicePostingReports(data::Session& session, PostingReportOutput* output,
                                               ReconciliationRun* files = nullptr);

} // namespace corlane::cormisc
