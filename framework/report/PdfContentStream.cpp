#include "framework/report/PdfContentStream.h"

#include "framework/report/PdfTextEncoding.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>

namespace corlane::report {
namespace {

// A glyph is moved to its place when the widths would put it further off than this (in
// thousandths of an inch): the text's run of widths stays on its layout's places, within a
// twentieth of a thousandth of an inch, with few moves written.
constexpr double SmallestMove = 0.05;

// Thousandths beyond this are written through the general conversion; page places are far
// below it.
constexpr double MostWholeThousandths = 1e15;
// The most characters a number is written in.
constexpr std::size_t MostNumberChars = 32;
// The most characters a glyph of a run is written in: a move before it, and its code.
constexpr std::size_t MostGlyphChars = MostNumberChars + 2 + 4;
// The most characters a run is opened in beyond its font's name: the text object begun, the font
// and size set, the text matrix and the array opened.
constexpr std::size_t MostOpeningChars = 3 + 2 + MostNumberChars + 4 + 9 + MostNumberChars + 1 + MostNumberChars + 6;
constexpr std::string_view RunClosing = ">] TJ\n";
// The memory a stream's content starts with.
constexpr std::size_t FirstRoom = 1 << 16;

char* put(char* at, std::string_view text) {
    std::memcpy(at, text.data(), text.size());
    return at + text.size();
}

// The number through the general conversion, for numbers too large for whole thousandths in 64
// bits (and for what is not a number).
char* writeNumberAtLength(char* at, double value) {
    double rounded = std::round(value * 1000.0) / 1000.0;
    if (rounded == 0) {
        rounded = 0; // no "-0"
    }
    char text[MostNumberChars];
    const auto [end, error] = std::to_chars(text, text + sizeof text, rounded, std::chars_format::fixed, 3);
    if (error != std::errc()) {
        *at = '0';
        return at + 1;
    }
    const char* last = end;
    while (last > text && last[-1] == '0') {
        --last;
    }
    if (last > text && last[-1] == '.') {
        --last;
    }
    return std::copy(static_cast<const char*>(text), last, at);
}

// Numbers with at most three decimals, trailing zeros left out: the value rounded to whole
// thousandths (halves away from zero), written from that whole number at `at`; answers the
// place after it.
char* writeNumber(char* at, double value) {
    const double thousandths = std::round(value * 1000.0);
    if (!(std::fabs(thousandths) < MostWholeThousandths)) {
        return writeNumberAtLength(at, value);
    }
    auto whole = static_cast<long long>(thousandths);
    char text[24];
    char* end = text + sizeof text;
    char* first = end;
    const bool negative = whole < 0;
    whole = negative ? -whole : whole;
    int decimals = static_cast<int>(whole % 1000);
    whole /= 1000;
    if (decimals != 0) {
        int digits = 3;
        while (decimals % 10 == 0) {
            decimals /= 10;
            --digits;
        }
        for (int i = 0; i < digits; ++i) {
            *--first = static_cast<char>('0' + decimals % 10);
            decimals /= 10;
        }
        *--first = '.';
    }
    do {
        *--first = static_cast<char>('0' + whole % 10);
        whole /= 10;
    } while (whole != 0);
    if (negative) {
        *--first = '-';
    }
    return std::copy(first, end, at);
}

} // namespace

PdfContentStream::PdfContentStream(double pageHeight) { restart(pageHeight); }

void PdfContentStream::restart(double pageHeight) {
    used_ = 0;
    pageHeight_ = pageHeight;
    fill_ = 0;
    stroke_ = 0;
    lineWidth_ = 1;
    inText_ = false;
    font_.clear();
    fontSize_ = 0;
    inArray_ = false;
    size_ = 0;
    textX_ = 0;
    write("0.072 0 0 -0.072 0 ");
    number(pageHeight_);
    write(" cm\n");
}

// The memory grows by doubling, so a page's content is copied a few times at most as it grows;
// the room beyond the content is never read.
char* PdfContentStream::room(std::size_t count) {
    if (capacity_ - used_ < count) {
        const std::size_t capacity = std::max({capacity_ * 2, used_ + count, FirstRoom});
        std::unique_ptr<char[]> memory = std::make_unique_for_overwrite<char[]>(capacity);
        if (used_ > 0) {
            std::memcpy(memory.get(), memory_.get(), used_);
        }
        memory_ = std::move(memory);
        capacity_ = capacity;
    }
    return memory_.get() + used_;
}

void PdfContentStream::write(std::string_view text) { extend(put(room(text.size()), text)); }

void PdfContentStream::write(char character) {
    *room(1) = character;
    ++used_;
}

void PdfContentStream::number(double value) { extend(numberTo(room(MostNumberChars), value)); }

// The number as writeNumber() writes it, from the numbers written before where it is among them.
char* PdfContentStream::numberTo(char* at, double value) {
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(value);
    WrittenNumber& kept = written_[static_cast<std::size_t>((bits * 0x9E3779B97F4A7C15ull) >> 55)];
    static_assert(sizeof kept.text <= MostNumberChars, "a number's room holds a whole kept text");
    if (kept.length != 0 && std::bit_cast<std::uint64_t>(kept.value) == bits) {
        // The whole kept text is copied, as one move of fixed length: a number's room holds it,
        // and what lies beyond the number's length is written over next.
        std::memcpy(at, kept.text, sizeof kept.text);
        return at + kept.length;
    }
    char* const end = writeNumber(at, value);
    const auto length = static_cast<std::size_t>(end - at);
    if (length <= sizeof kept.text) {
        kept.value = value;
        kept.length = static_cast<std::uint8_t>(length);
        std::copy(at, end, kept.text);
    }
    return end;
}

void PdfContentStream::color(Color color, const char* operatorName) {
    const Color shown = color < 0 ? 0 : color;
    number((shown & 0xFF) / 255.0);
    write(' ');
    number(((shown >> 8) & 0xFF) / 255.0);
    write(' ');
    number(((shown >> 16) & 0xFF) / 255.0);
    write(' ');
    write(operatorName);
    write('\n');
}

void PdfContentStream::fillColor(Color color) {
    const Color shown = color < 0 ? 0 : color;
    if (shown != fill_) {
        fill_ = shown;
        this->color(shown, "rg");
    }
}

void PdfContentStream::strokeColor(Color color) {
    const Color shown = color < 0 ? 0 : color;
    if (shown != stroke_) {
        stroke_ = shown;
        this->color(shown, "RG");
    }
}

void PdfContentStream::lineWidth(double width) {
    endText();
    if (width != lineWidth_) {
        lineWidth_ = width;
        number(width);
        write(" w\n");
    }
}

void PdfContentStream::rectangle(double x, double y, double width, double height) {
    endText();
    number(x);
    write(' ');
    number(y);
    write(' ');
    number(width);
    write(' ');
    number(height);
    write(" re\n");
}

void PdfContentStream::moveTo(double x, double y) {
    endText();
    number(x);
    write(' ');
    number(y);
    write(" m\n");
}

void PdfContentStream::lineTo(double x, double y) {
    number(x);
    write(' ');
    number(y);
    write(" l\n");
}

void PdfContentStream::curveTo(double x1, double y1, double x2, double y2, double x3, double y3) {
    for (const double value : {x1, y1, x2, y2, x3, y3}) {
        number(value);
        write(' ');
    }
    write("c\n");
}

void PdfContentStream::closePath() { write("h\n"); }
void PdfContentStream::stroke() { write("S\n"); }
void PdfContentStream::fill() { write("f\n"); }
void PdfContentStream::fillAndStroke() { write("B\n"); }

// The image's unit square drawn over the rectangle, its first row at the top.
void PdfContentStream::image(std::string_view name, double x, double y, double width, double height) {
    endText();
    write("q ");
    number(width);
    write(" 0 0 ");
    number(-height);
    write(' ');
    number(x);
    write(' ');
    number(y + height);
    write(" cm /");
    write(name);
    write(" Do Q\n");
}

// Text space is user space turned upright again (user space grows down), so glyphs stand up.
char* PdfContentStream::openRunTo(char* at, std::string_view font, double size, double x, double y) {
    if (!inText_) {
        at = put(at, "BT\n");
        inText_ = true;
    }
    if (font != font_ || size != fontSize_) {
        font_ = font;
        fontSize_ = size;
        *at++ = '/';
        at = put(at, font);
        *at++ = ' ';
        at = numberTo(at, size);
        at = put(at, " Tf\n");
    }
    at = put(at, "1 0 0 -1 ");
    at = numberTo(at, x);
    *at++ = ' ';
    at = numberTo(at, y);
    at = put(at, " Tm [<");
    inArray_ = true;
    size_ = size;
    textX_ = x;
    return at;
}

void PdfContentStream::beginGlyphs(std::string_view font, double size, double x, double y) {
    extend(openRunTo(room(MostOpeningChars + font.size()), font, size, x, y));
}

void PdfContentStream::glyphAt(std::uint16_t glyph, double x, double advance) {
    extend(glyphTo(room(MostGlyphChars), glyph, x, advance));
}

// The glyph written at `at`, moved to x first when the widths put it off; answers the place
// after it.
char* PdfContentStream::glyphTo(char* at, std::uint16_t glyph, double x, double advance) {
    if (std::fabs(x - textX_) >= SmallestMove) {
        const double move = (x - textX_) * 1000.0 / size_;
        // A positive number in the array moves the next glyph left.
        const double written = std::round(-move * 100.0) / 100.0;
        *at++ = '>';
        at = numberTo(at, written);
        *at++ = '<';
        textX_ -= written * size_ / 1000.0;
    }
    at = writeGlyphCode(at, glyph);
    textX_ += advance * size_ / 1000.0;
    return at;
}

// The run is opened, its glyphs written and the run closed in room made once for the longest.
std::string_view PdfContentStream::glyphRun(std::string_view font, double size, double y, const std::uint16_t* glyphs,
                                            const double* places, const double* advances, std::size_t count) {
    if (count == 0) {
        return {};
    }
    char* at = room(MostOpeningChars + font.size() + count * MostGlyphChars + RunClosing.size());
    at = openRunTo(at, font, size, places[0], y);
    const char* const first = at;
    for (std::size_t i = 0; i < count; ++i) {
        at = glyphTo(at, glyphs[i], places[i], advances[i]);
    }
    const auto length = static_cast<std::size_t>(at - first);
    at = put(at, RunClosing);
    inArray_ = false;
    extend(at);
    return {memory_.get() + (used_ - RunClosing.size() - length), length};
}

void PdfContentStream::writtenGlyphRun(std::string_view font, double size, double x, double y,
                                       std::string_view glyphs) {
    if (glyphs.empty()) {
        return;
    }
    char* at = room(MostOpeningChars + font.size() + glyphs.size() + RunClosing.size());
    at = openRunTo(at, font, size, x, y);
    at = put(at, glyphs);
    at = put(at, RunClosing);
    inArray_ = false;
    extend(at);
}

void PdfContentStream::endGlyphs() {
    if (inArray_) {
        write(RunClosing);
        inArray_ = false;
    }
}

void PdfContentStream::endText() {
    endGlyphs();
    if (inText_) {
        write("ET\n");
        inText_ = false;
        font_.clear();
        fontSize_ = 0;
    }
}

std::string PdfContentStream::take() {
    endText();
    std::string content(memory_.get(), used_);
    used_ = 0;
    return content;
}

std::string_view PdfContentStream::finish() {
    endText();
    return content();
}

} // namespace corlane::report
