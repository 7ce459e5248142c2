/*
 * Writes a chart into a page's content stream in thousandths of an inch. draw() has the chart laid
 * out once, then passes that geometry to the steps for axes, series, labels and legend, which end
 * in a few helpers for lines, rectangles, paths and text. Shapes go straight to the stream, while
 * text is shaped by Qt and handed to the glyph sink. What is written later covers what was written
 * before, so the order of the steps matters.
 */
#include "framework/report/PdfChartContent.h"

#include <QTextLayout>

namespace corlane::report {
namespace {

// Alpha is dropped: a half transparent colour is written as a solid one.
Color colorOf(const QColor& color) { return rgb(color.red(), color.green(), color.blue()); }

// A line of a chart is laid out as wide as this, so it never breaks.
constexpr double UnbrokenChartLine = 0x01000000;

} // namespace

void PdfChartContent::draw(const Chart& chart, const Rect& rect) {
    const double unitsPerInch = 1000.0;
    const ChartGeometry geometry = layOutChart(chart, QRectF(rect.x, rect.y, rect.width, rect.height), unitsPerInch);
    // About 6.67 units, a line of 1/150 inch.
    const double thin = unitsPerInch / 150; // as the renderer draws

    out_.fillColor(colorOf(geometry.background));
    out_.rectangle(geometry.area.x(), geometry.area.y(), geometry.area.width(), geometry.area.height());
    out_.fill();
    text(geometry.title, chartTitleFont(chart, unitsPerInch));
    for (const ChartText& more : geometry.titleMore) {
        text(more, chartTitleFont(chart, unitsPerInch));
    }
    const QFont font = chartTextFont(unitsPerInch);
    // A pie has no axes, and a plot area without size has no room for them. They come before the
    // series, so that bars and lines lie over the grid.
    if (chart.kind != ChartKind::Pie && !geometry.plotArea.isEmpty()) {
        axes(geometry, thin);
    }
    series(geometry, thin);
    // Labels follow the series, so a value label that falls on a bar stays visible.
    for (const auto* texts : {&geometry.valueAxisLabels, &geometry.categoryLabels, &geometry.valueLabels}) {
        for (const ChartText& label : *texts) {
            text(label, font);
        }
    }
    text(geometry.valueAxisTitle, font);
    text(geometry.categoryAxisTitle, font);
    legend(geometry, thin);
}

void PdfChartContent::axes(const ChartGeometry& geometry, double thin) {
    for (const QPointF& grid : geometry.gridLines) {
        line(grid, QPointF(geometry.plotArea.right(), grid.y()), QColor(200, 200, 200), thin);
    }
    // The black axes follow the grid lines and cover them where they meet. The horizontal one lies
    // at zeroY, which is not taken to be the plot's lower edge.
    line(geometry.plotArea.bottomLeft(), geometry.plotArea.topLeft(), Qt::black, thin);
    line(QPointF(geometry.plotArea.left(), geometry.zeroY), QPointF(geometry.plotArea.right(), geometry.zeroY),
         Qt::black, thin);
}

void PdfChartContent::series(const ChartGeometry& geometry, double thin) {
    for (const ChartBar& bar : geometry.bars) {
        // darker(130) divides the colour's brightness by 1.3, so a full 255 gives an outline of
        // about 196.
        rectangle(bar.rect, bar.color.darker(130), &bar.color, thin);
    }
    // A fortieth of an inch: 25 units at 1000 units per inch.
    const double markerRadius = geometry.unitsPerInch * 0.025;
    for (const ChartLine& chartLine : geometry.lines) {
        // front() below needs at least one point.
        if (chartLine.points.empty()) {
            continue;
        }
        out_.lineWidth(thin * 2);
        out_.strokeColor(colorOf(chartLine.color));
        out_.moveTo(chartLine.points.front().x(), chartLine.points.front().y());
        for (std::size_t i = 1; i < chartLine.points.size(); ++i) {
            out_.lineTo(chartLine.points[i].x(), chartLine.points[i].y());
        }
        // Stroked without closing the path, so no line runs from the last point back to the first.
        // The markers come after it and lie on top of the line.
        out_.stroke();
        for (const QPointF& point : chartLine.points) {
            QPainterPath marker;
            marker.addEllipse(point, markerRadius, markerRadius);
            path(marker, chartLine.color, chartLine.color, thin * 2);
        }
    }
    for (const ChartSlice& slice : geometry.slices) {
        QPainterPath pie;
        pie.moveTo(geometry.plotArea.center());
        // The slice angles are in sixteenths of a degree and arcTo() takes degrees: a span of 1440
        // is a quarter of the circle. The arc is joined to the centre by a straight line, and
        // closing the path adds the other edge.
        pie.arcTo(geometry.plotArea, slice.startAngle / 16.0, slice.spanAngle / 16.0);
        pie.closeSubpath();
        path(pie, Qt::white, slice.color, thin);
    }
}

void PdfChartContent::legend(const ChartGeometry& geometry, double thin) {
    const QFont font = chartTextFont(geometry.unitsPerInch);
    for (const ChartLegendEntry& entry : geometry.legend) {
        rectangle(entry.swatch, Qt::black, &entry.color, thin);
        text({entry.text, entry.textRect, Qt::AlignLeft | Qt::AlignVCenter}, font);
    }
}

// One line in its rectangle, as QPainter::drawText places it: moved across by its horizontal
// alignment, down by its vertical one, the line's height its ascent and descent.
void PdfChartContent::text(const ChartText& text, const QFont& font) {
    if (text.text.isEmpty()) {
        return;
    }
    QTextLayout layout(text.text, font);
    QTextOption option;
    // The direction is fixed rather than taken from the text, and the line starts at 0, so the
    // glyph places count from the line's own corner and the alignment is added once, as x and y
    // below.
    option.setTextDirection(Qt::LeftToRight);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine first = layout.createLine();
    first.setLineWidth(UnbrokenChartLine);
    first.setPosition(QPointF(0, 0));
    layout.endLayout();
    const double advance = first.horizontalAdvance();
    const double height = first.height();
    // Left and top hold unless another alignment is set. In a rectangle from 100 to 500, an
    // advance of 300 starts at 200 when right aligned and at 150 when centred. A text wider than
    // its rectangle is not cut: with an advance of 500, centring starts it at 50, outside on both
    // sides.
    double x = text.rect.left();
    if (text.alignment & Qt::AlignRight) {
        x = text.rect.right() - advance;
    } else if (text.alignment & Qt::AlignHCenter) {
        x = text.rect.left() + (text.rect.width() - advance) / 2;
    }
    double y = text.rect.top();
    if (text.alignment & Qt::AlignBottom) {
        y = text.rect.bottom() - height;
    } else if (text.alignment & Qt::AlignVCenter) {
        y = text.rect.top() + (text.rect.height() - height) / 2;
    }
    out_.fillColor(Black);
    // One line can give several runs, for instance when a character needs another font; they all
    // take the same offset, since their glyph places already count from the line's start.
    for (const QGlyphRun& run : layout.glyphRuns()) {
        glyphs_(run, QPointF(x, y));
    }
}

void PdfChartContent::rectangle(const QRectF& rect, const QColor& line, const QColor* fill, double width) {
    out_.lineWidth(width);
    out_.strokeColor(colorOf(line));
    out_.rectangle(rect.x(), rect.y(), rect.width(), rect.height());
    if (fill == nullptr) {
        out_.stroke();
        return;
    }
    out_.fillColor(colorOf(*fill));
    out_.fillAndStroke();
}

void PdfChartContent::line(const QPointF& from, const QPointF& to, const QColor& color, double width) {
    // Comes first because lineWidth() also ends an open text object, which strokeColor() does not;
    // the colour and path must not land among glyphs.
    out_.lineWidth(width);
    out_.strokeColor(colorOf(color));
    out_.moveTo(from.x(), from.y());
    out_.lineTo(to.x(), to.y());
    out_.stroke();
}

// The path filled and outlined.
void PdfChartContent::path(const QPainterPath& path, const QColor& line, const QColor& fill, double width) {
    out_.lineWidth(width);
    out_.strokeColor(colorOf(line));
    out_.fillColor(colorOf(fill));
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element element = path.elementAt(i);
        if (element.isMoveTo()) {
            out_.moveTo(element.x, element.y);
        } else if (element.isLineTo()) {
            out_.lineTo(element.x, element.y);
        } else if (element.isCurveTo() && i + 2 < path.elementCount()) {
            // Qt keeps a curve as three elements: the first control point, the second, and the end
            // point. All three go into one curveTo(), and i skips the two just used; a curve cut
            // short at the path's end is left out.
            const QPainterPath::Element second = path.elementAt(i + 1);
            const QPainterPath::Element third = path.elementAt(i + 2);
            out_.curveTo(element.x, element.y, second.x, second.y, third.x, third.y);
            i += 2;
        }
    }
    // Closes only the last subpath, so a path given here should have just one, as the markers and
    // slices do.
    out_.closePath();
    out_.fillAndStroke();
}

} // namespace corlane::report
