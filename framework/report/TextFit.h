#pragma once
// Fitting text into a control's width, measured in the font it prints in.

#include "framework/report/AsciiGlyphs.h"
#include "framework/report/ReportFonts.h"
#include "framework/report/TextCache.h"

#include <QFont>

#include <memory>
#include <string>
#include <vector>

namespace corlane::report {

// The text cut after its last whole character that fits `width` (in the font's units).
std::string fitToWidth(const std::string& text, const QFont& font, double width);

// The text broken into lines no wider than `width`: at line breaks in the text, else between
// words; a word wider than a line is broken between characters.
std::vector<std::string> wrapToWidth(const std::string& text, const QFont& font, double width);

// The distance from one line of text to the next.
double lineHeight(const QFont& font);

// The same answers for the texts of one report, in the fonts its layout names: each font is made
// once, each text's width measured once per font, and the last text wrapped is kept, since a
// band made as tall as its text wraps it once to size the band and once to lay it out.
class TextMeasure {
public:
    const QFont& font(const FontStyle& font) { return fonts_.font(fonts_.numberOf(font)); }
    // The text itself is handed back, cut where it does not fit.
    std::string fitToWidth(std::string text, const FontStyle& font, double width);
    const std::vector<std::string>& wrapToWidth(const std::string& text, const FontStyle& font, double width);
    double lineHeight(const FontStyle& font);

private:
    struct Width {
        double width = 0;
        bool sameText = true; // the text reads back unchanged from Qt's UTF-16
    };
    struct Wrap {
        std::size_t font = 0;
        double width = -1;
        std::string text;
        std::vector<std::string> lines;
    };

    // The font's ASCII glyphs when they are usable and cover the text; nullptr otherwise.
    const AsciiGlyphs* asciiGlyphs(std::size_t font, const std::string& text);
    std::size_t fittingAscii(const AsciiGlyphs& glyphs, const std::string& text, double width);

    ReportFontSet fonts_;
    TextCache<Width> widths_{4096};
    // The texts of printable ASCII a font measures by its metrics before its glyphs are learnt.
    static constexpr int LearntAfter = 16;
    std::vector<std::unique_ptr<AsciiGlyphs>> asciiGlyphs_; // by font number, learnt once needed often
    std::vector<int> measuredByMetrics_;                     // by font number
    std::vector<double> prefixWidths_;
    Wrap lastWrap_;
};

} // namespace corlane::report
