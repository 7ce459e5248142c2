/*
 * Turns a position into the series and point it touches, reading only a geometry already laid out.
 * chartPointAt asks three tests in turn, bars, then line points, then slices, and returns the
 * first answer, so a bar wins over a line point that lies on it.
 */
#include "framework/report/ChartHitTest.h"

#include <cmath>
#include <numbers>

namespace corlane::report {

namespace {

std::optional<ChartHit> barAt(const ChartGeometry& geometry, QPointF at)
{
    // Bars are drawn in list order, so walking from the back meets the topmost one first.
    for (auto bar = geometry.bars.rbegin(); bar != geometry.bars.rend(); ++bar)
        if (bar->rect.contains(at))
            return ChartHit{bar->series, bar->point};
    return std::nullopt;
}

std::optional<ChartHit> linePointAt(const ChartGeometry& geometry, QPointF at)
{
    const double reach = ChartLinePointReach * geometry.unitsPerInch;
    std::optional<ChartHit> nearest;
    // Starting at the reach rules out farther points without a second test: at 1000 units per inch
    // that is 80 units. An equal distance replaces the earlier find.
    double nearestDistance = reach;
    for (const ChartLine& line : geometry.lines)
        for (std::size_t p = 0; p < line.points.size(); ++p) {
            const double distance = std::hypot(line.points[p].x() - at.x(), line.points[p].y() - at.y());
            if (distance <= nearestDistance) {
                nearestDistance = distance;
                nearest = ChartHit{line.series, static_cast<int>(p)};
            }
        }
    return nearest;
}

// Slices run clockwise from their start angle (sixteenths of a degree, counter-clockwise from
// three o'clock, y growing downwards as on the screen).
std::optional<ChartHit> sliceAt(const ChartGeometry& geometry, QPointF at)
{
    if (geometry.slices.empty())
        return std::nullopt;
    const QPointF centre = geometry.plotArea.center();
    const double radius = geometry.plotArea.width() / 2;
    const double dx = at.x() - centre.x();
    const double dy = centre.y() - at.y();
    if (std::hypot(dx, dy) > radius)
        return std::nullopt;
    double angle = std::atan2(dy, dx) * 180 / std::numbers::pi * 16; // counter-clockwise
    for (const ChartSlice& slice : geometry.slices) {
        // How far clockwise from the slice's start the position lies, within one turn.
        double along = std::fmod(slice.startAngle - angle, 360.0 * 16);
        // fmod keeps the sign of its dividend: a start of 1440 and a position at 2160 give -720,
        // which becomes 5040, or 315 degrees clockwise.
        if (along < 0)
            along += 360.0 * 16;
        // A position on the edge between two slices goes to the one listed first.
        if (along <= -slice.spanAngle)
            return ChartHit{0, slice.point};
    }
    return std::nullopt;
}

} // namespace

std::optional<ChartHit> chartPointAt(const ChartGeometry& geometry, QPointF at)
{
    if (std::optional<ChartHit> bar = barAt(geometry, at))
        return bar;
    if (std::optional<ChartHit> point = linePointAt(geometry, at))
        return point;
    return sliceAt(geometry, at);
}

} // namespace corlane::report
