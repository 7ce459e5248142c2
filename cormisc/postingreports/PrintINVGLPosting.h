#pragma once
// PrintINVGLPosting: the "General Ledger Summary of Inventory Posting" (PDF digit 2).

#include "cormisc/posting/PostingStepResult.h"
#include "cormisc/posting/RunJournals.h"
#include "cormisc/postingreports/PostingReportOutput.h"

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

// Without an output only the PDF is written. Answers 0, or the failure to write the PDF.
PostingStepResult PrintINVGLPosting(data::Session& session, PostingReportOutput* output, const RunJournals& journals);

} // namespace corlane::cormisc
