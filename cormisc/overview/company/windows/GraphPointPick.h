#pragma once
// What a graph window offers beside its graph: the point under a click (its set and point
// numbers, from 1, and its name), and a picture of the graph saved as a PNG file.

#include "framework/report/Chart.h"

#include <QPointF>
#include <QRectF>
#include <QSize>

#include <string>

namespace corlane::cormisc {

struct ClickedGraphPoint {
    int setNumber = 0;   // the series, from 1; 0: no point under the click
    int pointNumber = 0; // the point within it, from 1
    std::string pointName;
};

// The point of `chart`, drawn into `area` at `dotsPerInch`, that lies under `at`: a bar, a pie
// slice, or a line's point within a few dots.
ClickedGraphPoint graphPointAt(const report::Chart& chart, const QRectF& area, double dotsPerInch, const QPointF& at);

// Draws the chart at `size` on white and writes it to `file` as a PNG; false with the reason.
bool saveGraphPicture(const report::Chart& chart, const QSize& size, const std::string& file, std::string& errorText);

} // namespace corlane::cormisc
