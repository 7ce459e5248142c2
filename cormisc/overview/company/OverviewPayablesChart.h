#pragma once
// The payables graph's points as the graph window keeps them (current, then the five past-due
// buckets), and the second drawing of them: one bar per point under its name, its value on it,
// and a legend of each point's number, a colon and its value ("1: 300").

#include "cormisc/overview/company/OverviewFigures.h"
#include "framework/report/Chart.h"

#include <vector>

namespace corlane::cormisc {

// "Current" (due in the coming weeks), "1-30 Days" ... "121+ Days", numbered 1 to 6.
std::vector<GraphPoint> payablesGraphPoints(const OverviewFigures& figures);

report::Chart payablesChart(const std::vector<GraphPoint>& points);

} // namespace corlane::cormisc
