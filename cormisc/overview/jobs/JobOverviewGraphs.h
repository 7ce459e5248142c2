#pragma once
// The graphs of the one-job overview as chart descriptions: the job totals for billings and
// costs, the analysis by cost type in amounts and in percent, and the cost projections of one
// page of cost codes. A projected bar above its budget is drawn red.

#include "cordata/tables/JCHEADER.h"
#include "cormisc/overview/jobs/JobFigures.h"
#include "framework/report/Chart.h"

#include <array>
#include <string>
#include <vector>

namespace corlane::cormisc {

inline constexpr report::Color JobGraphBlue = 0xFF0000;
inline constexpr report::Color JobGraphGreen = 0x8000;
inline constexpr report::Color JobGraphOrange = 33023;
inline constexpr report::Color JobGraphRed = 255;

// "(Job 2701 - Harbor View Clinic)", ending every graph's title.
std::string jobGraphTitleJob(const data::JCHEADER::Record& job);

// The six job totals: contract, billed, received, budget, cost and projected cost.
report::Chart jobTotalsGraph(const data::JCHEADER::Record& job, const JobFigures& figures);

// One point per cost type; the names are those the cost information list shows.
report::Chart jobCostTypeAmountGraph(const data::JCHEADER::Record& job, const JobFigures& figures);
report::Chart jobCostTypePercentGraph(const data::JCHEADER::Record& job, const JobFigures& figures);

// The cost lines numbered `first` to `last` of the figures' cost-code rows; flattened: the
// budget as 100 and cost and projection in percent of it. Each point is named by the cost code,
// " - " and the first 15 characters of the description.
report::Chart jobCostCodeGraph(const data::JCHEADER::Record& job, const JobFigures& figures, int first, int last,
                               bool flattened);

// The cost code a point name of the cost-code graph begins with; blank for a blank name.
std::string jobCostCodeOfPointName(const std::string& pointName);

} // namespace corlane::cormisc
