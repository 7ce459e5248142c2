#pragma once
// Paints the pages of a page model. The painter must be set so that one unit is a thousandth of
// an inch from the paper's top left corner; the previewer, the PDF writer and the printer set
// their own scale and all paint the same thing.
//
// A text is shaped into glyphs once per font and kept: a caption on every page, an account or a
// date on line after line is drawn from its glyphs again. Amounts, which seldom repeat, are
// placed from the glyphs of their figures when the font lays figures out one after the other. The glyphs are placed as
// QPainter::drawText places one line of text at the top of its rectangle, so a page looks the
// same either way.

#include "framework/report/PageModel.h"
#include "framework/report/ReportFonts.h"
#include "framework/report/TextCache.h"

#include <QGlyphRun>
#include <QList>
#include <QRawFont>

#include <array>
#include <vector>

class QPainter;

namespace corlane::report {

class PagePainter {
public:
    // The characters of amounts, quantities, dates and times that are placed from their glyphs.
    static constexpr std::size_t FigureCount = 20;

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

    // The glyph of each figure character in one font, its advance at the end of a text and its
    // advance before each other figure character (the font's kerning), learnt from the font's own
    // layout; `usable` only when that layout of a long text of figures came out exactly as these
    // place it (one glyph per character, one run, one baseline).
    struct Figures {
        bool learnt = false;
        bool usable = false;
        QRawFont rawFont;
        std::array<quint32, FigureCount> glyph{};
        std::array<double, FigureCount> advance{};
        std::array<std::array<double, FigureCount>, FigureCount> advanceBefore{};
        double baseline = 0;
    };

    void paintText(QPainter& painter, const TextRun& run);
    const ShapedLine& shaped(std::size_t font, const std::string& text);
    ShapedLine layOut(std::size_t font, const std::string& text) const;
    const Figures& figures(std::size_t font);
    bool placeFigures(std::size_t font, const std::string& text);
    bool learnFigures(std::size_t font, Figures& known) const;
    ShapedLine figuresPlaced(const Figures& known, const std::string& text) const;

    ReportFontSet fonts_;
    TextCache<ShapedLine> lines_{2048};
    std::vector<Figures> figures_; // by font number
    ShapedLine figureLine_;        // the last text placed from its figures
};

// Paints one page with a painter of its own.
void paintPage(QPainter& painter, const Page& page);

} // namespace corlane::report
