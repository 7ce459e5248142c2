#include "framework/report/PdfContentStream.h"

#include "framework/report/PdfTextEncoding.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>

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

PdfContentStream::PdfContentStream(double pageHeight) : pageHeight_(pageHeight) {
    out_.reserve(1 << 16);
    out_ += "0.072 0 0 -0.072 0 ";
    number(pageHeight_);
    out_ += " cm\n";
}

void PdfContentStream::number(double value) {
    char text[MostNumberChars];
    out_.append(text, static_cast<std::size_t>(numberTo(text, value) - text));
}

// The number as writeNumber() writes it, from the numbers written before where it is among them.
char* PdfContentStream::numberTo(char* at, double value) {
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(value);
    WrittenNumber& kept = written_[static_cast<std::size_t>((bits * 0x9E3779B97F4A7C15ull) >> 58)];
    if (kept.length != 0 && std::bit_cast<std::uint64_t>(kept.value) == bits) {
        return std::copy(kept.text, kept.text + kept.length, at);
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
    out_ += ' ';
    number(((shown >> 8) & 0xFF) / 255.0);
    out_ += ' ';
    number(((shown >> 16) & 0xFF) / 255.0);
    out_ += ' ';
    out_ += operatorName;
    out_ += '\n';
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
        out_ += " w\n";
    }
}

void PdfContentStream::rectangle(double x, double y, double width, double height) {
    endText();
    number(x);
    out_ += ' ';
    number(y);
    out_ += ' ';
    number(width);
    out_ += ' ';
    number(height);
    out_ += " re\n";
}

void PdfContentStream::moveTo(double x, double y) {
    endText();
    number(x);
    out_ += ' ';
    number(y);
    out_ += " m\n";
}

void PdfContentStream::lineTo(double x, double y) {
    number(x);
    out_ += ' ';
    number(y);
    out_ += " l\n";
}

void PdfContentStream::curveTo(double x1, double y1, double x2, double y2, double x3, double y3) {
    for (const double value : {x1, y1, x2, y2, x3, y3}) {
        number(value);
        out_ += ' ';
    }
    out_ += "c\n";
}

void PdfContentStream::closePath() { out_ += "h\n"; }
void PdfContentStream::stroke() { out_ += "S\n"; }
void PdfContentStream::fill() { out_ += "f\n"; }
void PdfContentStream::fillAndStroke() { out_ += "B\n"; }

// The image's unit square drawn over the rectangle, its first row at the top.
void PdfContentStream::image(std::string_view name, double x, double y, double width, double height) {
    endText();
    out_ += "q ";
    number(width);
    out_ += " 0 0 ";
    number(-height);
    out_ += ' ';
    number(x);
    out_ += ' ';
    number(y + height);
    out_ += " cm /";
    out_ += name;
    out_ += " Do Q\n";
}

// Text space is user space turned upright again (user space grows down), so glyphs stand up.
void PdfContentStream::beginGlyphs(std::string_view font, double size, double x, double y) {
    if (!inText_) {
        out_ += "BT\n";
        inText_ = true;
    }
    if (font != font_ || size != fontSize_) {
        font_ = font;
        fontSize_ = size;
        out_ += '/';
        out_ += font;
        out_ += ' ';
        number(size);
        out_ += " Tf\n";
    }
    out_ += "1 0 0 -1 ";
    number(x);
    out_ += ' ';
    number(y);
    out_ += " Tm [<";
    inArray_ = true;
    size_ = size;
    textX_ = x;
}

void PdfContentStream::glyphAt(std::uint16_t glyph, double x, double advance) {
    char text[MostGlyphChars];
    out_.append(text, static_cast<std::size_t>(glyphTo(text, glyph, x, advance) - text));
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

// The glyphs are written into a buffer of room enough for the longest, and join the content at
// once.
void PdfContentStream::glyphRun(std::string_view font, double size, double y, const std::uint16_t* glyphs,
                                const double* places, const double* advances, std::size_t count) {
    if (count == 0) {
        return;
    }
    beginGlyphs(font, size, places[0], y);
    if (run_.size() < count * MostGlyphChars) {
        run_.resize(count * MostGlyphChars);
    }
    char* const first = run_.data();
    char* at = first;
    for (std::size_t i = 0; i < count; ++i) {
        at = glyphTo(at, glyphs[i], places[i], advances[i]);
    }
    out_.append(first, static_cast<std::size_t>(at - first));
    endGlyphs();
}

void PdfContentStream::endGlyphs() {
    if (inArray_) {
        out_ += ">] TJ\n";
        inArray_ = false;
    }
}

void PdfContentStream::endText() {
    endGlyphs();
    if (inText_) {
        out_ += "ET\n";
        inText_ = false;
        font_.clear();
        fontSize_ = 0;
    }
}

std::string PdfContentStream::take() {
    endText();
    std::string content = std::move(out_);
    out_.clear();
    return content;
}

} // namespace corlane::report
