#pragma once
// PrintARIGLPost, the "General Ledger Summary of Receivables Posting" of a receivables invoice
// posting or void: every line of the journal that the posting wrote last (the journal of the
// last GLTRANS row in record order), with the invoice and customer of each line. It runs on the
// posting report frame with ARLIMITS as its driver; a company without saved receivables limits
// is lent a driver row for the run, removed again by its id. Its PDF has the digit 2.

#include "cormisc/posting/engine/PostingStepResult.h"
#include "cormisc/postingreports/PostingReportOutput.h"

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

// Sets PDFFILENAME, EMAILME and GLOBALRESPONSE. Without an output only the PDF is written.
// Answers 0, or the failure to write the PDF.
PostingStepResult PrintARIGLPost(data::Session& session, PostingReportOutput* output);

} // namespace corlane::cormisc
