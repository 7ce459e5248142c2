#pragma once
// Paints the pages of a page model. The painter must be set so that one unit is a thousandth of
// an inch from the paper's top left corner; the previewer, the PDF writer and the printer set
// their own scale and all paint the same thing.
//
// A text is shaped into glyphs once per font and kept: a caption on every page, an account or a
// date on line after line is drawn from its glyphs again. The glyphs are placed as
// QPainter::drawText places one line of text at the top of its rectangle, so a page looks the
// same either way.

#include "framework/report/PageModel.h"
#include "framework/report/ReportFonts.h"
#include "framework/report/TextCache.h"

#include <QGlyphRun>
#include <QList>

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

    void paintText(QPainter& painter, const TextRun& run);
    const ShapedLine& shaped(std::size_t font, const std::string& text);

    ReportFontSet fonts_;
    TextCache<ShapedLine> lines_{2048};
};

// Paints one page with a painter of its own.
void paintPage(QPainter& painter, const Page& page);

} // namespace corlane::report
