#pragma once
// PrintAPPostSaved, the "Payables Detailed Posting Report" in its compact layout, for callers
// outside this library: the same invoices, order, marking and totals as PrintAPPost, the invoice
// data in columns, every line of a subcontract invoice printed after its job line, and an open
// prepaid invoice's discount counted. Its PDF has the digit 1; no other report follows.

#include "cormisc/posting/engine/PostingStepResult.h"
#include "cormisc/postingreports/PostingReportOutput.h"

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

// Sets PDFFILENAME, EMAILME, GLOBALRESPONSE and DECIMALVARIABLE (0). Without an output only the
// PDF is written. Answers 0, or the failure to write the PDF.
PostingStepResult PrintAPPostSaved(data::Session& session, PostingReportOutput* output);

} // namespace corlane::cormisc
