/*
 * Parses a pattern picture into a bare layout and merges digits into it. Both format overloads
 * reduce their input to digits without leading zeros, with "0" for nothing, and hand them to
 * layOut, which relies on that form to recognize zero. digitsOf goes the other way and picks the
 * digits out of a laid-out text.
 */
#include "runtime/PicturePattern.h"

#include "runtime/PictureChars.h"
#include "runtime/PictureDigits.h"
#include "runtime/Utf8.h"

#include <algorithm>

namespace corlane::picture {

namespace {

bool isDigitPosition(char c)
{
    return c == '#' || c == '<';
}

} // namespace

std::optional<PatternForm> PatternForm::parse(std::string_view picture)
{
    PatternForm form;
    if (!picture.empty() && isDigitPosition(picture.front())) {
        form.layout_ = picture;
        form.blankWhenZero_ = true;
    } else {
        // The "B" must come off first so that the closing P is the last character for the next
        // test.
        if (picture.size() >= 2 && sameLetter(picture.back(), 'b') && sameLetter(picture[picture.size() - 2], 'p')) {
            form.blankWhenZero_ = true;
            picture.remove_suffix(1);
        }
        // The layout runs to the last P, so a P inside it ("pPage: <<<#p") stays literal.
        if (picture.size() < 2 || !sameLetter(picture.front(), 'p') || !sameLetter(picture.back(), 'p')) {
            return std::nullopt;
        }
        form.layout_ = picture.substr(1, picture.size() - 2);
    }
    form.digitPositions_ = static_cast<std::size_t>(std::count_if(form.layout_.begin(), form.layout_.end(), isDigitPosition));
    form.width_ = characterCount(form.layout_);
    // A layout without digit positions could not show a value, so it is refused.
    if (form.digitPositions_ == 0 || form.width_ > MaxWidth) {
        return std::nullopt;
    }
    return form;
}

std::string PatternForm::format(const Decimal& value) const
{
    if (value.isNegative() && value.integerDigits() > 0) {
        return filledField(width_, '#');
    }
    // Cuts instead of rounding: 59.9 is laid out as 59.
    const ValueDigits digits(value, 0, ValueDigits::Cut::Truncate);
    return layOut(digits.integerDigits());
}

std::string PatternForm::format(std::string_view text) const
{
    std::string digits;
    digits.reserve(text.size());
    for (const char c : text) {
        // Leading zeros are dropped so that "0123" and "123" lay out alike.
        if (isDigit(c) && !(digits.empty() && c == '0')) {
            digits += c;
        }
    }
    return layOut(digits.empty() ? std::string_view("0") : std::string_view(digits));
}

std::string PatternForm::layOut(std::string_view digits) const
{
    if (blankWhenZero_ && digits == "0") {
        return filledField(width_, ' ');
    }
    if (digits.size() > digitPositions_) {
        return filledField(width_, '#');
    }
    std::string field;
    field.reserve(layout_.size());
    // The overflow test above keeps this unsigned subtraction from wrapping.
    const std::size_t leadingZeros = digitPositions_ - digits.size();
    std::size_t position = 0; // digit positions used so far
    bool significant = false; // a digit has been shown
    for (const char c : layout_) {
        if (!isDigitPosition(c)) {
            field += c;
            continue;
        }
        // Digits are aligned to the right: 5 in "<#:<#" has 4 positions and 3 leading zeros. The
        // first "<" turns blank, the "#" shows 0 and makes the rest significant, so the second "<"
        // prints its zero: " 0:05".
        const char digit = position < leadingZeros ? '0' : digits[position - leadingZeros];
        ++position;
        if (c == '<' && !significant && digit == '0') {
            field += ' ';
            continue;
        }
        significant = true;
        field += digit;
    }
    return field;
}

std::string PatternForm::digitsOf(std::string_view text) const
{
    std::string digits;
    digits.reserve(digitPositions_);
    // Equal byte length is taken as the layout's shape. Going by position keeps digits of the
    // literal text out: with "Page 2: <#", the text "Page 2:  7" gives "7" and not "27".
    if (text.size() == layout_.size()) {
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (isDigitPosition(layout_[i]) && isDigit(text[i])) {
                digits += text[i];
            }
        }
        return digits;
    }
    for (const char c : text) {
        if (isDigit(c)) {
            digits += c;
        }
    }
    return digits;
}

} // namespace corlane::picture
