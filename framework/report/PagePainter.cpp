#include "framework/report/PagePainter.h"

#include "framework/report/ChartRenderer.h"
#include "framework/report/ReportColor.h"

#include <QPainter>
#include <QPen>
#include <QTextLayout>

#include <algorithm>
#include <type_traits>

namespace corlane::report {
namespace {

// QPainter::drawText makes the line as wide as this, so one line never breaks.
constexpr double UnbrokenLineWidth = 0x01000000;
// QPainter::drawText shows a text with length variants (parts split by this character) as the
// longest variant that fits.
constexpr char16_t LengthVariantSeparator = 0x9c;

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

// Underlines and strike-outs are drawn by QPainter::drawText with the text, not with glyphs.
bool decorated(const QFont& font) { return font.underline() || font.strikeOut() || font.overline(); }

void drawAsText(QPainter& painter, const QRectF& rect, const QFont& font, const TextRun& run) {
    painter.setFont(font);
    // Texts were fitted to their width when laid out; nothing is clipped here.
    painter.drawText(rect, static_cast<int>(horizontal(run.alignment) | Qt::AlignTop) | Qt::TextSingleLine | Qt::TextDontClip,
                     QString::fromStdString(run.text));
}

void paintShape(QPainter& painter, const BoxShape& box) {
    painter.setPen(pen(box.lineColor, box.lineWidth));
    painter.setBrush(box.fillColor == NoColor ? QBrush(Qt::NoBrush) : QBrush(toQColor(box.fillColor)));
    painter.drawRect(toQRect(box.rect));
}

void paintShape(QPainter& painter, const LineShape& line) {
    painter.setPen(pen(line.color, line.width));
    painter.drawLine(QPointF(line.from.x, line.from.y), QPointF(line.to.x, line.to.y));
}

void paintShape(QPainter& painter, const ImageShape& image) { painter.drawImage(toQRect(image.rect), image.image); }

void paintShape(QPainter& painter, const GraphShape& graph) { drawChart(painter, *graph.chart, toQRect(graph.rect), 1000.0); }

} // namespace

void PagePainter::paint(QPainter& painter, const Page& page) {
    painter.save();
    for (const auto& band : page.bands) {
        for (const auto& item : band.items) {
            std::visit(
                [this, &painter](const auto& content) {
                    if constexpr (std::is_same_v<std::decay_t<decltype(content)>, TextRun>) {
                        paintText(painter, content);
                    } else {
                        drawPending(painter);
                        paintShape(painter, content);
                    }
                },
                item.content);
        }
    }
    drawPending(painter);
    painter.restore();
}

void PagePainter::paintText(QPainter& painter, const TextRun& run) {
    const QRectF rect = toQRect(run.rect);
    if (run.background != NoColor) {
        drawPending(painter);
        painter.fillRect(rect, toQColor(run.background));
    }
    const QColor color = toQColor(run.color);
    const std::size_t font = fonts_.numberOf(run.font);
    if (decorated(fonts_.font(font)) || painter.layoutDirection() == Qt::RightToLeft) {
        drawPending(painter);
        painter.setPen(color);
        drawAsText(painter, rect, fonts_.font(font), run);
        return;
    }
    if (const AsciiGlyphs* glyphs = asciiGlyphsFor(font, run.text)) {
        const QPointF origin(rect.x() + alignedOffset(run.alignment, rect.width(), glyphs->width(run.text)), rect.y());
        startGathering(painter, color, glyphs->rawFont(), origin + QPointF(0, glyphs->baseline()));
        glyphs->appendGlyphs(run.text, origin, pending_.glyphs, pending_.positions);
        return;
    }
    const ShapedLine& line = shaped(font, run.text);
    if (!line.drawn) {
        drawPending(painter);
        painter.setPen(color);
        drawAsText(painter, rect, fonts_.font(font), run);
        return;
    }
    const QPointF origin(rect.x() + alignedOffset(run.alignment, rect.width(), line.advance), rect.y());
    for (const QGlyphRun& glyphs : line.glyphs) {
        gather(painter, origin, color, glyphs);
    }
}

// How far a text of the advance starts from the left of its rectangle.
double PagePainter::alignedOffset(Alignment alignment, double width, double advance) {
    if (alignment == Alignment::Right) {
        return width - advance;
    }
    if (alignment == Alignment::Center) {
        return (width - advance) / 2;
    }
    return 0;
}

// Glyphs that draw nothing else (no underline, no strike-out) are gathered; others are drawn at
// once, after those waiting. A glyph keeps the place QPainter::drawGlyphRun would give it drawn
// alone at `origin`.
void PagePainter::gather(QPainter& painter, const QPointF& origin, const QColor& color, const QGlyphRun& glyphs) {
    const QList<quint32> indexes = glyphs.glyphIndexes();
    const QList<QPointF> positions = glyphs.positions();
    const qsizetype count = std::min(indexes.size(), positions.size());
    if (glyphs.flags() != QGlyphRun::GlyphRunFlags() || count == 0) {
        drawPending(painter);
        painter.setPen(color);
        painter.drawGlyphRun(origin, glyphs);
        return;
    }
    startGathering(painter, color, glyphs.rawFont(), origin + positions[0]);
    for (qsizetype i = 0; i < count; ++i) {
        pending_.glyphs.push_back(indexes[i]);
        pending_.positions.push_back(origin + positions[i]);
    }
}

// Glyphs whose first is placed at `first` join those waiting when they share their font, colour
// and baseline; otherwise those waiting are drawn first. A PDF writes each glyph of a run at its
// distance from the one before: a run kept to one baseline keeps every word of a line on the
// line's height, the text readers' measure of a line.
void PagePainter::startGathering(QPainter& painter, const QColor& color, const QRawFont& font, const QPointF& first) {
    if (!pending_.glyphs.isEmpty() &&
        (pending_.color != color || pending_.font != font || pending_.positions.back().y() != first.y())) {
        drawPending(painter);
    }
    if (pending_.glyphs.isEmpty()) {
        pending_.font = font;
        pending_.color = color;
    }
}

void PagePainter::drawPending(QPainter& painter) {
    if (pending_.glyphs.isEmpty()) {
        return;
    }
    {
        // Gone before the lists are cleared, so that they keep their storage for the next glyphs.
        QGlyphRun run;
        run.setRawFont(pending_.font);
        run.setGlyphIndexes(pending_.glyphs);
        run.setPositions(pending_.positions);
        painter.setPen(pending_.color);
        painter.drawGlyphRun(QPointF(0, 0), run);
    }
    pending_.glyphs.clear();
    pending_.positions.clear();
}

const PagePainter::ShapedLine& PagePainter::shaped(std::size_t font, const std::string& text) {
    if (const ShapedLine* kept = lines_.find(font, text)) {
        return *kept;
    }
    return lines_.add(font, text, layOut(font, text));
}

// The line as QPainter::drawText lays out a single line: line breaks and tabs become blanks, the
// line is laid out as wide as it needs from the top left corner, left to right as a painter
// without a direction of its own lays out a text that starts left to right.
PagePainter::ShapedLine PagePainter::layOut(std::size_t font, const std::string& text) const {
    QString line = QString::fromStdString(text);
    for (QChar& character : line) {
        if (character == u'\r' || character == u'\n' || character == u'\t') {
            character = u' ';
        }
    }
    ShapedLine shapedLine;
    if (line.contains(QChar(LengthVariantSeparator)) || line.isRightToLeft()) {
        shapedLine.drawn = false;
    } else if (!line.isEmpty()) {
        QTextLayout layout(line, fonts_.font(font));
        QTextOption option;
        option.setTextDirection(Qt::LeftToRight);
        layout.setTextOption(option);
        layout.setCacheEnabled(true);
        layout.beginLayout();
        QTextLine first = layout.createLine();
        first.setLineWidth(UnbrokenLineWidth);
        first.setPosition(QPointF(0, 0));
        shapedLine.drawn = !layout.createLine().isValid();
        layout.endLayout();
        shapedLine.glyphs = layout.glyphRuns();
        shapedLine.advance = first.horizontalAdvance();
    }
    return shapedLine;
}

const AsciiGlyphs& PagePainter::asciiGlyphs(std::size_t font) {
    if (asciiGlyphs_.size() <= font) {
        asciiGlyphs_.resize(font + 1);
    }
    if (!asciiGlyphs_[font]) {
        asciiGlyphs_[font] = std::make_unique<AsciiGlyphs>(fonts_.font(font));
    }
    return *asciiGlyphs_[font];
}

// The glyphs a text of printable ASCII characters only is placed from, when the font places them
// as its layout would; else nullptr.
const AsciiGlyphs* PagePainter::asciiGlyphsFor(std::size_t font, const std::string& text) {
    if (!AsciiGlyphs::covers(text)) {
        return nullptr;
    }
    const AsciiGlyphs& glyphs = asciiGlyphs(font);
    return glyphs.usable() ? &glyphs : nullptr;
}

void paintPage(QPainter& painter, const Page& page) { PagePainter().paint(painter, page); }

} // namespace corlane::report
