#pragma once
// Number pictures: @N[texts and sign][fill]width[_][.places or `places][~text~][B].
//
//   "$" or "~text~" before the width: currency or literal text in front of the number;
//   "-"              a leading minus sign, standing where it is written among those texts;
//   "0" before the width digits: zero-filled to the full width, no separators ("N04");
//   "_" before or after the width: no thousands separators ("n_7", "n6_");
//   ".2" two places; "`2" two places after a decimal comma, with periods between thousands;
//   "~text~" after the number: literal text behind it ("n7.2~%~");
//   "B" at the end: zero prints as a blank field.
//
// The width counts every character of the field: texts, sign, separators, point and digits.
// The number is right-justified in it; a value that does not fit fills the field with '#'.
// Decisions where the runtime's pictures leave a choice:
//   - A negative value under a picture without a sign position still prints its minus,
//     directly before the digits: an amount must never lose its sign on a report or a screen.
//     When the extra position does not fit, the field shows '#' like any other overflow.
//   - Values with more places than the picture are rounded half away from zero; "-0.001"
//     at two places shows as "0.00", without a sign.

#include "runtime/Decimal.h"

#include <optional>
#include <string>
#include <string_view>

namespace corlane::picture {

class NumberForm {
public:
    // `body` is the picture after its "n" letter.
    static std::optional<NumberForm> parse(std::string_view body);

    int width() const { return width_; }
    std::string format(const Decimal& value) const;
    // The value of a formatted text: blanks, "$", this picture's texts and thousands
    // separators are skipped; a minus before or after the number, or parentheses around it,
    // make it negative. Answers nullopt when the rest is not a number.
    std::optional<Decimal> read(std::string_view text) const;

private:
    bool skipsLiteralAt(std::string_view text, std::size_t& position) const;

    int width_ = 0;
    int places_ = 0;
    bool zeroFilled_ = false;
    bool blankWhenZero_ = false;
    char grouping_ = ',';     // '\0' when the picture asks for no separators
    char decimalMark_ = '.';
    std::string textBeforeSign_;
    std::string textAfterSign_; // between the sign and the digits
    std::string textAfter_;     // behind the number
    int textChars_ = 0;         // characters of the three texts together
};

} // namespace corlane::picture
