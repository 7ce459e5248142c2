/*
 * Turns a Decimal into the digit characters that pictures print, and collected characters back
 * into a Decimal. The constructor treats the mantissa as a whole number: it drops surplus places,
 * settles zero and sign, then lays whole part and fraction end to end in one buffer. The digit
 * views point into that buffer, so they last only as long as their ValueDigits object.
 */
#include "runtime/PictureDigits.h"

#include "runtime/PictureChars.h"

#include <algorithm>
#include <cstring>

namespace corlane::picture {

namespace {

__extension__ using UInt128 = unsigned __int128;

UInt128 powerOfTen(int exponent)
{
    UInt128 power = 1;
    for (int i = 0; i < exponent; ++i) {
        power *= 10;
    }
    return power;
}

// Writes the decimal digits of a magnitude, most significant first; answers their count.
std::size_t writeDigits(UInt128 magnitude, char* out)
{
    char reversed[48];
    std::size_t count = 0;
    // Runs at least once, so that zero gives "0" instead of no digits.
    do {
        reversed[count++] = static_cast<char>('0' + static_cast<int>(magnitude % 10));
        magnitude /= 10;
    } while (magnitude != 0);
    std::reverse_copy(reversed, reversed + count, out);
    return count;
}

} // namespace

ValueDigits::ValueDigits(const Decimal& value, int places, Cut cut)
{
    const Int128 mantissa = value.mantissa();
    // A mantissa holds at most 31 digits, so negating it cannot overflow.
    UInt128 magnitude = static_cast<UInt128>(mantissa < 0 ? -mantissa : mantissa);
    int scale = value.places();
    if (scale > places) {
        const UInt128 divisor = powerOfTen(scale - places);
        const UInt128 remainder = magnitude % divisor;
        magnitude /= divisor;
        // Rounding the magnitude moves a half away from zero for both signs: -12.345 at two places
        // has magnitude 12345, divisor 10 and remainder 5, so 1234 becomes 1235.
        if (cut == Cut::Round && remainder * 2 >= divisor) {
            ++magnitude;
        }
        scale = places;
    }
    // Both flags must wait for the cut, which can turn a small value into zero.
    zero_ = magnitude == 0;
    negative_ = mantissa < 0 && !zero_;

    char raw[48];
    const std::size_t length = writeDigits(magnitude, raw);
    const auto fractionFromRaw = static_cast<std::size_t>(scale);
    std::size_t end = 0;
    // With no digit left for the whole part, a "0" is supplied: 0.05 has raw "5" and scale 2, so
    // the buffer gets "0", one filler zero and "5", which reads as "0" and "05".
    if (length <= fractionFromRaw) {
        buffer_[end++] = '0';
        integerLength_ = 1;
        fractionStart_ = end;
        std::fill_n(buffer_ + end, fractionFromRaw - length, '0');
        end += fractionFromRaw - length;
        std::memcpy(buffer_ + end, raw, length);
        end += length;
    } else {
        integerLength_ = length - fractionFromRaw;
        std::memcpy(buffer_, raw, length);
        end = length;
        fractionStart_ = integerLength_;
    }
    // Places the value does not carry show as zeros.
    const auto missingPlaces = static_cast<std::size_t>(places - scale);
    std::fill_n(buffer_ + end, missingPlaces, '0');
    end += missingPlaces;
    fractionLength_ = end - fractionStart_;
}

void appendPlainText(std::string& out, const Decimal& value)
{
    const ValueDigits digits(value, value.places(), ValueDigits::Cut::Truncate);
    if (digits.negative()) {
        out += '-';
    }
    out.append(digits.integerDigits());
    if (!digits.fractionDigits().empty()) {
        out += '.';
        out.append(digits.fractionDigits());
    }
}

std::optional<Decimal> decimalFromPlainText(std::string_view text)
{
    // Refuses texts such as "" or "-" before they reach Decimal::parse.
    if (std::none_of(text.begin(), text.end(), isDigit)) {
        return std::nullopt;
    }
    return Decimal::parse(text);
}

} // namespace corlane::picture
