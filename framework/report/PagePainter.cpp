#include "framework/report/PagePainter.h"

#include "framework/report/ChartRenderer.h"
#include "framework/report/ReportColor.h"
#include "framework/report/ReportFonts.h"

#include <QPainter>
#include <QPen>

namespace corlane::report {
namespace {

QRectF toQRect(const Rect& rect) { return QRectF(rect.x, rect.y, rect.width, rect.height); }

Qt::Alignment horizontal(Alignment alignment) {
    switch (alignment) {
    case Alignment::Center:
        return Qt::AlignHCenter;
    case Alignment::Right:
        return Qt::AlignRight;
    case Alignment::Left:
        break;
    }
    return Qt::AlignLeft;
}

// NoColor draws black; a width of 0 draws the thinnest line the device can show.
QPen pen(Color color, int width) { return QPen(toQColor(color), width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin); }

void paint(QPainter& painter, const TextRun& run) {
    const QRectF rect = toQRect(run.rect);
    if (run.background != NoColor) {
        painter.fillRect(rect, toQColor(run.background));
    }
    painter.setFont(reportFont(run.font));
    painter.setPen(toQColor(run.color));
    // Texts were fitted to their width when laid out; nothing is clipped here.
    painter.drawText(rect, static_cast<int>(horizontal(run.alignment) | Qt::AlignTop) | Qt::TextSingleLine | Qt::TextDontClip,
                     QString::fromStdString(run.text));
}

void paint(QPainter& painter, const BoxShape& box) {
    painter.setPen(pen(box.lineColor, box.lineWidth));
    painter.setBrush(box.fillColor == NoColor ? QBrush(Qt::NoBrush) : QBrush(toQColor(box.fillColor)));
    painter.drawRect(toQRect(box.rect));
}

void paint(QPainter& painter, const LineShape& line) {
    painter.setPen(pen(line.color, line.width));
    painter.drawLine(QPointF(line.from.x, line.from.y), QPointF(line.to.x, line.to.y));
}

void paint(QPainter& painter, const ImageShape& image) { painter.drawImage(toQRect(image.rect), image.image); }

void paint(QPainter& painter, const GraphShape& graph) { drawChart(painter, graph.chart, toQRect(graph.rect), 1000.0); }

} // namespace

void paintPage(QPainter& painter, const Page& page) {
    painter.save();
    for (const auto& band : page.bands) {
        for (const auto& item : band.items) {
            std::visit([&painter](const auto& content) { paint(painter, content); }, item.content);
        }
    }
    painter.restore();
}

} // namespace corlane::report
