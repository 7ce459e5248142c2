#pragma once
// A page's content as the PDF format's drawing operators, in the report engine's unit: the
// stream opens by setting user space to thousandths of an inch from the paper's top left corner
// (y growing down), as the painter of the other targets is set. Colours are set only when they
// change; texts are placed glyph by glyph at the places the layout gave them.

#include "framework/report/ReportTypes.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace corlane::report {

class PdfContentStream {
public:
    // A page `pageHeight` points high.
    explicit PdfContentStream(double pageHeight);
    // Starts again with the content of a new page `pageHeight` points high, as a new stream would,
    // in the memory of the content before: a writer's pages reuse one stream.
    void restart(double pageHeight);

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
    // `advances[i]`. Answers the run's glyphs as written (the array's content between its
    // opening and closing), valid until the stream is written again.
    std::string_view glyphRun(std::string_view font, double size, double y, const std::uint16_t* glyphs,
                              const double* places, const double* advances, std::size_t count);
    // A run written before in this font and size from the same x, `glyphs` being what glyphRun()
    // answered for it: written again as glyphRun() would write it, without placing its glyphs.
    void writtenGlyphRun(std::string_view font, double size, double x, double y, std::string_view glyphs);

    // The content so far; the stream is left empty.
    std::string take();
    // The content, ended (an open text object closed); valid until the stream is written again.
    std::string_view finish();
    std::string_view content() const { return {memory_.get(), used_}; }

private:
    // Where at least `count` more characters go at the end of the content; extend() ends the
    // content at the place after the last one written there.
    char* room(std::size_t count);
    void extend(const char* end) { used_ = static_cast<std::size_t>(end - memory_.get()); }
    void write(std::string_view text);
    void write(char character);
    void number(double value);
    char* numberTo(char* at, double value);
    char* glyphTo(char* at, std::uint16_t glyph, double x, double advance);
    char* openRunTo(char* at, std::string_view font, double size, double x, double y);
    void color(Color color, const char* operatorName);
    void endText();

    std::unique_ptr<char[]> memory_; // its first used_ characters are the content; the rest is room
    std::size_t capacity_ = 0;
    std::size_t used_ = 0;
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
    // Numbers as last written, by a hash of their value, kept from page to page: a document
    // repeats its columns' places, its lines' baselines and its kerning moves.
    struct WrittenNumber {
        double value = 0;
        std::uint8_t length = 0; // 0: none yet
        char text[23];
    };
    std::array<WrittenNumber, 512> written_{};
};

} // namespace corlane::report
