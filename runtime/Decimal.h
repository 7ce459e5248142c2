#pragma once
// Exact fixed-point decimal: up to 31 significant digits with up to 15 places after the point,
// the value type of every amount, hour and rate the ledgers store.

#include <compare>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace corlane {

// The mantissa type; __extension__ keeps -Wpedantic quiet about the compiler's 128-bit integer.
__extension__ using Int128 = __int128;

// Thrown when a result needs more than 31 digits; a value is never wrapped or cut silently.
class DecimalOverflow : public std::overflow_error {
public:
    using std::overflow_error::overflow_error;
};

class Decimal {
public:
    static constexpr int MaxDigits = 31;
    static constexpr int MaxPlaces = 15;

    constexpr Decimal() = default;
    // Every 64-bit whole number fits in 31 digits, so these never throw.
    constexpr Decimal(int value) : mantissa_(value) {}       // NOLINT(google-explicit-constructor): whole numbers mix freely
    constexpr Decimal(long value) : mantissa_(value) {}      // NOLINT
    constexpr Decimal(long long value) : mantissa_(value) {} // NOLINT
    constexpr Decimal(unsigned value) : mantissa_(value) {}  // NOLINT
    constexpr Decimal(unsigned long value) : mantissa_(value) {}      // NOLINT
    constexpr Decimal(unsigned long long value) : mantissa_(value) {} // NOLINT

    // The value mantissa / 10^places; throws DecimalOverflow past 31 digits or 15 places.
    static Decimal fromScaled(Int128 mantissa, int places);
    // Plain text: optional sign, digits, optional point and digits ("-1234.5", "+.25", "7.").
    // Surrounding blanks are allowed; anything else answers nullopt. A well-formed number of
    // more than 31 digits or 15 places throws DecimalOverflow (zero places past them are dropped).
    // The value keeps the places written: "1.50" carries two.
    static std::optional<Decimal> parse(std::string_view text);
    // The runtime's conversion of a floating value: rounded half away from zero to `places`
    // (clamped to 0..15), judged on the double's exact binary value: 2.675 is stored just below
    // 2.675 and becomes 2.67. NaN, infinity and values past 31 digits throw DecimalOverflow.
    static Decimal fromDouble(double value, int places = MaxPlaces);

    Int128 mantissa() const { return mantissa_; }
    int places() const { return places_; }

    // "-1234.50": the digits with as many places as the value carries, no separators.
    std::string toString() const;
    // The same with exactly `places` places, rounded half away from zero.
    std::string toString(int places) const;
    // Whole part, cut toward zero (the runtime's INT); throws DecimalOverflow past 64 bits.
    long long toInt() const;
    double toDouble() const;

    bool isZero() const { return mantissa_ == 0; }
    bool isNegative() const { return mantissa_ < 0; }
    int sign() const { return mantissa_ < 0 ? -1 : (mantissa_ > 0 ? 1 : 0); }
    // Number of digits before the point (0 for |x| < 1).
    int integerDigits() const;
    // True when the value fits a field of `digits` digits with `places` places without losing
    // anything (no rounding needed, no integer digit lost).
    bool fits(int digits, int places) const;

    // The runtime's ROUND(x, step): to a multiple of step (0.01, 0.001, 0.0001, 1, 5 ...),
    // half away from zero; the result carries the step's places (ROUND(2.3, 0.01) is 2.30).
    // A zero or negative step returns the value unchanged.
    Decimal round(const Decimal& step) const;
    // Rounded half away from zero to `places` places, clamped to 0..15 (the result carries
    // exactly that many).
    Decimal roundedTo(int places) const;
    // Cut toward zero to `places` places; a value with fewer places is returned as it is.
    Decimal truncatedTo(int places) const;
    Decimal abs() const;

    Decimal operator-() const;
    Decimal& operator+=(const Decimal& other)
    {
        // Values of the same places add without scaling: two magnitudes below 10^31 cannot pass
        // 128 bits, so only the 31-digit limit is checked.
        if (places_ == other.places_) {
            const Int128 sum = mantissa_ + other.mantissa_;
            if (sum < Limit && sum > -Limit) {
                mantissa_ = sum;
                return *this;
            }
        }
        return addScaled(other);
    }
    Decimal& operator-=(const Decimal& other) { return *this += -other; }
    Decimal& operator*=(const Decimal& other);
    Decimal& operator/=(const Decimal& other);
    // Exact, carrying the larger of the two places (trailing zero places are given up only
    // where 31 digits need it); a result that does not fit throws.
    friend Decimal operator+(Decimal a, const Decimal& b) { return a += b; }
    friend Decimal operator-(Decimal a, const Decimal& b) { return a -= b; }
    // Exact when the product has at most 15 places, else rounded half away from zero to 15.
    // A whole part so long that 15 places would pass 31 digits keeps only the places that fit;
    // only a whole part of more than 31 digits throws. Division follows the same rule.
    friend Decimal operator*(Decimal a, const Decimal& b) { return a *= b; }
    // Quotient rounded half away from zero to 15 places (fewer when it is exact sooner);
    // division by zero yields 0, the runtime's answer.
    friend Decimal operator/(Decimal a, const Decimal& b) { return a /= b; }

    // Compares values, not representations: 1.50 == 1.5.
    friend bool operator==(const Decimal& a, const Decimal& b);
    friend std::strong_ordering operator<=>(const Decimal& a, const Decimal& b);

private:
    // 10^31: every magnitude stays below it.
    static constexpr Int128 Limit = Int128(1000000000000000LL) * 1000000000000000LL * 10;

    // operator+= of values of different places, or whose sum needs the 31-digit rule.
    Decimal& addScaled(const Decimal& other);

    // For results already known to fit: no checks.
    struct Unchecked {};
    constexpr Decimal(Int128 mantissa, int places, Unchecked) : mantissa_(mantissa), places_(places) {}

    Int128 mantissa_ = 0;
    int places_ = 0;
};

} // namespace corlane
