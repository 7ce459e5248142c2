#pragma once
// Character-level helpers shared by the picture forms. Widths count characters (UTF-8 code
// points, see Utf8.h), not bytes, so a euro sign in a currency text takes one position.

#include <string>
#include <string_view>

namespace corlane::picture {

// Pictures wider than this are refused: no screen or report field comes near it, and a
// mistyped width must not make the formatter fill megabytes with blanks.
inline constexpr int MaxWidth = 65535;

// A field of `width` copies of one character: blanks for "blank when zero", '#' for a value
// that does not fit.
std::string filledField(int width, char filler);
// The text cut to `width` characters and padded with blanks on the right.
std::string leftAligned(std::string_view text, int width);
bool isDigit(char c);
// Empty or nothing but blanks.
bool isBlank(std::string_view text);
// Compares ASCII letters without regard to case (picture letters may be typed in either case).
bool sameLetter(char c, char lowerLetter);

// Reads the whole number made of the digits at the start of `text` and removes them from it.
// Answers -1 when the text does not start with a digit or the number passes MaxWidth.
int takeNumber(std::string_view& text);

} // namespace corlane::picture
