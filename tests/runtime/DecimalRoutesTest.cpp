// Division, ROUND, rounding to places and addition take short native routes when their operands
// fit 64 or 128 bits. These tests hold every such result against the general route that works
// in 256 bits and strips trailing zeros one digit at a time (copied below as it stood before the
// short routes), over a large table of generated values: mantissa and places must be the same
// bit for bit, and a result that does not fit must throw the same DecimalOverflow.

#include "runtime/Decimal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <array>
#include <bit>
#include <cstdint>
#include <random>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

namespace {

using corlane::Decimal;
using corlane::DecimalOverflow;
using corlane::Int128;

namespace general {

// The compiler's 128-bit integer is an extension; the `__extension__` prefix keeps pedantic builds
// from warning about it.
__extension__ using UInt128 = unsigned __int128;

constexpr std::array<UInt128, 39> makePowersOfTen()
{
    std::array<UInt128, 39> powers{};
    UInt128 power = 1;
    for (auto& entry : powers) {
        entry = power;
        // After the last entry, 10^38, this product wraps past 128 bits. Unsigned wrapping is
        // defined, so it is allowed in constant evaluation, and the wrapped value is never stored.
        power *= 10;
    }
    return powers;
}

constexpr std::array<UInt128, 39> kPowerOfTen = makePowersOfTen();
// The first magnitude that is too large: a mantissa must stay strictly below it.
constexpr UInt128 kLimit = kPowerOfTen[Decimal::MaxDigits];
// Two aligned mantissas of at most 2^125 each add up to at most 2^126, which a signed 128-bit
// integer still holds.
constexpr UInt128 kAlignBound = UInt128(1) << 125;

UInt128 magnitudeOf(Int128 value)
{
    // Negates in unsigned arithmetic, because the most negative Int128 has no positive counterpart
    // and negating it as a signed value would overflow.
    return value < 0 ? UInt128(0) - UInt128(value) : UInt128(value);
}

// The magnitude must fit a signed 128-bit integer. A negative zero cannot arise: zero with the
// negative flag set is plain 0.
Int128 withSign(UInt128 magnitude, bool negative)
{
    return negative ? -Int128(magnitude) : Int128(magnitude);
}

// Outcomes compare the message text too, so the wording here and each caller's `what` have to
// agree with what Decimal throws. Being noreturn lets quotient() end in this call without
// returning a value.
[[noreturn]] void overflow(const char* what)
{
    throw DecimalOverflow(std::string("Decimal overflow: ") + what + " needs more than 31 digits");
}

// The value is high * 2^128 + low.
struct UInt256 {
    UInt128 high = 0;
    UInt128 low = 0;
};

UInt256 widen(UInt128 value)
{
    return {0, value};
}

bool fitsLimit(const UInt256& value)
{
    return value.high == 0 && value.low < kLimit;
}

// Schoolbook multiplication on 64-bit halves: the product is p11 * 2^128 + (p01 + p10) * 2^64 +
// p00. For a = b = 2^64 only p11 is nonzero, and the result is {1, 0}.
UInt256 multiply(UInt128 a, UInt128 b)
{
    const auto a0 = static_cast<std::uint64_t>(a);
    const auto a1 = static_cast<std::uint64_t>(a >> 64);
    const auto b0 = static_cast<std::uint64_t>(b);
    const auto b1 = static_cast<std::uint64_t>(b >> 64);
    if (a1 == 0 && b1 == 0) {
        return {0, UInt128(a0) * b0};
    }
    const UInt128 p00 = UInt128(a0) * b0;
    const UInt128 p01 = UInt128(a0) * b1;
    const UInt128 p10 = UInt128(a1) * b0;
    const UInt128 p11 = UInt128(a1) * b1;
    // Adds three values below 2^64, so the sum cannot overflow. Its lower half becomes the upper
    // half of the low word and whatever lies above carries into the high word.
    const UInt128 middle = (p00 >> 64) + static_cast<std::uint64_t>(p01) + static_cast<std::uint64_t>(p10);
    return {p11 + (p01 >> 64) + (p10 >> 64) + (middle >> 64), (middle << 64) | static_cast<std::uint64_t>(p00)};
}

bool lessThan(const UInt256& a, const UInt256& b)
{
    return a.high != b.high ? a.high < b.high : a.low < b.low;
}

// Needs a >= b, otherwise the result wraps. The borrow carries from the low word: {1, 0} minus {0,
// 1} is {0, 2^128 - 1}.
UInt256 subtract(const UInt256& a, const UInt256& b)
{
    const UInt128 borrow = a.low < b.low ? 1 : 0;
    return {a.high - b.high - borrow, a.low - b.low};
}

UInt256 increment(const UInt256& value)
{
    const UInt128 low = value.low + 1;
    // The low word reads zero after the addition only when it was all ones, and that is when a
    // carry is due.
    return {value.high + (low == 0 ? 1 : 0), low};
}

// Zero has length 0; otherwise the highest set bit is at this length minus one, where divide()
// starts.
int bitLength(const UInt256& value)
{
    auto bits = [](UInt128 part) {
        int length = 0;
        while (part != 0) {
            part >>= 1;
            ++length;
        }
        return length;
    };
    return value.high != 0 ? 128 + bits(value.high) : bits(value.low);
}

bool bitAt(const UInt256& value, int index)
{
    return index >= 128 ? ((value.high >> (index - 128)) & 1) != 0 : ((value.low >> index) & 1) != 0;
}

struct QuotientAndRemainder {
    UInt256 quotient;
    UInt256 remainder;
};

// Binary long division, one dividend bit per step, with the built-in operators used when both
// operands fit 128 bits. The divisor must not be zero.
QuotientAndRemainder divide(const UInt256& dividend, const UInt256& divisor)
{
    if (dividend.high == 0 && divisor.high == 0) {
        return {widen(dividend.low / divisor.low), widen(dividend.low % divisor.low)};
    }
    if (lessThan(dividend, divisor)) {
        return {UInt256{}, dividend};
    }
    UInt256 quotient;
    UInt256 remainder;
    for (int index = bitLength(dividend) - 1; index >= 0; --index) {
        // Shifts the next dividend bit into the remainder. The remainder was below the divisor
        // before, so it is now below twice the divisor and a single subtraction is enough to bring
        // it back.
        remainder = {(remainder.high << 1) | (remainder.low >> 127),
                     (remainder.low << 1) | (bitAt(dividend, index) ? 1 : 0)};
        if (!lessThan(remainder, divisor)) {
            remainder = subtract(remainder, divisor);
            if (index >= 128) {
                quotient.high |= UInt128(1) << (index - 128);
            } else {
                quotient.low |= UInt128(1) << index;
            }
        }
    }
    return {quotient, remainder};
}

UInt256 roundedQuotient(const UInt256& dividend, const UInt256& divisor)
{
    const QuotientAndRemainder division = divide(dividend, divisor);
    // Asks whether twice the remainder reaches the divisor, without doubling it. For 7 / 2 the
    // remainder 1 equals 2 - 1, so 3 becomes 4; for 7 / 3 the remainder 1 is below 3 - 1, so 2
    // stays. Callers pass magnitudes and put the sign back later, so halves go away from zero.
    const bool halfOrMore = !lessThan(division.remainder, subtract(divisor, division.remainder));
    return halfOrMore ? increment(division.quotient) : division.quotient;
}

// The same rounding for operands that fit 128 bits.
UInt128 roundedQuotient(UInt128 dividend, UInt128 divisor)
{
    const UInt128 quotient = dividend / divisor;
    const UInt128 remainder = dividend % divisor;
    return remainder >= divisor - remainder ? quotient + 1 : quotient;
}

constexpr std::array<UInt128, Decimal::MaxPlaces + 1> makeAlignBounds()
{
    std::array<UInt128, Decimal::MaxPlaces + 1> bounds{};
    for (std::size_t places = 0; places < bounds.size(); ++places) {
        // The largest mantissa that can be multiplied by 10^places and still not exceed
        // kAlignBound.
        bounds[places] = kAlignBound / kPowerOfTen[places];
    }
    return bounds;
}

constexpr std::array<UInt128, Decimal::MaxPlaces + 1> kAlignBoundFor = makeAlignBounds();

Int128 alignUp(Int128 mantissa, int byPlaces)
{
    if (byPlaces == 0) {
        return mantissa;
    }
    // Checked before multiplying, so the product below cannot overflow. Raising 10^30 by 8 places
    // would give 10^38, above 2^125 (about 4.25 * 10^37), and is reported as an overflow even
    // though the sum might later have shed trailing zeros.
    if (magnitudeOf(mantissa) > kAlignBoundFor[byPlaces]) {
        overflow("a sum");
    }
    return mantissa * Int128(kPowerOfTen[byPlaces]);
}

// Lowers `places` through the reference when it drops trailing zeros, so the caller must read it
// again afterwards.
Int128 checkedSum(Int128 a, Int128 b, int& places)
{
    Int128 sum = a + b;
    // Zeros are stripped only while the sum is too long: 31 nines plus 1 at 2 places is 10^31 and
    // becomes 10^30 at 1 place. A sum that already fits keeps its places, so 0.50 + 0.50 stays
    // 1.00.
    while (magnitudeOf(sum) >= kLimit && places > 0 && sum % 10 == 0) {
        sum /= 10;
        --places;
    }
    if (magnitudeOf(sum) >= kLimit) {
        overflow("a sum");
    }
    return sum;
}

Decimal made(Int128 mantissa, int places)
{
    return Decimal::fromScaled(mantissa, places);
}

Decimal sum(const Decimal& x, const Decimal& y)
{
    int places = std::max(x.places(), y.places());
    const Int128 total = checkedSum(alignUp(x.mantissa(), places - x.places()),
                                    alignUp(y.mantissa(), places - y.places()), places);
    // Uses `places` as checkedSum left it, which is why the total is computed in a statement of
    // its own.
    return made(total, places);
}

Decimal quotient(const Decimal& x, const Decimal& y)
{
    // Division by zero gives a default Decimal instead of throwing.
    if (y.mantissa() == 0) {
        return Decimal();
    }
    const bool negative = (x.mantissa() < 0) != (y.mantissa() < 0);
    const UInt128 a = magnitudeOf(x.mantissa());
    const UInt128 b = magnitudeOf(y.mantissa());
    auto quotientAt = [&](int target) {
        // The mantissa at `target` places is a * 10^(target + y.places - x.places) / b. A negative
        // exponent moves the power to the divisor, so no digit is lost before the one rounding.
        const int exponent = target + y.places() - x.places();
        const UInt256 dividend = exponent >= 0 ? multiply(a, kPowerOfTen[exponent]) : widen(a);
        const UInt256 divisor = exponent < 0 ? multiply(b, kPowerOfTen[-exponent]) : widen(b);
        return roundedQuotient(dividend, divisor);
    };
    // Takes the largest number of places whose result fits. Each attempt divides the original
    // operands again, so a value is never rounded twice.
    for (int target = Decimal::MaxPlaces; target >= 0; --target) {
        const UInt256 result = quotientAt(target);
        if (!fitsLimit(result)) {
            continue;
        }
        UInt128 magnitude = result.low;
        int places = target;
        // Reduces the result to its shortest form: 1 / 4 gives 250000000000000 at 15 places and
        // ends as 25 at 2 places. A zero quotient runs down to 0 places.
        while (places > 0 && magnitude % 10 == 0) {
            magnitude /= 10;
            --places;
        }
        return made(withSign(magnitude, negative), places);
    }
    overflow("a quotient");
}

Decimal rounded(const Decimal& x, const Decimal& step)
{
    // A zero or negative step means no rounding; x comes back with its own places.
    if (step.mantissa() <= 0) {
        return x;
    }
    const int common = std::max(x.places(), step.places());
    const UInt128 stepMagnitude = magnitudeOf(step.mantissa());
    const UInt256 value = multiply(magnitudeOf(x.mantissa()), kPowerOfTen[common - x.places()]);
    const UInt256 unit = multiply(stepMagnitude, kPowerOfTen[common - step.places()]);
    // How many steps the value holds, with halves rounded up. Rounding 2.675 to 0.05 brings both
    // to 3 places: 2675 / 50 is 53 with remainder 25, exactly half, so 54 steps, and 54 * 5 = 270
    // at 2 places is 2.70.
    const UInt256 count = roundedQuotient(value, unit);
    // A count beyond 128 bits cannot go through multiply(). The step mantissa is at least 1, so
    // the result would be too large anyway; {1, 0} stands for any value that fitsLimit() rejects.
    const UInt256 result = count.high == 0 ? multiply(count.low, stepMagnitude) : UInt256{1, 0};
    if (!fitsLimit(result)) {
        overflow("a rounded value");
    }
    return made(withSign(result.low, x.mantissa() < 0), step.places());
}

Decimal roundedTo(const Decimal& x, int places)
{
    const int target = std::clamp(places, 0, Decimal::MaxPlaces);
    const UInt128 magnitude = magnitudeOf(x.mantissa());
    if (target >= x.places()) {
        // Tests before multiplying whether the added zeros leave room: going from 0 to 2 places, a
        // magnitude of 10^29 or more would need over 31 digits.
        if (magnitude >= kPowerOfTen[Decimal::MaxDigits - (target - x.places())]) {
            overflow("a rounded value");
        }
        return made(x.mantissa() * Int128(kPowerOfTen[target - x.places()]), target);
    }
    // Dropping at least one digit can never make the magnitude larger, so this branch needs no
    // limit check.
    const UInt128 result = roundedQuotient(magnitude, kPowerOfTen[x.places() - target]);
    return made(withSign(result, x.mantissa() < 0), target);
}

std::string magnitudeDigits(UInt128 magnitude)
{
    std::string digits;
    // The do loop runs once even for zero, which must read "0" and not an empty text.
    do {
        digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(magnitude % 10)));
        magnitude /= 10;
    } while (magnitude != 0);
    return digits;
}

std::string text(const Decimal& x)
{
    std::string digits = magnitudeDigits(magnitudeOf(x.mantissa()));
    if (x.places() > 0) {
        // One digit more than the places, so that a digit stands before the point: 5 at 3 places
        // is padded to "0005" and reads "0.005".
        const auto needed = static_cast<std::size_t>(x.places()) + 1;
        if (digits.size() < needed) {
            digits.insert(0, needed - digits.size(), '0');
        }
        digits.insert(digits.size() - static_cast<std::size_t>(x.places()), 1, '.');
    }
    return x.mantissa() < 0 ? "-" + digits : digits;
}

Decimal fromDouble(double value, int places)
{
    const int target = std::clamp(places, 0, Decimal::MaxPlaces);
    // NaN and infinities are refused here. Below 1e32 there are at most 32 whole digits, so with
    // sign, point and 50 decimals the text fits the buffer.
    if (!std::isfinite(value) || std::fabs(value) >= 1e32) {
        overflow("a floating value");
    }
    char buffer[128];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 50);
    if (error != std::errc()) {
        overflow("a floating value");
    }
    const char* cursor = buffer;
    const bool negative = *cursor == '-';
    if (negative) {
        ++cursor;
    }
    UInt128 magnitude = 0;
    for (; cursor != end && *cursor != '.'; ++cursor) {
        magnitude = magnitude * 10 + static_cast<UInt128>(*cursor - '0');
    }
    // Steps over the point, which is present because 50 decimals are requested.
    ++cursor;
    for (int place = 0; place < target; ++place, ++cursor) {
        magnitude = magnitude * 10 + static_cast<UInt128>(*cursor - '0');
    }
    // The first digit left out decides alone, since 5 or more there means at least a half. The
    // double nearest 2.675 is written 2.67499..., so at 2 places the next digit is 4 and the
    // result is 2.67.
    if (*cursor >= '5') {
        ++magnitude;
    }
    if (magnitude >= kLimit) {
        overflow("a floating value");
    }
    return made(withSign(magnitude, negative), target);
}

} // namespace general

// What an operation gave: the exact representation, or the overflow's message.
struct Outcome {
    bool overflowed = false;
    // The value's text, or the exception's message when `overflowed` is set.
    std::string text;
    Int128 mantissa = 0;
    int places = 0;

    // Compares mantissa and places as well as the text, so equal numbers in different
    // representations, such as 1.5 and 1.50, count as a mismatch.
    friend bool operator==(const Outcome&, const Outcome&) = default;
};

// Turns an overflow into a value that can be compared like any result. Any other exception passes
// through and fails the test.
template <typename Operation>
Outcome outcomeOf(Operation operation)
{
    try {
        const Decimal result = operation();
        return {false, result.toString(), result.mantissa(), result.places()};
    } catch (const DecimalOverflow& error) {
        return {true, error.what(), 0, 0};
    }
}

std::string describe(const Outcome& outcome)
{
    if (outcome.overflowed) {
        return "overflow \"" + outcome.text + "\"";
    }
    return outcome.text + " (" + std::to_string(outcome.places) + " places)";
}

Decimal scaled(general::UInt128 magnitude, int places, bool negative)
{
    return Decimal::fromScaled(general::withSign(magnitude, negative), places);
}

// Signs, zero, powers of ten, halves, 31 digits, 15 places, many trailing zeros, and random
// mantissas of every length at every number of places.
std::vector<Decimal> generatedValues()
{
    using general::kPowerOfTen;
    using general::UInt128;
    std::vector<Decimal> values;
    const UInt128 nines = kPowerOfTen[31] - 1;
    for (const bool negative : {false, true}) {
        for (const int places : {0, 1, 2, 4, 7, 13, 14, 15}) {
            // The limits matter most here: 2^64 - 1 and 2^64 lie on either side of the 64-bit
            // boundary, and 31 nines is the largest mantissa allowed.
            for (const UInt128 magnitude : {UInt128(0), UInt128(1), UInt128(5), UInt128(25), UInt128(125),
                                            UInt128(3), UInt128(7), UInt128(15), kPowerOfTen[9], kPowerOfTen[20],
                                            5 * kPowerOfTen[29], nines, nines - 4, kPowerOfTen[30],
                                            (UInt128(1) << 64) - 1, UInt128(1) << 64, kPowerOfTen[19] * 184}) {
                values.push_back(scaled(magnitude, places, negative));
            }
        }
    }
    // A fixed seed gives the same table on every run, so a failure can be repeated. Adding or
    // moving a call to random() changes all values after it.
    std::mt19937_64 random(20261218);
    for (int index = 0; index < 420; ++index) {
        // From 0 to 31 digits; no digits leaves the value zero.
        const int digits = static_cast<int>(random() % 32);
        UInt128 magnitude = 0;
        for (int digit = 0; digit < digits; ++digit) {
            magnitude = magnitude * 10 + random() % 10;
        }
        // A quarter keep many trailing zeros, as money and hours scaled to 15 places do.
        if (index % 4 == 0 && digits > 0) {
            const int zeros = static_cast<int>(random() % static_cast<unsigned>(digits));
            // Clears the last `zeros` digits: 123456 with 3 zeros becomes 123000.
            magnitude = magnitude / kPowerOfTen[zeros] * kPowerOfTen[zeros];
        }
        const int places = static_cast<int>(random() % (Decimal::MaxPlaces + 1));
        values.push_back(scaled(magnitude, places, random() % 2 == 1));
    }
    return values;
}

std::vector<Decimal> generatedSteps()
{
    std::vector<Decimal> steps;
    // Every text must parse, because the result is dereferenced unchecked. The steps 0 and -0.01
    // reach the branch that returns the value unchanged.
    for (const char* text : {"0.01", "0.05", "0.001", "0.0001", "1", "5", "0.25", "0.5", "10", "100",
                             "0.000000000000001", "0.000000000000007", "3", "0.3", "12345678901.5",
                             "9999999999999999999999999999999", "1000000000000000", "0", "-0.01", "18446744073709551616"}) {
        steps.push_back(*Decimal::parse(text));
    }
    return steps;
}

// Exact halves of each step: the rounding must go away from zero on both sides.
std::vector<Decimal> halvesOf(const std::vector<Decimal>& steps)
{
    std::vector<Decimal> halves;
    for (const Decimal& step : steps) {
        // Half a step needs one more place than the step itself, so a step already at MaxPlaces
        // has no exact half, and zero or negative steps do not round at all.
        if (step.mantissa() <= 0 || step.places() >= Decimal::MaxPlaces) {
            continue;
        }
        for (const Int128 multiple : {Int128(0), Int128(1), Int128(2), Int128(7), Int128(123456789)}) {
            const Int128 mantissa = step.mantissa() * (2 * multiple + 1) * 5;
            if (general::magnitudeOf(mantissa) < general::kLimit) {
                // An odd multiple of half a step: step 0.05 with multiple 1 gives 5 * 3 * 5 = 75
                // at 3 places, 0.075, which is one and a half steps.
                halves.push_back(Decimal::fromScaled(mantissa, step.places() + 1));
                halves.push_back(Decimal::fromScaled(-mantissa, step.places() + 1));
            }
        }
    }
    return halves;
}

// Runs both routes on every pair of left and right. Passing the same list twice therefore covers
// both operand orders.
template <typename Short, typename General>
void expectSameOutcomes(const char* what, const std::vector<Decimal>& left, const std::vector<Decimal>& right,
                        Short shortRoute, General generalRoute)
{
    int mismatches = 0;
    for (const Decimal& x : left) {
        for (const Decimal& y : right) {
            const Outcome expected = outcomeOf([&] { return generalRoute(x, y); });
            const Outcome actual = outcomeOf([&] { return shortRoute(x, y); });
            // The counter rises only on a mismatch. The first 20 are printed, the rest are just
            // counted, and the check after the loops reports the total.
            if (actual != expected && ++mismatches <= 20) {
                ADD_FAILURE() << x.toString() << ' ' << what << ' ' << y.toString() << ": got " << describe(actual)
                              << ", the general route gives " << describe(expected);
            }
        }
    }
    EXPECT_EQ(mismatches, 0) << what;
}

TEST(DecimalRoutesTest, QuotientsMatchTheGeneralRouteBitForBit)
{
    std::vector<Decimal> values = generatedValues();
    // Quotients that land exactly on a half at 15 places: (2n + 1) * 10^-15 / 2.
    for (const Int128 odd : {Int128(1), Int128(3), Int128(999), Int128(123456789012345)}) {
        values.push_back(Decimal::fromScaled(odd, 15));
        values.push_back(Decimal::fromScaled(-odd, 15));
    }
    // These divisors turn the odd mantissas above into exact halves: 10^-15 / 2 leaves remainder 1
    // of 2 and rounds up to 10^-15.
    values.push_back(Decimal(2));
    values.push_back(Decimal(-2));
    // x is taken by value because the compound operator changes it.
    expectSameOutcomes("/", values, values, [](Decimal x, const Decimal& y) { return x /= y; },
                       general::quotient);
}

TEST(DecimalRoutesTest, RoundedValuesMatchTheGeneralRouteBitForBit)
{
    const std::vector<Decimal> steps = generatedSteps();
    std::vector<Decimal> values = generatedValues();
    const std::vector<Decimal> halves = halvesOf(steps);
    values.insert(values.end(), halves.begin(), halves.end());
    expectSameOutcomes("rounded to a step of", values, steps,
                       [](const Decimal& x, const Decimal& step) { return x.round(step); }, general::rounded);
    // The values themselves as steps reach the wide operands the short route leaves alone.
    expectSameOutcomes("rounded to a step of", values, generatedValues(),
                       [](const Decimal& x, const Decimal& step) { return x.round(step); }, general::rounded);

    std::vector<Decimal> placeCounts;
    // Goes one past the range at each end, where the general route clamps to 0 and MaxPlaces. The
    // counts are wrapped as Decimals so that the pairwise comparison can be reused.
    for (int places = -1; places <= Decimal::MaxPlaces + 1; ++places) {
        placeCounts.push_back(Decimal(places));
    }
    expectSameOutcomes("rounded to places", values, placeCounts,
                       [](const Decimal& x, const Decimal& places) { return x.roundedTo(static_cast<int>(places.toInt())); },
                       [](const Decimal& x, const Decimal& places) {
                           return general::roundedTo(x, static_cast<int>(places.toInt()));
                       });
}

TEST(DecimalRoutesTest, SumsAndDifferencesMatchTheGeneralRouteBitForBit)
{
    const std::vector<Decimal> values = generatedValues();
    expectSameOutcomes("+", values, values, [](Decimal x, const Decimal& y) { return x += y; }, general::sum);
    // The reference for a difference is the sum with the negated operand, so both signs go through
    // the same alignment and overflow rules.
    expectSameOutcomes("-", values, values, [](Decimal x, const Decimal& y) { return x -= y; },
                       [](const Decimal& x, const Decimal& y) { return general::sum(x, -y); });
}

// The plain text is written in 64-bit parts; it must read digit for digit as the text written one
// digit at a time, at every length and number of places, and give the same double.
TEST(DecimalRoutesTest, TextsAndDoublesMatchTheDigitByDigitRoute)
{
    std::vector<Decimal> values = generatedValues();
    for (int places = 0; places <= Decimal::MaxPlaces; ++places) {
        // 10^19 is the largest power of ten that fits 64 bits; it is tried with both neighbours,
        // whose long runs of zeros or nines would show a lost or misplaced digit.
        for (const char* digits : {"1", "10000000000000000000", "9999999999999999999", "10000000000000000001",
                                   "1234567890123456789012345678901"}) {
            const std::string text = digits;
            // Keeps only places that the digits can fill, so "1" is used at 0 and 1 places.
            if (text.size() >= static_cast<std::size_t>(places)) {
                values.push_back(Decimal::fromScaled(Decimal::parse(text)->mantissa(), places));
                values.push_back(Decimal::fromScaled(-Decimal::parse(text)->mantissa(), places));
            }
        }
    }
    int mismatches = 0;
    for (const Decimal& value : values) {
        const std::string expected = general::text(value);
        double expectedDouble = 0;
        std::from_chars(expected.data(), expected.data() + expected.size(), expectedDouble);
        const bool same = value.toString() == expected && value.toDouble() == expectedDouble;
        if (!same && ++mismatches <= 20) {
            ADD_FAILURE() << "mantissa with " << value.places() << " places: got " << value.toString()
                          << ", the digit-by-digit route gives " << expected;
        }
        for (int places = 0; places <= Decimal::MaxPlaces; ++places) {
            // Extra places are added to the text alone: 12.5 at 3 places is "12.500", and 12 at 2
            // places first needs its point. A 31-digit whole number can thus show decimals that
            // its mantissa would have no room for.
            const std::string padded = expected + (value.places() == 0 && places > 0 ? "." : "") +
                                       std::string(static_cast<std::size_t>(std::max(places - value.places(), 0)), '0');
            // With fewer places than the value has, the text must be that of the rounded value, so
            // 2.675 at 2 places reads "2.68".
            const std::string wanted = places < value.places() ? general::text(general::roundedTo(value, places)) : padded;
            if (value.toString(places) != wanted && ++mismatches <= 20) {
                ADD_FAILURE() << expected << " at " << places << " places: got " << value.toString(places) << ", expected "
                              << wanted;
            }
        }
    }
    EXPECT_EQ(mismatches, 0);
}

// Doubles are mostly converted from their bits; the result must be the one the fifty written
// places give, at every number of places: decimal fractions that binary cannot hold (2.675 lies
// just below), exact halves (0.125), whole numbers around 2^53, values near 10^-18 where the bits
// stop being used, 31 and 32 digits, signs, zeros and random bit patterns.
TEST(DecimalRoutesTest, DoublesMatchTheWrittenRoute)
{
    std::vector<double> doubles = {0.0, -0.0, 2.675, -2.675, 0.125, -0.125, 1.005, 0.5, 1.5, 2.5, 0.05, 0.15,
                                   0.0765, 12.34, 99999.995, 1e15 + 0.5, 9007199254740992.0, 9007199254740993.0,
                                   9007199254740991.0, 4503599627370495.5, 1e31, 9.999999999999999e30, 1e32,
                                   -1e32, 3e31, 1e-15, 5e-16, 4.9999999999999996e-16, 1e-18, 1e-19, 5e-324,
                                   2.2250738585072014e-308, 0.1, 0.2, 0.3, 1.0 / 3.0, 2.0 / 3.0};
    // From about 10^-36, which rounds to zero at every number of places, to above 10^33, which
    // must overflow.
    for (int exponent = -120; exponent <= 110; ++exponent) {
        // Includes the largest double below 2, whose fraction bits are all ones.
        for (const double significand : {1.0, 1.5, 1.9999999999999998, 1.3333333333333333}) {
            doubles.push_back(std::ldexp(significand, exponent));
            doubles.push_back(-std::ldexp(significand, exponent));
        }
    }
    std::mt19937_64 random(1812);
    for (int index = 0; index < 3000; ++index) {
        // Amounts, hours and rates as they are typed: a few digits at a few places.
        const auto whole = static_cast<long long>(random() % 10000000);
        const int places = static_cast<int>(random() % 7);
        // Appends one to seven decimals, fewer when the random number is shorter.
        const std::string text = std::to_string(whole) + "." + std::to_string(random() % 10000000).substr(0, static_cast<std::size_t>(places) + 1);
        double typed = 0;
        // Gives the double nearest to the typed text, as reading an entered amount would.
        std::from_chars(text.data(), text.data() + text.size(), typed);
        doubles.push_back(random() % 2 == 0 ? typed : -typed);
        // Any bit pattern with an exponent from about 10^-25 to 10^33.
        const std::uint64_t bits = (random() & ((std::uint64_t(1) << 52) - 1)) | (std::uint64_t(940 + random() % 170) << 52) |
                                   (random() % 2 == 0 ? 0 : std::uint64_t(1) << 63);
        doubles.push_back(std::bit_cast<double>(bits));
    }
    int mismatches = 0;
    for (const double value : doubles) {
        for (int places = -1; places <= Decimal::MaxPlaces + 1; ++places) {
            const Outcome expected = outcomeOf([&] { return general::fromDouble(value, places); });
            const Outcome actual = outcomeOf([&] { return Decimal::fromDouble(value, places); });
            if (actual != expected && ++mismatches <= 20) {
                char written[64];
                // The shortest text that reads back as the same double, so a reported failure can
                // be reproduced from the message.
                const auto end = std::to_chars(written, written + sizeof written, value).ptr;
                ADD_FAILURE() << std::string(written, end) << " at " << places << " places: got " << describe(actual)
                              << ", the written route gives " << describe(expected);
            }
        }
    }
    EXPECT_EQ(mismatches, 0);
}

} // namespace
