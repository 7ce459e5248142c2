#pragma once
// A chart written into a page's content as paths and text: the chart laid out as the chart
// renderer lays it out (ChartGeometry.h), its bars, lines, slices, axes and legend drawn with the
// format's own path operators, its texts as glyphs placed as QPainter::drawText places one line
// in its rectangle. The glyphs go to the page through `GlyphSink`, in the document's fonts.

#include "framework/report/Chart.h"
#include "framework/report/ChartGeometry.h"
#include "framework/report/PdfContentStream.h"

#include <QColor>
#include <QGlyphRun>
#include <QPainterPath>
#include <QPointF>

#include <functional>

namespace corlane::report {

class PdfChartContent {
public:
    // Writes a run of glyphs, each at its place moved by the point.
    using GlyphSink = std::function<void(const QGlyphRun&, const QPointF&)>;

    PdfChartContent(PdfContentStream& out, GlyphSink glyphs) : out_(out), glyphs_(std::move(glyphs)) {}

    // Draws the chart into the rectangle (thousandths of an inch on the page).
    void draw(const Chart& chart, const Rect& rect);

private:
    void axes(const ChartGeometry& geometry, double thin);
    void series(const ChartGeometry& geometry, double thin);
    void legend(const ChartGeometry& geometry, double thin);
    void text(const ChartText& text, const QFont& font);
    void rectangle(const QRectF& rect, const QColor& line, const QColor* fill, double width);
    void line(const QPointF& from, const QPointF& to, const QColor& color, double width);
    void path(const QPainterPath& path, const QColor& line, const QColor& fill, double width);

    PdfContentStream& out_;
    GlyphSink glyphs_;
};

} // namespace corlane::report
