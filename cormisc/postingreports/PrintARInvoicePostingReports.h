#pragma once
// PrintARInvoicePostingReports: the posting report of a receivables invoice posting or void for
// a company that does not print its posting reports one by one, as one report and one PDF
// (digit 1): the receivables invoice journal (trade section, then progress section on a page of
// its own, with the invoices' profit besides), then on a new page the general-ledger summary of
// the posting, under "General Ledger Summary of Receivables Posting" and its own captions. A
// receipt posting that has posted invoices gets the journal alone; without an unreported
// invoice nothing prints at all. It starts no other report.

#include "cormisc/posting/engine/PostingStepResult.h"
#include "cormisc/postingreports/PostingReportOutput.h"
#include "framework/report/Report.h"

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

inline constexpr const char* ReceivablesGLGroup = "GLGroup";

report::Report arInvoicePostingReportsLayout();

// Sets PDFFILENAME, EMAILME and GLOBALRESPONSE. Without an output only the PDF is written.
// Answers 0, or the failure to write the PDF.
PostingStepResult PrintARInvoicePostingReports(data::Session& session, PostingReportOutput* output);

} // namespace corlane::cormisc
