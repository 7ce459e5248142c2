#pragma once
// The digits of a value as a picture shows them, written into a buffer on the stack so that
// formatting allocates nothing but its result.

#include "runtime/Decimal.h"

#include <string>
#include <string_view>

namespace corlane::picture {

class ValueDigits {
public:
    // Pictures never show more places than this; a picture asking for more is refused.
    static constexpr int MaxPlaces = 31;

    enum class Cut { Round, Truncate };

    // |value| with exactly `places` places: rounded half away from zero (the runtime's
    // display rounding) or cut toward zero (the whole part that dates, times and patterns use).
    ValueDigits(const Decimal& value, int places, Cut cut);

    // The whole part without leading zeros ("0" below one).
    std::string_view integerDigits() const { return {buffer_ + integerStart_, integerLength_}; }
    // Exactly `places` digits.
    std::string_view fractionDigits() const { return {buffer_ + fractionStart_, fractionLength_}; }
    // Negative and not shown as zero: -0.001 at two places shows no sign.
    bool negative() const { return negative_; }
    bool isZero() const { return zero_; }

private:
    // 31 digits, one more for a rounding carry, a point's worth of zeros and MaxPlaces places.
    char buffer_[2 * Decimal::MaxDigits + MaxPlaces + 8] = {};
    std::size_t integerStart_ = 0;
    std::size_t integerLength_ = 0;
    std::size_t fractionStart_ = 0;
    std::size_t fractionLength_ = 0;
    bool negative_ = false;
    bool zero_ = true;
};

// The value as plain text with as many places as it carries ("-1234.5"), written without
// the temporary strings of Decimal::toString.
void appendPlainText(std::string& out, const Decimal& value);

// A Decimal from collected characters: an optional '-', digits and at most one '.'.
// Answers nullopt when there is no digit; throws DecimalOverflow past 31 digits or 15 places,
// as Decimal does, so an amount is never cut silently.
std::optional<Decimal> decimalFromPlainText(std::string_view text);

} // namespace corlane::picture
