/*
 * Paints a chart in layers from the geometry that layOutChart computes: background, title, axes,
 * series, labels, then legend. drawChart saves the painter's state, sets the fonts and calls the
 * helpers, which change pen and brush without putting them back. Later layers cover earlier ones,
 * so the order of the calls decides what stays visible.
 */
#include "framework/report/ChartRenderer.h"

#include "framework/report/ChartGeometry.h"

#include <QPainter>
#include <QPen>

namespace corlane::report {
namespace {

void drawTexts(QPainter& painter, const std::vector<ChartText>& texts) {
    for (const auto& text : texts) {
        // Each text stays on one line; a wrapped title or category name arrives already split into
        // several texts.
        painter.drawText(text.rect, static_cast<int>(text.alignment) | Qt::TextSingleLine, text.text);
    }
}

void drawText(QPainter& painter, const ChartText& text) {
    if (!text.text.isEmpty()) {
        painter.drawText(text.rect, static_cast<int>(text.alignment) | Qt::TextSingleLine, text.text);
    }
}

void drawAxes(QPainter& painter, const ChartGeometry& geometry, double thin) {
    painter.setPen(QPen(QColor(200, 200, 200), thin));
    for (const auto& line : geometry.gridLines) {
        // A grid line holds only its left end; the right end is the plot area's edge at the same
        // height.
        painter.drawLine(line, QPointF(geometry.plotArea.right(), line.y()));
    }
    painter.setPen(QPen(Qt::black, thin));
    painter.drawLine(geometry.plotArea.bottomLeft(), geometry.plotArea.topLeft());
    // The horizontal axis lies where the value 0 does, which need not be the bottom of the plot
    // area.
    painter.drawLine(QPointF(geometry.plotArea.left(), geometry.zeroY), QPointF(geometry.plotArea.right(), geometry.zeroY));
}

void drawSeries(QPainter& painter, const ChartGeometry& geometry, double thin) {
    for (const auto& bar : geometry.bars) {
        painter.setPen(QPen(bar.color.darker(130), thin));
        painter.setBrush(bar.color);
        painter.drawRect(bar.rect);
    }
    // At 1000 units per inch the markers have a radius of 25 units.
    const double markerRadius = geometry.unitsPerInch * 0.025;
    for (const auto& line : geometry.lines) {
        painter.setPen(QPen(line.color, thin * 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawPolyline(line.points.data(), static_cast<int>(line.points.size()));
        // The markers are filled and come after the line, so they cover it where it passes through
        // its points.
        painter.setBrush(line.color);
        for (const auto& point : line.points) {
            painter.drawEllipse(point, markerRadius, markerRadius);
        }
    }
    for (const auto& slice : geometry.slices) {
        painter.setPen(QPen(Qt::white, thin));
        painter.setBrush(slice.color);
        // The plot area is the pie's square here, and the angles are already in the units and
        // direction drawPie takes.
        painter.drawPie(geometry.plotArea, slice.startAngle, slice.spanAngle);
    }
}

void drawLegend(QPainter& painter, const ChartGeometry& geometry, double thin) {
    for (const auto& entry : geometry.legend) {
        // This pen outlines the swatch and also colours the entry's text.
        painter.setPen(QPen(Qt::black, thin));
        painter.setBrush(entry.color);
        painter.drawRect(entry.swatch);
        painter.drawText(entry.textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, entry.text);
    }
}

} // namespace

void drawChart(QPainter& painter, const Chart& chart, const QRectF& area, double unitsPerInch) {
    const ChartGeometry geometry = layOutChart(chart, area, unitsPerInch);
    const double thin = unitsPerInch / 150; // about half a point

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.fillRect(area, geometry.background);

    painter.setFont(chartTitleFont(chart, unitsPerInch));
    painter.setPen(Qt::black);
    drawText(painter, geometry.title);
    drawTexts(painter, geometry.titleMore);

    painter.setFont(chartTextFont(unitsPerInch));
    if (chart.kind != ChartKind::Pie && !geometry.plotArea.isEmpty()) {
        drawAxes(painter, geometry, thin);
    }
    drawSeries(painter, geometry, thin);

    // The series leave their last pen behind, white after a pie, and the labels would be drawn in
    // it.
    painter.setPen(Qt::black);
    painter.setBrush(Qt::NoBrush);
    drawTexts(painter, geometry.valueAxisLabels);
    drawTexts(painter, geometry.categoryLabels);
    drawTexts(painter, geometry.valueLabels);
    drawText(painter, geometry.valueAxisTitle);
    drawText(painter, geometry.categoryAxisTitle);
    drawLegend(painter, geometry, thin);
    painter.restore();
}

} // namespace corlane::report
