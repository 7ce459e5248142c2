#pragma once
// Pattern pictures: @P layout P[B]. In the layout "#" is a digit, "<" a digit that shows as a
// blank while it is a leading zero, and every other character stands as written:
// "P###-##-####P" 123456789 -> "123-45-6789", "pPage: <<<#p" 7 -> "Page:    7".
// The digits of the value's whole part fill the digit positions from the right.
//
// Decisions where the runtime's pictures leave a choice:
//   - A layout written without the P marks ("##:##") is a pattern too, and prints zero as a
//     blank field: the screens that use it show a running time that way.
//   - A value with more digits than the layout holds, or a negative value, fills the field
//     with '#': cutting digits or dropping the sign would show a different number.

#include "runtime/Decimal.h"

#include <optional>
#include <string>
#include <string_view>

namespace corlane::picture {

class PatternForm {
public:
    // `picture` is the whole picture without "@": "P###-##-####P", "pPage: <<<#p", "##:##".
    static std::optional<PatternForm> parse(std::string_view picture);

    int width() const { return width_; }
    std::string format(const Decimal& value) const;
    // Text takes its digits in order; other characters are ignored ("123-45-6789").
    std::string format(std::string_view text) const;
    // The digits of a formatted text: those standing at digit positions when the text has the
    // layout's shape, else every digit of the text ("123-45-6789" -> "123456789").
    std::string digitsOf(std::string_view text) const;

private:
    // Lays out digits that have no leading zeros and fit the layout's digit positions.
    std::string layOut(std::string_view digits) const;

    std::string layout_;
    int width_ = 0;
    std::size_t digitPositions_ = 0;
    bool blankWhenZero_ = false;
};

} // namespace corlane::picture
