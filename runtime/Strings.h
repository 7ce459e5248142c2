#pragma once
// The runtime's string functions with fixed-width semantics. Positions are 1-based and, like
// widths, count characters (UTF-8 code points). A blank is the space character; trailing blanks
// never matter to a comparison. Out-of-range arguments never throw: they shorten the answer.

#include <compare>
#include <initializer_list>
#include <string>
#include <string_view>

namespace corlane {

// CLIP: without trailing blanks.
std::string clip(std::string_view text);
// SUB: `length` characters from position `start`. A start before 1 counts as 1 with the length
// reduced by the positions before 1; whatever lies past the end is left out.
std::string sub(std::string_view text, int start, int length);
// INSTRING: the position of `part` in `text`, trying positions start, start + step, ...
// (a step or start below 1 counts as 1); 0 when absent or when `part` is empty.
int instring(std::string_view part, std::string_view text, int step = 1, int start = 1);
// UPPER and LOWER: ASCII and Latin-1 letters (à-þ <-> À-Þ); other characters stay.
std::string upper(std::string_view text);
std::string lower(std::string_view text);
// Whether the texts are equal when ASCII letters are compared without regard to case: names of
// sections, keys, buttons and months, which are plain ASCII.
bool equalIgnoringAsciiCase(std::string_view a, std::string_view b);
// LEFT: leading blanks dropped, then cut or padded with blanks to `width` characters.
std::string left(std::string_view text, int width);
// RIGHT: cut to `width` characters and clipped, then right-justified within `width`.
std::string right(std::string_view text, int width);
// CENTER: blanks trimmed both sides, cut to `width`, centred (an odd blank goes to the right).
std::string center(std::string_view text, int width);
// ALL: `text` repeated to `length` characters; blanks when `text` is empty.
std::string all(std::string_view text, int length);
// NUMERIC: after trimming blanks, an optional sign, digits with at most one point, and at
// least one digit ("-12", "+.5", "3.").
bool isNumeric(std::string_view text);
// INLIST: the 1-based position of the first entry equal to `text` ignoring trailing blanks; 0
// when none is.
int inlist(std::string_view text, std::initializer_list<std::string_view> list);
// The clipped text with its last character's code raised by one: "1042:A" -> "1042:B". An empty
// text stays empty.
std::string nextCharacter(std::string_view text);
// Byte-wise comparison as if the shorter text were padded with blanks ("ab" == "ab  ",
// "ab" < "ab!" but "ab" > "ab\t").
std::strong_ordering comparePadded(std::string_view a, std::string_view b);

} // namespace corlane
