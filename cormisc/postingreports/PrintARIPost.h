#pragma once
// PrintARIPost, the journal of the receivables invoices that the running posting has just posted
// (ARI:Posted 2): the "Receivables Trade Invoice Posted Journal" and, on pages of its own, the
// "Progress Billing Posted Journal" ("Voided ..." in an invoice void), each listed invoice
// marked reported (ARI:Posted 1). Its PDF has the digit 1. Unless the posting is a receipt
// posting it then starts PrintARIGLPost, the general-ledger summary of the same posting, and
// hands back its own response in GLOBALRESPONSE afterwards.

#include "cormisc/posting/engine/PostingStepResult.h"
#include "cormisc/postingreports/PostingReportOutput.h"

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

// Sets PDFFILENAME, EMAILME and GLOBALRESPONSE. Without an output only the PDFs are written.
// Answers 0, or the first failure to write a PDF.
PostingStepResult PrintARIPost(data::Session& session, PostingReportOutput* output);

} // namespace corlane::cormisc
