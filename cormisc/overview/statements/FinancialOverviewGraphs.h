#pragma once
// The financial overview's six graphs as chart descriptions, drawn alike in the window and on
// the printed page: each takes its list of points in point-number order, named from the list.
// "Income Statement Distribution" is a bar chart; the other five are pies.

#include "cormisc/overview/statements/FinancialOverviewFigures.h"
#include "framework/report/Chart.h"

#include <string>

namespace corlane::cormisc {

std::string overviewGraphTitle(OverviewGraph graph);
report::Chart overviewGraphChart(const FinancialOverviewModule& module, OverviewGraph graph);

} // namespace corlane::cormisc
