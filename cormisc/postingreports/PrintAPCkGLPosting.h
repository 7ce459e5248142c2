#pragma once
// PrintAPCkGLPosting, the "General Ledger Summary of Payables Check Posting" that the payables
// check register starts: every line of the journal whose number the check posting stored in
// SYSTEMS (PayablesGLSummary). It runs on the posting report frame with APLIMITS as its driver,
// printing whatever that table holds; a company without saved payables limits is lent a driver
// row for the run. Its PDF has the digit 1. A line with a job sets DECIMALVARIABLE to 100; no
// other report follows.

#include "cormisc/posting/engine/PostingStepResult.h"
#include "cormisc/postingreports/PostingReportOutput.h"

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

// Sets PDFFILENAME, EMAILME, GLOBALRESPONSE and, for a job line, DECIMALVARIABLE. Without an
// output only the PDF is written. Answers 0, or the failure to write the PDF.
PostingStepResult PrintAPCkGLPosting(data::Session& session, PostingReportOutput* output);

} // namespace corlane::cormisc
