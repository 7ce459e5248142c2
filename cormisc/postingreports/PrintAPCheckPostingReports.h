#pragma once
// PrintAPCheckPostingReports: the posting report of a payables check run for a company that does
// not print its posting reports one by one: the "Accounts Payable Check Register" of the run's
// checks (PayablesCheckRegister.h) and, from a new page on under its own title and captions, the
// "General Ledger Summary of Payables Check Posting" of the run's journal (the one the check
// posting stored in SYSTEMS), as one report and one PDF (digit 1). A journal line with a job
// sets DECIMALVARIABLE to 100. No other report follows.
//
// It runs on the posting report frame with APLIMITS as its driver, a row lent while the table
// holds none. The account reconciliation files are handed over as PrintAPCkRegisterPost's are:
// the caller's run is started, filled and staged; the caller publishes it after its commit.

#include "cormisc/posting/engine/PostingStepResult.h"
#include "cormisc/postingreports/PostingReportOutput.h"
#include "framework/report/Report.h"

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

class ReconciliationRun;

inline constexpr const char* CheckRegisterGroup = "CheckRegisterGroup";
inline constexpr const char* GLSummaryGroup = "GLSummaryGroup";

report::Report apCheckPostingReportsLayout();

// Sets PDFFILENAME, EMAILME, GLOBALRESPONSE and, for a job line, DECIMALVARIABLE. Without an
// output only the PDF is written. Answers 0, or the failure to write the PDF.
PostingStepResult PrintAPCheckPostingReports(data::Session& session, PostingReportOutput* output,
                                             ReconciliationRun* files = nullptr);

} // namespace corlane::cormisc
