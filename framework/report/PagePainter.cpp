#include "framework/report/PagePainter.h"

#include "framework/report/ChartRenderer.h"
#include "framework/report/ReportColor.h"

#include <QPainter>
#include <QPen>
#include <QTextLayout>

#include <cstdint>
#include <string_view>
#include <type_traits>

namespace corlane::report {
namespace {

// QPainter::drawText makes the line as wide as this, so one line never breaks.
constexpr double UnbrokenLineWidth = 0x01000000;
// QPainter::drawText shows a text with length variants (parts split by this character) as the
// longest variant that fits.
constexpr char16_t LengthVariantSeparator = 0x9c;
// The characters of amounts, quantities, dates and times.
constexpr std::string_view FigureCharacters = "0123456789.,-/:()$%+";
static_assert(FigureCharacters.size() == PagePainter::FigureCount);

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

void paintShape(QPainter& painter, const GraphShape& graph) { drawChart(painter, graph.chart, toQRect(graph.rect), 1000.0); }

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
                        paintShape(painter, content);
                    }
                },
                item.content);
        }
    }
    painter.restore();
}

void PagePainter::paintText(QPainter& painter, const TextRun& run) {
    const QRectF rect = toQRect(run.rect);
    if (run.background != NoColor) {
        painter.fillRect(rect, toQColor(run.background));
    }
    painter.setPen(toQColor(run.color));
    const std::size_t font = fonts_.numberOf(run.font);
    if (decorated(fonts_.font(font)) || painter.layoutDirection() == Qt::RightToLeft) {
        drawAsText(painter, rect, fonts_.font(font), run);
        return;
    }
    const ShapedLine& line = shaped(font, run.text);
    if (!line.drawn) {
        drawAsText(painter, rect, fonts_.font(font), run);
        return;
    }
    double offset = 0;
    if (run.alignment == Alignment::Right) {
        offset = rect.width() - line.advance;
    } else if (run.alignment == Alignment::Center) {
        offset = (rect.width() - line.advance) / 2;
    }
    for (const QGlyphRun& glyphs : line.glyphs) {
        painter.drawGlyphRun(QPointF(rect.x() + offset, rect.y()), glyphs);
    }
}

const PagePainter::ShapedLine& PagePainter::shaped(std::size_t font, const std::string& text) {
    if (const ShapedLine* kept = lines_.find(font, text)) {
        return *kept;
    }
    if (placeFigures(font, text)) {
        return figureLine_;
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

const PagePainter::Figures& PagePainter::figures(std::size_t font) {
    if (figures_.size() <= font) {
        figures_.resize(font + 1);
    }
    Figures& known = figures_[font];
    if (!known.learnt) {
        known.learnt = true;
        known.usable = learnFigures(font, known);
    }
    return known;
}

// Each figure character alone gives its glyph and its advance at the end of a text; every
// ordered pair of them gives the first one's advance before the second. A long text of figures
// in a fixed mixed order must then come out of the font's layout exactly as they place it.
bool PagePainter::learnFigures(std::size_t font, Figures& known) const {
    for (std::size_t i = 0; i < FigureCount; ++i) {
        const ShapedLine alone = layOut(font, std::string(1, FigureCharacters[i]));
        if (!alone.drawn || alone.glyphs.size() != 1 || alone.glyphs.front().glyphIndexes().size() != 1) {
            return false;
        }
        const QGlyphRun& run = alone.glyphs.front();
        if (i == 0) {
            known.rawFont = run.rawFont();
            known.baseline = run.positions().front().y();
        } else if (run.rawFont() != known.rawFont || run.positions().front().y() != known.baseline) {
            return false;
        }
        known.glyph[i] = run.glyphIndexes().front();
        known.advance[i] = alone.advance;
    }
    std::string pairs;
    for (const char first : FigureCharacters) {
        for (const char second : FigureCharacters) {
            pairs += first;
            pairs += second;
        }
    }
    const ShapedLine line = layOut(font, pairs);
    if (!line.drawn || line.glyphs.size() != 1 || line.glyphs.front().positions().size() != static_cast<qsizetype>(pairs.size())) {
        return false;
    }
    const QList<QPointF> positions = line.glyphs.front().positions();
    for (std::size_t i = 0; i + 1 < pairs.size(); i += 2) {
        const std::size_t first = FigureCharacters.find(pairs[i]);
        const std::size_t second = FigureCharacters.find(pairs[i + 1]);
        known.advanceBefore[first][second] =
            positions[static_cast<qsizetype>(i) + 1].x() - positions[static_cast<qsizetype>(i)].x();
    }
    std::string mixed;
    std::uint32_t state = 12345;
    for (int i = 0; i < 997; ++i) {
        state = state * 1103515245u + 12345u;
        mixed += FigureCharacters[(state >> 16) % FigureCount];
    }
    const ShapedLine expected = layOut(font, mixed);
    const ShapedLine placed = figuresPlaced(known, mixed);
    return expected.drawn && expected.glyphs.size() == 1 && expected.advance == placed.advance &&
           expected.glyphs.front().glyphIndexes() == placed.glyphs.front().glyphIndexes() &&
           expected.glyphs.front().positions() == placed.glyphs.front().positions() &&
           expected.glyphs.front().rawFont() == known.rawFont;
}

PagePainter::ShapedLine PagePainter::figuresPlaced(const Figures& known, const std::string& text) const {
    QList<quint32> glyphs;
    QList<QPointF> positions;
    glyphs.reserve(static_cast<qsizetype>(text.size()));
    positions.reserve(static_cast<qsizetype>(text.size()));
    double x = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::size_t figure = FigureCharacters.find(text[i]);
        glyphs.push_back(known.glyph[figure]);
        positions.push_back(QPointF(x, known.baseline));
        x += i + 1 < text.size() ? known.advanceBefore[figure][FigureCharacters.find(text[i + 1])] : known.advance[figure];
    }
    QGlyphRun run;
    run.setRawFont(known.rawFont);
    run.setGlyphIndexes(glyphs);
    run.setPositions(positions);
    ShapedLine line;
    line.glyphs = {run};
    line.advance = x;
    return line;
}

// A text of figure characters only, placed from their glyphs as the font's layout would place
// them: into figureLine_.
bool PagePainter::placeFigures(std::size_t font, const std::string& text) {
    if (text.empty() || text.find_first_not_of(FigureCharacters) != std::string::npos) {
        return false;
    }
    const Figures& known = figures(font);
    if (!known.usable) {
        return false;
    }
    figureLine_ = figuresPlaced(known, text);
    return true;
}

void paintPage(QPainter& painter, const Page& page) { PagePainter().paint(painter, page); }

} // namespace corlane::report
