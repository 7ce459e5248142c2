#pragma once
// PrintINVPost: the "Inventory Detail Posting Report" of a pick-ticket posting (PDF digit 1).

#include "cormisc/posting/PostingStepResult.h"
#include "cormisc/posting/RunJournals.h"
#include "cormisc/postingreports/PostingReportOutput.h"

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

// Without an output only the PDF is written. Answers 0, or the failure to write the PDF.
PostingStepResult PrintINVPost(data::Session& session, PostingReportOutput* output, const RunJournals& journals);

} // namespace corlane::cormisc
