#pragma once
// Which point of a laid-out chart lies under a position: the bar that holds it, the line point
// near enough to it, or the pie slice it falls in. A window uses it to know which bar was clicked.

#include "framework/report/ChartGeometry.h"

#include <QPointF>

#include <optional>

namespace corlane::report {

struct ChartHit {
    int series = 0; // index into Chart::series
    int point = 0;  // index into that series' points
};

// How far from a line point (in inches) a position still counts as on it.
inline constexpr double ChartLinePointReach = 0.08;

// The point under `at`, or none when `at` lies on no bar, line point or slice. Where bars
// overlap, the one drawn last (on top) wins.
std::optional<ChartHit> chartPointAt(const ChartGeometry& geometry, QPointF at);

} // namespace corlane::report
