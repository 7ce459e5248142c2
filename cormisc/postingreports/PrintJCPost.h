#pragma once
// PrintJCPost, the "Cost Distribution of A/P Posting": the job cost rows that the caller's filter
// in REPORTFILTER selects (blank: every row), in job order under a heading per job, each with its
// budgets, the quantity and cost of this posting, its cost to date and its percentage complete as
// entered and as calculated from cost and budget. The filter is read with the data library's
// filter language into values bound to the query; it never becomes part of a statement. A filter
// that cannot be read is named in the view-open warning and nothing prints.
//
// It runs on the posting report frame with JCCOST as its driver and no driver row, always offers
// the previewer and writes no PDF.

#include "cormisc/posting/engine/PostingStepResult.h"
#include "cormisc/postingreports/PostingReportOutput.h"
#include "framework/report/Report.h"
#include "runtime/Decimal.h"

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

inline constexpr const char* CostDistributionTitle = "Cost Distribution of A/P Posting";

report::Report costDistributionLayout();

// CALCCOMP: the cost to date as a whole percentage of the current budget, rounded half away from
// zero; 0 without a budget.
Decimal calculatedPercentComplete(const Decimal& costToDate, const Decimal& currentBudget);

// Sets GLOBALRESPONSE; REPORTFILTER is left as it is. Answers 0.
PostingStepResult PrintJCPost(data::Session& session, PostingReportOutput* output);

} // namespace corlane::cormisc
