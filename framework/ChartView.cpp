/*
 * Draws a stored chart over the whole widget and answers where its points lie. Nothing of the
 * layout is kept: painting, hit testing and position lookup each work from the current chart,
 * widget rectangle and horizontal resolution, so the answers follow a resize without any update
 * step.
 */
#include "framework/ChartView.h"

#include "framework/report/ChartGeometry.h"
#include "framework/report/ChartRenderer.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>
#include <numbers>

namespace corlane::fw {

ChartView::ChartView(QWidget* parent) : QWidget(parent)
{
    setMinimumSize(320, 200);
}

void ChartView::setChart(report::Chart chart)
{
    chart_ = std::move(chart);
    update();
}

std::optional<report::ChartHit> ChartView::pointAt(QPointF at) const
{
    return report::chartPointAt(report::layOutChart(chart_, QRectF(rect()), logicalDpiX()), at);
}

std::optional<QPointF> ChartView::positionOf(int series, int index) const
{
    const report::ChartGeometry geometry = report::layOutChart(chart_, QRectF(rect()), logicalDpiX());
    for (const report::ChartBar& bar : geometry.bars)
        if (bar.series == series && bar.point == index)
            return bar.rect.center();
    for (const report::ChartLine& line : geometry.lines)
        if (line.series == series && index >= 0 && static_cast<std::size_t>(index) < line.points.size())
            return line.points[static_cast<std::size_t>(index)];
    // Slices carry no series number, so they answer only to series 0.
    for (const report::ChartSlice& slice : geometry.slices)
        if (series == 0 && slice.point == index) {
            // Slice angles are in sixteenths of a degree: a start of 0 and a span of 1440 give a
            // middle of 720 / 16 = 45 degrees, about 0.785 radians. The sine is subtracted below
            // because widget y grows downwards.
            const double middle = (slice.startAngle + slice.spanAngle / 2.0) / 16 * std::numbers::pi / 180;
            const QPointF centre = geometry.plotArea.center();
            const double radius = geometry.plotArea.width() / 4;
            return QPointF(centre.x() + radius * std::cos(middle), centre.y() - radius * std::sin(middle));
        }
    return std::nullopt;
}

void ChartView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    report::drawChart(painter, chart_, QRectF(rect()), logicalDpiX());
}

void ChartView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    emit clicked(pointAt(event->position()));
    event->accept();
}

} // namespace corlane::fw
