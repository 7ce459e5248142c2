#pragma once
// PrintAPGLPosting, the "General Ledger Summary of Payables Posting" of an invoice posting or
// void: every line of the journal whose number the posting stored in SYSTEMS (PayablesGLSummary).
// It runs on the posting report frame with APLIMITS as its driver; a company without saved
// payables limits is lent a driver row for the run. Its PDF has the digit 2.
//
// When it closes it leaves "POSTING" in REPORTFILTER; when a line carried a job it leaves
// DECIMALVARIABLE at 100 (else 0) and, when the company prints the job cost summary of its
// payables postings, starts PrintJCSummaryGLPost on the same output.

#include "cormisc/posting/engine/PostingStepResult.h"
#include "cormisc/postingreports/PostingReportOutput.h"

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

inline constexpr const char* NoGLTransactionsText = "No transactions were posted to the General Ledger!";

// Sets PDFFILENAME, EMAILME, GLOBALRESPONSE, DECIMALVARIABLE and REPORTFILTER. Without an
// output only the PDF is written. Answers 0, or the first failure to write a PDF.
PostingStepResult PrintAPGLPosting(data::Session& session, PostingReportOutput* output);

} // namespace corlane::cormisc
