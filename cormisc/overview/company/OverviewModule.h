#pragma once
// The company overview's values for the whole program: the dashboard figures, and the choices a
// dashboard hands the window it opens next (written just before the call that reads them).

#include "cormisc/overview/company/OverviewFigures.h"

#include <cstdint>
#include <string>
#include <vector>

namespace corlane::cormisc {

struct OverviewModule {
    OverviewFigures figures;
    // The dashboard has read or calculated the figures; before that a print has none to print.
    bool figuresShown = false;
    std::string GraphGroup;     // "AR", "AP", "Cash", "Credit", "Profit", "JC", "PR", "PO", "EQ"
    int GraphAnchorX = 0;
    int GraphAnchorY = 0;
    std::string OverviewGroup;  // "AR", "AP", "PR", "EQ", "Cash", "Credit", "Adj"
    int AgingPeriodIndex = 0;   // 0 current, 1 to 5 past due, 11 month to date, 12 year to date
    int IncludeGraphs = 0;
    bool JobListCalledByRoot = false;
    // The payables points the graph window last drew; empty until it has drawn them.
    std::vector<GraphPoint> APGraphQueue;
};

} // namespace corlane::cormisc
