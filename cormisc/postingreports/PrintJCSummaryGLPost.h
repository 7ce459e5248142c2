#pragma once
// PrintJCSummaryGLPost, the "Job Cost Summary of Payables Posting" (DECIMALVARIABLE 100) or "...
// of Payroll Posting" (99): for every job that the posting's journal charged, one line per cost
// code with the amount and hours of this posting beside the cost code's budget, job-to-date
// figures and percentages complete, with job totals and grand totals. In a payroll posting the
// journal is the posting's own (LATESTJOURNALNO) and the pay period line shows PayPeriodString;
// in any other the journal is the one of the last line in GLTRANS and PayPeriodString is
// cleared. CurrentJournal is set to the journal. Lines whose cost code group was stored blank get it rebuilt and
// written back; a line that cannot be written back is named on the report.
//
// It runs on the posting report frame with JCLIMITS as its driver; a company without saved job
// cost limits is lent a driver row for the run. Its PDF has the digit 8. DECIMALVARIABLE is 0
// afterwards.

#include "cormisc/posting/engine/PostingStepResult.h"
#include "cormisc/postingreports/PostingReportOutput.h"
#include "framework/report/Report.h"

#include <cstdint>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

inline constexpr const char* JCSummaryPayrollTitle = "Job Cost Summary of Payroll Posting";
inline constexpr const char* JCSummaryPayablesTitle = "Job Cost Summary of Payables Posting";

report::Report jcSummaryReportLayout();

// Sets PDFFILENAME, EMAILME and GLOBALRESPONSE. Without an output only the PDF is written.
// Answers 0, or the failure to write the PDF.
PostingStepResult PrintJCSummaryGLPost(data::Session& session, PostingReportOutput* output);
// The same for the journal a posting hands over: the payroll posting's own, whatever line was
// written last.
PostingStepResult PrintJCSummaryGLPost(data::Session& session, PostingReportOutput* output, std::int64_t journal);

} // namespace corlane::cormisc
