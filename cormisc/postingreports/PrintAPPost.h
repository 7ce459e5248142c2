#pragma once
// PrintAPPost, the "Payables Detailed Posting Report" of a payables invoice posting or void:
// the invoices the run stored under its journal (the journal of the last ledger line written)
// and left unreported, or with POSTTYPE 0 every invoice of the journal named in
// GLOBALREPORTLIMIT, vendor by vendor with their blocks, lines and totals (PayablesJournalReport).
// Every listed invoice is marked reported (API:Posted 1). It runs on the posting report frame
// with APLIMITS as its driver, a row lent while the table holds none. Its PDF has the digit 1.

#include "cormisc/posting/engine/PostingStepResult.h"
#include "cormisc/postingreports/PostingReportOutput.h"

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

// Sets PDFFILENAME, EMAILME, GLOBALRESPONSE and DECIMALVARIABLE (0). Without an output only the
// PDF is written. Answers 0, or the failure to write the PDF.
PostingStepResult PrintAPPost(data::Session& session, PostingReportOutput* output);

} // namespace corlane::cormisc
