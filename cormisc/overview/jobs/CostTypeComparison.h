#pragma once
// The costs-by-type comparison graph: how a job's cost divides among the six cost types beside
// the same division over all jobs, drawn from the rows of the job overview's cost-type queue
// while the module's graph kind asks for it.

#include "cordata/GlobalQueues.h"
#include "cordata/tables/JCHEADER.h"
#include "framework/report/Chart.h"
#include "runtime/Queue.h"

#include <string>

namespace corlane::cormisc {

inline constexpr const char* CostsByTypeComparisonKind = "Costs by Type Comparison";

// True while the graph kind (blanks at its end aside) is "Costs by Type Comparison".
bool costTypeComparisonChosen(const std::string& graphKind);

// "Costs By Type for Job 2701 Compared to All Jobs" for the job id given (trimmed).
std::string costTypeComparisonTitle(const std::string& jobId);

// Sorts the queue by row number and draws two bar series of its rows, each named by its
// cost-type name: "All Jobs" from the first amount, "Job 2701 - Maple Street ..." (50
// characters) from the second, in percent with one decimal, each value shown on its bar.
report::Chart costTypeComparisonGraph(Queue<data::JobCostTypeEntry>& queue, const data::JCHEADER::Record& job);

} // namespace corlane::cormisc
