#include "cormisc/overview/company/OverviewPayablesChart.h"

#include <array>

namespace corlane::cormisc {

std::vector<GraphPoint> payablesGraphPoints(const OverviewFigures& figures)
{
    constexpr std::array<const char*, 5> Buckets = {"1-30 Days", "31-60 Days", "61-90 Days", "91-120 Days",
                                                    "121+ Days"};
    std::vector<GraphPoint> points{{1, "Current", figures.AP1Week + figures.AP2Weeks + figures.AP3Weeks}};
    for (std::size_t i = 0; i < Buckets.size(); ++i)
        points.push_back({static_cast<int>(i) + 2, Buckets[i], figures.APAging[i]});
    return points;
}

report::Chart payablesChart(const std::vector<GraphPoint>& points)
{
    report::Chart chart;
    chart.kind = report::ChartKind::Bar;
    chart.legend = report::ChartLegend::Series;
    chart.valueLabels = true;
    // Whole numbers without separators, on the bars and in the legend.
    chart.valuePicture = "@n_15";
    for (const GraphPoint& point : points) {
        const std::string value = point.value.toString(0);
        report::ChartPoint drawn;
        // One bar per series, told apart by the legend; the point's name shows on its tip.
        drawn.name = "";
        drawn.value = point.value.toDouble();
        drawn.tip = point.name;
        chart.series.push_back(
            report::ChartSeries{std::to_string(point.number) + ": " + value, report::NoColor, std::nullopt, {drawn}});
    }
    return chart;
}

} // namespace corlane::cormisc
