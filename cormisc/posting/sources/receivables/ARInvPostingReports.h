#pragma once
// The AR invoice posting reports that close an AR invoice run: the invoice journal and the
// general-ledger summary apart (SEPARATEPOSTINGREPORTS), or the combined report. A report that
// fails to write its PDF is shown to the user, and the run goes on to its end either way.

#include "cormisc/posting/engine/PostingRun.h"
#include "cormisc/posting/engine/SourceRoutineTable.h"

namespace corlane::cormisc {

void printARInvoicePostingReports(PostingRun& run, RunControl& control);

} // namespace corlane::cormisc
