#pragma once
// PrintCSPosting, the "Cash Sales Posting Detail" of a cash-sale posting: register by register,
// every sale and cash transfer the running posting left unreported (CSH:Posted 2) with its
// item lines, totals and tenders, each marked reported (CSH:Posted 1); each register's totals;
// the grand totals when more than one register printed. It runs on the posting report frame
// with ARLIMITS as its driver (a company without saved receivables limits is lent a driver row
// for the run, removed again by its id). Its PDF has the digit 1. It then starts PrintCSGLPost,
// the general-ledger summary of the same posting, and hands back its own response in
// GLOBALRESPONSE afterwards.

#include "cormisc/posting/engine/PostingStepResult.h"
#include "cormisc/postingreports/CashSalesJournalPrinting.h"
#include "cormisc/postingreports/PostingReportOutput.h"

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

// Sets REPORTFILTER ("done"), PDFFILENAME, EMAILME and GLOBALRESPONSE. Without an output only
// the PDFs are written. Answers 0, or the first failure to write a PDF.
PostingStepResult PrintCSPosting(data::Session& session, PostingReportOutput* output);
// The same for the running posting, whose journal takes the lines of the sales it holds lines for
// from `heldLines`.
PostingStepResult printCSPostingOfRun(data::Session& session, PostingReportOutput* output,
                                      const CashSalesHeldLines* heldLines);

} // namespace corlane::cormisc
