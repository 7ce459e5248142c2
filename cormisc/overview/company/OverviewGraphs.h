#pragma once
// The points of the overview's graphs, as chart descriptions that the graph window draws and the
// printed overview prints: receivables and payables by aging period and the job totals from the
// dashboard's figures; open purchase orders by issue month, income and profit by fiscal period
// and the cash or credit-card accounts from the company's rows.

#include "cormisc/overview/company/OverviewFigures.h"
#include "framework/report/Chart.h"

#include <string>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

// The window caption of a graph group ("AR" -> "Accounts Receivable"); blank for no graph.
std::string graphCaption(std::string_view group);

// The chart of a group; answers the error code of a read that failed (0 when none did). A group
// without a graph gives a chart without series.
int overviewGraph(data::Session& session, const OverviewFigures& figures, std::uint32_t statement,
                  std::string_view group, report::Chart& chart);

} // namespace corlane::cormisc
