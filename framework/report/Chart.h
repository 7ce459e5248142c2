#pragma once
// A chart description: what a graph shows, independent of where it is drawn. The report engine
// draws it into a band (ChartRenderer.h); a window may show the same description.

#include "framework/report/ReportTypes.h"

#include <optional>
#include <string>
#include <vector>

namespace corlane::report {

enum class ChartKind { Bar, Line, Pie };

// What the legend lists.
enum class ChartLegend {
    None,
    Series,               // each series' name in its colour
    PointsPercent,        // each point's name and its share of the total
    PointsValuePercent,   // each point's name, value and share of the total
};

struct ChartPoint {
    std::string name;
    double value = 0;
    std::string tip;       // shown when a window's pointer rests on the point
    Color color = NoColor; // this point's own colour (a bar drawn red), else the series'
};

struct ChartSeries {
    std::string name;
    Color color = NoColor;            // NoColor takes the next colour of the standard set
    std::optional<ChartKind> kind;    // Bar or Line in a bar or line chart; else the chart's
    std::vector<ChartPoint> points;
};

struct Chart {
    ChartKind kind = ChartKind::Bar;
    std::string title;
    int titleFontSize = 9;            // points
    std::vector<ChartSeries> series;  // a pie shows the first series
    std::string valuePicture;         // for axis labels, value labels and the legend; empty: plain
    std::string categoryAxisTitle;
    std::string valueAxisTitle;
    Color background = NoColor;       // NoColor: white
    ChartLegend legend = ChartLegend::Series;
    bool valueAxisLabels = true;      // numbers along the value axis
    bool valueLabels = false;         // each point's value printed on it
};

} // namespace corlane::report
