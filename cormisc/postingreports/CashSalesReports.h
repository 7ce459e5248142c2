#pragma once
// The reports that close a cash-sale posting: for a company that prints its posting reports one
// by one (SEPARATEPOSTINGREPORTS set), PrintCSPosting, which starts PrintCSGLPost, and only when
// the run wrote ledger lines (otherwise nothing prints and the sales stay unreported);
// otherwise the combined PrintCashSalesPostingReports.

#include "cormisc/posting/engine/PostingStepResult.h"
#include "cormisc/postingreports/CashSalesJournalPrinting.h"
#include "cormisc/postingreports/PostingReportOutput.h"

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

// Answers 0, or the first failure to write a PDF; GLOBALRESPONSE is the journal's. The journal
// takes the lines of the sales the posting holds lines for from `heldLines`.
PostingStepResult printCashSalesReports(data::Session& session, PostingReportOutput* output, bool wroteLedgerLines,
                                        const CashSalesHeldLines* heldLines = nullptr);

} // namespace corlane::cormisc
