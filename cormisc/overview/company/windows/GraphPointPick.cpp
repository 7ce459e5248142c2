/*
 * Finds the chart point under a position and renders a chart into a PNG file. graphPointAt keeps
 * no record of what was drawn: it lays the chart out again and tests the bars, then the line
 * points, then the slices, so its answer fits the screen only for the area and resolution used in
 * drawing. saveGraphPicture shares nothing with it but the chart description.
 */
#include "cormisc/overview/company/windows/GraphPointPick.h"

#include "framework/report/ChartGeometry.h"
#include "framework/report/ChartRenderer.h"

#include <QImage>
#include <QPainter>

#include <cmath>
#include <numbers>

namespace corlane::cormisc {

namespace graph_point_pick_detail {

constexpr double LinePointReach = 6; // dots

// Turns indexes from 0 into numbers from 1: series 0, point 2 becomes set 1, point 3. The numbers
// are filled in even when the indexes lie outside the chart; only the name then stays empty.
ClickedGraphPoint pointOf(const report::Chart& chart, int series, int point)
{
    ClickedGraphPoint clicked;
    clicked.setNumber = series + 1;
    clicked.pointNumber = point + 1;
    if (series >= 0 && series < static_cast<int>(chart.series.size()) && point >= 0 &&
        point < static_cast<int>(chart.series[static_cast<std::size_t>(series)].points.size()))
        clicked.pointName = chart.series[static_cast<std::size_t>(series)].points[static_cast<std::size_t>(point)].name;
    return clicked;
}

// Whether the angle of `at` from the pie's centre lies in the slice (Qt's sixteenths of a
// degree, counter-clockwise from three o'clock; a negative span runs clockwise).
bool inSlice(const report::ChartSlice& slice, const QRectF& pie, const QPointF& at)
{
    const QPointF centre = pie.center();
    const double dx = at.x() - centre.x();
    // Screen y grows downward, so the difference is turned round to make angles run
    // counter-clockwise.
    const double dy = centre.y() - at.y();
    if (std::hypot(dx, dy) > pie.width() / 2)
        return false;
    double angle = std::atan2(dy, dx) * 180 / std::numbers::pi * 16;
    double start = slice.startAngle;
    double span = slice.spanAngle;
    // A clockwise slice becomes the same arc measured the other way: start 1440 with span -1440
    // turns into start 0 with span 1440.
    if (span < 0) {
        start += span;
        span = -span;
    }
    // Measures from the slice's start and wraps into one turn of 5760 sixteenths, as atan2 gives
    // negative angles below the centre. With start 4320 and span 1440, an angle of -720 gives
    // -5040, then 720, which is inside.
    double offset = std::fmod(angle - start, 360.0 * 16);
    if (offset < 0)
        offset += 360.0 * 16;
    return offset <= span;
}

} // namespace graph_point_pick_detail

ClickedGraphPoint graphPointAt(const report::Chart& chart, const QRectF& area, double dotsPerInch, const QPointF& at)
{
    using namespace graph_point_pick_detail;
    const report::ChartGeometry geometry = report::layOutChart(chart, area, dotsPerInch);
    // The first hit wins. Normalizing matters for a bar whose rectangle has a negative width or
    // height, which would be awkward to test as it stands.
    for (const report::ChartBar& bar : geometry.bars)
        if (bar.rect.normalized().contains(at))
            return pointOf(chart, bar.series, bar.point);
    for (const report::ChartLine& line : geometry.lines)
        for (std::size_t i = 0; i < line.points.size(); ++i)
            if (std::hypot(line.points[i].x() - at.x(), line.points[i].y() - at.y()) <= LinePointReach)
                return pointOf(chart, line.series, static_cast<int>(i));
    // An empty slice is skipped, since a click exactly on its start angle would give offset 0 and
    // count as a hit.
    for (const report::ChartSlice& slice : geometry.slices)
        if (slice.spanAngle != 0 && inSlice(slice, geometry.plotArea, at))
            return pointOf(chart, 0, slice.point);
    return {};
}

bool saveGraphPicture(const report::Chart& chart, const QSize& size, const std::string& file, std::string& errorText)
{
    // A new QImage holds undefined pixels, so it is filled before anything is drawn.
    QImage picture(size, QImage::Format_ARGB32);
    picture.fill(Qt::white);
    {
        // The inner block destroys the painter, and so finishes the drawing, before the image is
        // saved.
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        report::drawChart(painter, chart, QRectF(QPointF(0, 0), QSizeF(size)), 96);
    }
    // The format is named outright, so the file is a PNG whatever suffix its name has.
    if (!picture.save(QString::fromStdString(file), "PNG")) {
        errorText = "The graph could not be saved as " + file + ".";
        return false;
    }
    return true;
}

} // namespace corlane::cormisc
