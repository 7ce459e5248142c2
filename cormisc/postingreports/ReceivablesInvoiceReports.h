#pragma once
// The reports that close a receivables invoice posting or void (and a receipt posting that has
// posted invoices): PrintARIPost, which starts PrintARIGLPost, for a company that prints its
// posting reports one by one (SEPARATEPOSTINGREPORTS set); otherwise the combined
// PrintARInvoicePostingReports.

#include "cormisc/posting/engine/PostingStepResult.h"
#include "cormisc/postingreports/PostingReportOutput.h"

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

// Answers 0, or the first failure to write a PDF; GLOBALRESPONSE is the first report's.
PostingStepResult printReceivablesInvoiceReports(data::Session& session, PostingReportOutput* output);

} // namespace corlane::cormisc
