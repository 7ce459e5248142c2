/*
 * Turns one of the overview's lists of points into a chart description: the points are put in
 * number order, copied into a single series, and drawn as bars or as a pie. The graph's title also
 * names the series.
 */
#include "cormisc/overview/statements/FinancialOverviewGraphs.h"

#include <algorithm>
#include <vector>

namespace corlane::cormisc {

std::string overviewGraphTitle(OverviewGraph graph)
{
    switch (graph) {
    case OverviewGraph::Assets:
        return "Distribution of Assets";
    case OverviewGraph::LiabilitiesAndEquity:
        return "Distribution of Liabilities & Equity";
    case OverviewGraph::IncomeStatement:
        return "Income Statement Distribution";
    case OverviewGraph::Expenses:
        return "Totals As A Percentage Of Revenue";
    case OverviewGraph::AnticipatedCostsAndProfit:
        return "Anticipated Costs & Profit";
    case OverviewGraph::JobCostByCostType:
        return "Total Job Cost Distribution by Cost Type";
    }
    return {};
}

report::Chart overviewGraphChart(const FinancialOverviewModule& module, OverviewGraph graph)
{
    // A copy, since the module is read-only here and its own list must keep its order.
    std::vector<OverviewGraphPoint> points = module.graph(graph);
    // Stable, so points that share a number keep their list order: 2a, 1, 2b becomes 1, 2a, 2b.
    std::stable_sort(points.begin(), points.end(),
                     [](const OverviewGraphPoint& a, const OverviewGraphPoint& b) { return a.number < b.number; });
    report::Chart chart;
    chart.title = overviewGraphTitle(graph);
    chart.valuePicture = "n-15.2";
    report::ChartSeries series;
    series.name = chart.title;
    for (const OverviewGraphPoint& point : points)
        series.points.push_back({point.name, point.value.toDouble(), point.name, report::NoColor});
    chart.series.push_back(std::move(series));
    // The bars have no legend, so their values are printed as labels; the pies give value and
    // percent in the legend.
    if (graph == OverviewGraph::IncomeStatement) {
        chart.kind = report::ChartKind::Bar;
        chart.legend = report::ChartLegend::None;
        chart.valueLabels = true;
    } else {
        chart.kind = report::ChartKind::Pie;
        chart.legend = report::ChartLegend::PointsValuePercent;
    }
    return chart;
}

} // namespace corlane::cormisc
