#pragma once
// The posting reports that close a cash-sale run: the cash sales journal and its general-ledger
// summary apart (SEPARATEPOSTINGREPORTS; only when the run wrote ledger lines), or the combined
// cash-sale report. A report that fails to write its PDF is shown to the user, and the run goes
// on to its end either way.

#include "cormisc/posting/PostingRun.h"
#include "cormisc/posting/SourceRoutineTable.h"

namespace corlane::cormisc {

void printCashSaleRunReports(PostingRun& run, RunControl& control, bool wroteLedgerLines);

} // namespace corlane::cormisc
