#pragma once
// The two job-cost repair lists of the support toolbox, on the posting report frame. Each walks
// one table in record-id order inside one transaction, prints every row whose job-cost fields
// disagree with its full 24-character code as the row stood, and rewrites the row from that
// code right after printing it; a second run prints nothing and says so. Both always preview;
// a PDF is written only when asked for in the previewer ("Generate PDF File", or the e-mail
// button).
//
//   PrintJCCostProblems   "Job Cost Repair List": JCCOST rows against JCC:RecordID
//   PrintGLTransProblems  "General Ledger Job Cost Repair List": posted job lines of GLTRANS
//                         against GLT:SubsidiaryCode
//
// The walk runs once on the company setup record, whose job and cost-code digit counts say
// where the job id and the cost code end; digits outside 1 to 10 are refused and nothing is
// examined.

#include "cormisc/posting/engine/PostingStepResult.h"
#include "cormisc/postingreports/PdfOnRequest.h"
#include "cormisc/postingreports/PostingReportOutput.h"
#include "framework/report/Report.h"

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

inline constexpr const char* PrintJCCostProblemsName = "PrintJCCostProblems";
inline constexpr const char* PrintGLTransProblemsName = "PrintGLTransProblems";

report::Report jobCostRepairListLayout();
report::Report ledgerJobCostRepairListLayout();

PostingStepResult PrintJCCostProblems(data::Session& session, PostingReportOutput* output);
PostingStepResult PrintGLTransProblems(data::Session& session, PostingReportOutput* output);

} // namespace corlane::cormisc
