#pragma once
// A decimal variable or field declared with its digits and places, DECIMAL(11,2) for one:
// every value stored is rounded half away from zero to its places, and a value whose whole part
// needs more digits than the declaration leaves throws DecimalOverflow instead of losing digits.
// Arithmetic is done in Decimal, to which it converts by itself:
//     FixedDecimal<11, 2> total;
//     total = Decimal(total) + amount;

#include "runtime/Decimal.h"

#include <compare>
#include <string>

namespace corlane {

template <int Digits, int Places>
class FixedDecimal {
    static_assert(Places >= 0 && Places <= Decimal::MaxPlaces, "places out of range");
    static_assert(Digits >= Places && Digits <= Decimal::MaxDigits, "digits out of range");

public:
    static constexpr int digits = Digits;
    static constexpr int places = Places;

    FixedDecimal() = default; // zero
    FixedDecimal(const Decimal& value) : value_(fitted(value)) {} // NOLINT: stores like assignment

    FixedDecimal& operator=(const Decimal& value) {
        value_ = fitted(value);
        return *this;
    }

    const Decimal& value() const { return value_; }
    operator Decimal() const { return value_; } // NOLINT(google-explicit-constructor)

    friend bool operator==(const FixedDecimal& a, const Decimal& b) { return a.value_ == b; }
    friend std::strong_ordering operator<=>(const FixedDecimal& a, const Decimal& b) {
        return a.value_ <=> b;
    }

private:
    static Decimal fitted(const Decimal& value) {
        Decimal rounded = value.roundedTo(Places);
        if (rounded.integerDigits() > Digits - Places) {
            throw DecimalOverflow(value.toString() + " does not fit DECIMAL(" +
                                  std::to_string(Digits) + "," + std::to_string(Places) + ")");
        }
        return rounded;
    }

    Decimal value_ = Decimal(0).roundedTo(Places);
};

} // namespace corlane
