#pragma once
// A page's content as the PDF format's drawing operators, in the report engine's unit: the
// stream opens by setting user space to thousandths of an inch from the paper's top left corner
// (y growing down), as the painter of the other targets is set. Colours are set only when they
// change; texts are placed glyph by glyph at the places the layout gave them.

#include "framework/report/ReportTypes.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace corlane::report {

class PdfContentStream {
public:
    // A page `pageHeight` points high.
    explicit PdfContentStream(double pageHeight);

    void fillColor(Color color);   // NoColor: black
    void strokeColor(Color color); // NoColor: black
    // Width 0 draws the thinnest line the device can show.
    void lineWidth(double width);

    void rectangle(double x, double y, double width, double height);
    void moveTo(double x, double y);
    void lineTo(double x, double y);
    void curveTo(double x1, double y1, double x2, double y2, double x3, double y3);
    void closePath();
    void stroke();
    void fill();
    void fillAndStroke();

    // Draws image resource `name` over the rectangle.
    void image(std::string_view name, double x, double y, double width, double height);

    // Starts a run of glyphs of font resource `font` at `size` units, the first glyph's origin
    // (on its baseline) at x, y; each following glyph is placed by glyphAt().
    void beginGlyphs(std::string_view font, double size, double x, double y);
    // The next glyph of the run, `advance` its width in thousandths of the size, its origin at x.
    void glyphAt(std::uint16_t glyph, double x, double advance);
    void endGlyphs();
    // A whole run of glyphs on one baseline, written as beginGlyphs(), glyphAt() for each glyph
    // and endGlyphs() write it: glyph i is `glyphs[i]`, its origin at `places[i]`, its advance
    // `advances[i]`.
    void glyphRun(std::string_view font, double size, double y, const std::uint16_t* glyphs, const double* places,
                  const double* advances, std::size_t count);

    // The content so far; the stream is left empty.
    std::string take();
    const std::string& content() const { return out_; }

private:
    void number(double value);
    char* numberTo(char* at, double value);
    char* glyphTo(char* at, std::uint16_t glyph, double x, double advance);
    void color(Color color, const char* operatorName);
    void endText();

    std::string out_;
    double pageHeight_;
    Color fill_ = 0;       // black, the format's starting colour
    Color stroke_ = 0;
    double lineWidth_ = 1;
    bool inText_ = false;
    std::string font_;     // of the open text object
    double fontSize_ = 0;
    bool inArray_ = false;
    double size_ = 0;      // of the run
    double textX_ = 0;     // where the next glyph goes without a move
    std::vector<char> run_; // a run's glyphs as written, before they join the content
    // Numbers as last written, by a hash of their value: a page repeats its columns' places, its
    // lines' baselines and its kerning moves.
    struct WrittenNumber {
        double value = 0;
        std::uint8_t length = 0; // 0: none yet
        char text[23];
    };
    std::array<WrittenNumber, 64> written_{};
};

} // namespace corlane::report
