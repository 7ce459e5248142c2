#pragma once
// How texts are spelt inside a PDF file: glyph numbers of a two-byte font encoding as hex
// strings, the map a text reader follows from those glyph numbers back to characters, and the
// format's text strings (document information).

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace corlane::report {

// Appends the glyph number as four hex digits (the glyph's code in a font encoded two bytes to
// the glyph, the code being the glyph number).
void appendGlyphCode(std::string& out, std::uint16_t glyph);
// The same four digits written at `at`; answers the place after them.
inline char* writeGlyphCode(char* at, std::uint16_t glyph) {
    constexpr char digits[] = "0123456789ABCDEF";
    at[0] = digits[(glyph >> 12) & 0xF];
    at[1] = digits[(glyph >> 8) & 0xF];
    at[2] = digits[(glyph >> 4) & 0xF];
    at[3] = digits[glyph & 0xF];
    return at + 4;
}

// A ToUnicode character map: each glyph number to the characters it shows (UTF-32). Glyphs that
// show no character are left out.
std::string toUnicodeMap(const std::map<std::uint16_t, std::u32string>& characters);

// A text string: UTF-16 with its byte order mark, in hex, so no character needs escaping.
std::string pdfTextString(std::string_view utf8);

} // namespace corlane::report
