#pragma once
// Paints the pages of a page model. The painter must be set so that one unit is a thousandth of
// an inch from the paper's top left corner; the previewer, the PDF writer and the printer set
// their own scale and all paint the same thing.
//
// A text of printable ASCII characters (accounts, dates, amounts, most descriptions) is placed
// from the glyphs of its characters, learnt once per font, when the font lays such texts out one
// glyph after the other; any other text is shaped into glyphs once per font and kept, so a text
// that comes again is drawn from its glyphs. The glyphs are placed as QPainter::drawText places
// one line of text at the top of its rectangle, so a page looks the same either way.
//
// Texts that follow one another on one baseline in one font and colour, with nothing else painted
// between them, are drawn as one run of glyphs, each glyph where it would be drawn alone: a PDF
// then writes the state of the text once for them all instead of once per text.

#include "framework/report/AsciiGlyphs.h"
#include "framework/report/PageModel.h"
#include "framework/report/ReportFonts.h"
#include "framework/report/TextCache.h"

#include <QColor>
#include <QGlyphRun>
#include <QList>
#include <QPointF>
#include <QRawFont>

#include <memory>
#include <vector>

class QPainter;

namespace corlane::report {

class PagePainter {
public:
    void paint(QPainter& painter, const Page& page);

private:
    // A text shaped as one line: its glyphs from the line's left end, and its advance, by which
    // a right or centred alignment moves it. `drawn`: false for the rare text whose glyphs
    // QPainter::drawText places otherwise (more than one line, length variants, a text that
    // starts right to left); it is drawn as text.
    struct ShapedLine {
        QList<QGlyphRun> glyphs;
        double advance = 0;
        bool drawn = true;
    };

    // Glyphs gathered to be drawn together, each at its place on the page.
    struct PendingGlyphs {
        QRawFont font;
        QColor color;
        QList<quint32> glyphs;
        QList<QPointF> positions;
    };

    void paintText(QPainter& painter, const TextRun& run);
    static double alignedOffset(Alignment alignment, double width, double advance);
    void gather(QPainter& painter, const QPointF& origin, const QColor& color, const QGlyphRun& glyphs);
    void startGathering(QPainter& painter, const QColor& color, const QRawFont& font, const QPointF& first);
    void drawPending(QPainter& painter);
    const ShapedLine& shaped(std::size_t font, const std::string& text);
    ShapedLine layOut(std::size_t font, const std::string& text) const;
    const AsciiGlyphs& asciiGlyphs(std::size_t font);
    const AsciiGlyphs* asciiGlyphsFor(std::size_t font, const std::string& text);

    ReportFontSet fonts_;
    TextCache<ShapedLine> lines_{2048};
    std::vector<std::unique_ptr<AsciiGlyphs>> asciiGlyphs_; // by font number, learnt when first needed
    PendingGlyphs pending_;
};

// Paints one page with a painter of its own.
void paintPage(QPainter& painter, const Page& page);

} // namespace corlane::report
