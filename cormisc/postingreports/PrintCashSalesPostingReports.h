#pragma once
// PrintCashSalesPostingReports: the posting report of a cash-sale posting for a company that
// does not print its posting reports one by one, as one report and one PDF (digit 1): the cash
// sales journal, then on a new page the general-ledger summary of the posting's own journal
// (the company's last journal number, which the posting stores before its reports), under
// "General Ledger Summary of Cash Sales Posting" and its own captions. A run that wrote no
// ledger line shows that section without lines, never an earlier posting's journal. It starts
// no other report.

#include "cormisc/posting/engine/PostingStepResult.h"
#include "cormisc/postingreports/CashSalesJournalPrinting.h"
#include "cormisc/postingreports/PostingReportOutput.h"
#include "framework/report/Report.h"

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

inline constexpr const char* CashSalesGLHeadingGroup = "GLGROUP";

report::Report cashSalesPostingReportsLayout();

// Sets REPORTFILTER ("done"), PDFFILENAME, EMAILME and GLOBALRESPONSE; reads and may write
// "PostingReportTimerDelay". Without an output only the PDF is written. Answers 0, or the
// failure to write the PDF.
PostingStepResult PrintCashSalesPostingReports(data::Session& session, PostingReportOutput* output);
// The same for the running posting, whose journal takes the lines of the sales it holds lines for
// from `heldLines`.
PostingStepResult printCashSalesPostingReportsOfRun(data::Session& session, PostingReportOutput* output,
                                                    const CashSalesHeldLines* heldLines);

} // namespace corlane::cormisc
