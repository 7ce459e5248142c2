#pragma once
// The cash-sale posting reports that close a cash-sale run: the cash-sale journal and its
// general-ledger summary apart (SEPARATEPOSTINGREPORTS), only when the run added ledger lines,
// or the combined report. A report that fails to write its PDF is shown to the user, and the run
// goes on to its end either way.

#include "cormisc/posting/engine/PostingRun.h"
#include "cormisc/posting/engine/SourceRoutineTable.h"
#include "cormisc/postingreports/CashSalesJournalPrinting.h"

namespace corlane::cormisc {

// The journal takes the lines of the sales the run holds lines for from `heldLines`.
void printCashSalesPostingReports(PostingRun& run, RunControl& control, bool runWroteLines,
                                  const CashSalesHeldLines* heldLines = nullptr);

} // namespace corlane::cormisc
