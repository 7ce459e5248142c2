#include "runtime/Decimal.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <system_error>

namespace corlane {
namespace {

__extension__ using UInt128 = unsigned __int128;

constexpr std::array<UInt128, 39> makePowersOfTen()
{
    std::array<UInt128, 39> powers{};
    UInt128 power = 1;
    for (auto& entry : powers) {
        entry = power;
        power *= 10; // the step past 10^38 wraps, but that value is never stored
    }
    return powers;
}

constexpr std::array<UInt128, 39> kPowerOfTen = makePowersOfTen();

// Magnitudes stay below 10^31: at most 31 digits.
constexpr UInt128 kLimit = kPowerOfTen[Decimal::MaxDigits];

// An operand scaled for addition may grow up to this bound: the sum of it and a value below
// 10^31 (about 2^103) still fits a signed 128-bit integer, and anything above it cannot come
// back under 10^31.
constexpr UInt128 kAlignBound = UInt128(1) << 125;

UInt128 magnitudeOf(Int128 value)
{
    return value < 0 ? UInt128(0) - UInt128(value) : UInt128(value);
}

Int128 withSign(UInt128 magnitude, bool negative)
{
    return negative ? -Int128(magnitude) : Int128(magnitude);
}

[[noreturn]] void overflow(const char* what)
{
    throw DecimalOverflow(std::string("Decimal overflow: ") + what + " needs more than 31 digits");
}

int decimalDigits(UInt128 value)
{
    int digits = 0;
    while (digits < static_cast<int>(kPowerOfTen.size()) && value >= kPowerOfTen[digits]) {
        ++digits;
    }
    return digits;
}

// Products of two 31-digit mantissas and quotients scaled by up to 10^30 need 256 bits while
// they are rounded back to 31 digits.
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
    const UInt128 middle = (p00 >> 64) + static_cast<std::uint64_t>(p01) + static_cast<std::uint64_t>(p10);
    return {p11 + (p01 >> 64) + (p10 >> 64) + (middle >> 64),
            (middle << 64) | static_cast<std::uint64_t>(p00)};
}

bool lessThan(const UInt256& a, const UInt256& b)
{
    return a.high != b.high ? a.high < b.high : a.low < b.low;
}

UInt256 subtract(const UInt256& a, const UInt256& b)
{
    const UInt128 borrow = a.low < b.low ? 1 : 0;
    return {a.high - b.high - borrow, a.low - b.low};
}

UInt256 increment(const UInt256& value)
{
    const UInt128 low = value.low + 1;
    return {value.high + (low == 0 ? 1 : 0), low};
}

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

// Native division when both fit 128 bits; otherwise schoolbook binary division, which only
// the rare very wide operands reach.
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

// dividend / divisor rounded half up; applied to magnitudes this is half away from zero.
UInt256 roundedQuotient(const UInt256& dividend, const UInt256& divisor)
{
    const QuotientAndRemainder division = divide(dividend, divisor);
    const bool halfOrMore = !lessThan(division.remainder, subtract(divisor, division.remainder));
    return halfOrMore ? increment(division.quotient) : division.quotient;
}

constexpr UInt128 kWord = UInt128(1) << 64;

// One division giving both parts; when both fit 64 bits the processor divides them directly
// instead of the 128-bit library routine.
struct Quotient128 {
    UInt128 quotient;
    UInt128 remainder;
};

Quotient128 divideNarrow(UInt128 dividend, UInt128 divisor)
{
    if (dividend < kWord && divisor < kWord) {
        const auto narrowDividend = static_cast<std::uint64_t>(dividend);
        const auto narrowDivisor = static_cast<std::uint64_t>(divisor);
        return {narrowDividend / narrowDivisor, narrowDividend % narrowDivisor};
    }
    const UInt128 quotient = dividend / divisor;
    return {quotient, dividend - quotient * divisor};
}

UInt128 roundedQuotient(UInt128 dividend, UInt128 divisor)
{
    const Quotient128 division = divideNarrow(dividend, divisor);
    return division.remainder >= divisor - division.remainder ? division.quotient + 1 : division.quotient;
}

constexpr std::array<UInt128, 39> makeScalingBounds()
{
    std::array<UInt128, 39> bounds{};
    for (std::size_t exponent = 0; exponent < bounds.size(); ++exponent) {
        bounds[exponent] = ~UInt128(0) / kPowerOfTen[exponent];
    }
    return bounds;
}

// The largest magnitude that times 10^exponent still fits 128 bits.
constexpr std::array<UInt128, 39> kScalingBound = makeScalingBounds();

// 2^64 leaves 1 when divided by 5, so a 128-bit number and the sum of its two halves leave the
// same remainder; ten divides it when that remainder and the lowest bit are both zero.
bool endsInZero(UInt128 value)
{
    const auto low = static_cast<std::uint64_t>(value);
    const auto high = static_cast<std::uint64_t>(value >> 64);
    return (low & 1) == 0 && (low % 5 + high % 5) % 5 == 0;
}

// Gives up the trailing zero places of magnitude / 10^places, as many as there are places.
// Wide magnitudes lose their zeros one at a time until they fit 64 bits; then eight, four, two
// and one at a time, each by a division the compiler turns into a multiplication.
void dropTrailingZeros(UInt128& magnitude, int& places)
{
    if (magnitude == 0) {
        places = 0;
        return;
    }
    while (magnitude >= kWord) {
        if (places == 0 || !endsInZero(magnitude)) {
            return;
        }
        magnitude /= 10;
        --places;
    }
    auto narrow = static_cast<std::uint64_t>(magnitude);
    while (places >= 8 && narrow % 100000000 == 0) {
        narrow /= 100000000;
        places -= 8;
    }
    if (places >= 4 && narrow % 10000 == 0) {
        narrow /= 10000;
        places -= 4;
    }
    if (places >= 2 && narrow % 100 == 0) {
        narrow /= 100;
        places -= 2;
    }
    if (places >= 1 && narrow % 10 == 0) {
        narrow /= 10;
        places -= 1;
    }
    magnitude = narrow;
}

struct Scaled {
    UInt128 magnitude;
    int places;
};

// The exact value magnitude / 10^places (places up to 30) as 31 digits: rounded to at most 15
// places, and to fewer when the whole part leaves no room for 15.
Scaled fitRounded(const UInt256& magnitude, int places, const char* what)
{
    if (!lessThan(magnitude, multiply(kLimit, kPowerOfTen[places]))) {
        overflow(what);
    }
    for (int target = std::min(places, Decimal::MaxPlaces); target >= 0; --target) {
        const UInt256 rounded =
            target < places ? roundedQuotient(magnitude, widen(kPowerOfTen[places - target])) : magnitude;
        if (fitsLimit(rounded)) {
            return {rounded.low, target};
        }
    }
    overflow(what);
}

constexpr std::array<UInt128, Decimal::MaxPlaces + 1> makeAlignBounds()
{
    std::array<UInt128, Decimal::MaxPlaces + 1> bounds{};
    for (std::size_t places = 0; places < bounds.size(); ++places) {
        bounds[places] = kAlignBound / kPowerOfTen[places];
    }
    return bounds;
}

// Kept apart so that adding never divides 128-bit numbers.
constexpr std::array<UInt128, Decimal::MaxPlaces + 1> kAlignBoundFor = makeAlignBounds();

Int128 alignUp(Int128 mantissa, int byPlaces)
{
    if (byPlaces == 0) {
        return mantissa;
    }
    if (magnitudeOf(mantissa) > kAlignBoundFor[byPlaces]) {
        overflow("a sum");
    }
    return mantissa * Int128(kPowerOfTen[byPlaces]);
}

// a + b with both at `places` places. A sum whose last places are zeros may give them up to
// stay within 31 digits: 0.5 + 999...9.5 is exact as a whole number.
Int128 checkedSum(Int128 a, Int128 b, int& places)
{
    Int128 sum = a + b;
    while (magnitudeOf(sum) >= kLimit && places > 0 && sum % 10 == 0) {
        sum /= 10;
        --places;
    }
    if (magnitudeOf(sum) >= kLimit) {
        overflow("a sum");
    }
    return sum;
}

std::string_view trimBlanks(std::string_view text)
{
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Writes the digits of a 64-bit number backwards from `end`, at least `minimum` of them (leading
// zeros fill up to it); answers where they begin.
char* writeDigitsBackwards(std::uint64_t value, char* end, int minimum)
{
    char* cursor = end;
    do {
        *--cursor = static_cast<char>('0' + static_cast<int>(value % 10));
        value /= 10;
    } while (value != 0);
    while (end - cursor < minimum) {
        *--cursor = '0';
    }
    return cursor;
}

// The plain text of mantissa / 10^places ("-1234.50"): written into `buffer`, answers its length.
// A magnitude below 10^31 has at most 31 digits: the last 19 come from one 64-bit part, the
// rest from another, so no digit needs a 128-bit division of its own.
constexpr std::size_t kPlainTextRoom = 48;

std::size_t writePlain(Int128 mantissa, int places, char (&buffer)[kPlainTextRoom])
{
    char digits[kPlainTextRoom];
    char* const end = digits + kPlainTextRoom;
    const UInt128 magnitude = magnitudeOf(mantissa);
    constexpr std::uint64_t chunk = 10000000000000000000ULL; // 10^19
    char* first = nullptr;
    if (magnitude < chunk) {
        first = writeDigitsBackwards(static_cast<std::uint64_t>(magnitude), end, places + 1);
    } else {
        const UInt128 high = magnitude / chunk;
        first = writeDigitsBackwards(static_cast<std::uint64_t>(magnitude - high * chunk), end, 19);
        first = writeDigitsBackwards(static_cast<std::uint64_t>(high), first, places + 1 - 19);
    }
    std::size_t length = 0;
    if (mantissa < 0) {
        buffer[length++] = '-';
    }
    const auto count = static_cast<std::size_t>(end - first);
    const std::size_t whole = count - static_cast<std::size_t>(places);
    std::copy(first, first + whole, buffer + length);
    length += whole;
    if (places > 0) {
        buffer[length++] = '.';
        std::copy(first + whole, end, buffer + length);
        length += static_cast<std::size_t>(places);
    }
    return length;
}

// The double as significand * 2^exponent, both read from its bits.
struct BinaryParts {
    bool negative;
    std::uint64_t significand;
    int exponent;
};

BinaryParts binaryPartsOf(double value)
{
    const auto bits = std::bit_cast<std::uint64_t>(value);
    const auto biased = static_cast<int>((bits >> 52) & 0x7FF);
    const std::uint64_t fraction = bits & ((std::uint64_t(1) << 52) - 1);
    if (biased == 0) {
        return {(bits >> 63) != 0, fraction, -1074};
    }
    return {(bits >> 63) != 0, fraction | (std::uint64_t(1) << 52), biased - 1075};
}

// fromDouble's magnitude taken from the double's bits: significand * 10^places shifted right by
// -exponent, plus one when the first bit shifted out is set (a fraction of a half or more).
// This is the exact value rounded half away from zero, as the fifty written places give it: for
// shifts up to 112 the digits after the fiftieth place cannot carry into the first sixteen.
// Whole numbers of 2^53 and more and values below about 10^-18 (zero aside) answer nullopt and
// take the written route.
std::optional<UInt128> magnitudeFromBits(const BinaryParts& parts, int places)
{
    if (parts.significand == 0) {
        return UInt128(0);
    }
    const int shift = -parts.exponent;
    if (shift < 0 || shift > 112) {
        return std::nullopt;
    }
    // Below 2^53 * 10^15, inside 128 bits.
    const UInt128 scaled = UInt128(parts.significand) * kPowerOfTen[places];
    if (shift == 0) {
        return scaled;
    }
    return (scaled >> shift) + ((scaled >> (shift - 1)) & 1);
}

} // namespace

Decimal Decimal::fromScaled(Int128 mantissa, int places)
{
    if (places < 0 || places > MaxPlaces) {
        throw DecimalOverflow("Decimal overflow: more than 15 places");
    }
    if (magnitudeOf(mantissa) >= kLimit) {
        overflow("a scaled value");
    }
    return Decimal(mantissa, places, Unchecked{});
}

std::optional<Decimal> Decimal::parse(std::string_view text)
{
    text = trimBlanks(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    const auto point = text.find('.');
    std::string_view whole = text.substr(0, point);
    std::string_view fraction = point == std::string_view::npos ? std::string_view{} : text.substr(point + 1);
    if (whole.empty() && fraction.empty()) {
        return std::nullopt;
    }
    if (!std::all_of(whole.begin(), whole.end(), isDigit) || !std::all_of(fraction.begin(), fraction.end(), isDigit)) {
        return std::nullopt;
    }

    whole.remove_prefix(std::min(whole.find_first_not_of('0'), whole.size()));
    // Trailing zero places are dropped only where keeping them would not fit.
    auto tooWide = [&] {
        return fraction.size() > static_cast<std::size_t>(MaxPlaces) ||
               whole.size() + fraction.size() > static_cast<std::size_t>(MaxDigits);
    };
    while (tooWide() && !fraction.empty() && fraction.back() == '0') {
        fraction.remove_suffix(1);
    }
    if (tooWide()) {
        overflow("the text");
    }

    UInt128 magnitude = 0;
    for (const char digit : whole) {
        magnitude = magnitude * 10 + static_cast<UInt128>(digit - '0');
    }
    for (const char digit : fraction) {
        magnitude = magnitude * 10 + static_cast<UInt128>(digit - '0');
    }
    return Decimal(withSign(magnitude, negative), static_cast<int>(fraction.size()), Unchecked{});
}

// The double's exact binary value decides the rounding: 2.675 is stored as 2.67499999999999982...
// and so becomes 2.67 at two places, while 0.125 (exact in binary) becomes 0.13. Fifty places
// written by to_chars (exact, and independent of the locale) keep every digit that can matter
// for rounding to 15 places.
Decimal Decimal::fromDouble(double value, int places)
{
    const int target = std::clamp(places, 0, MaxPlaces);
    if (!std::isfinite(value) || std::fabs(value) >= 1e32) {
        overflow("a floating value");
    }
    const BinaryParts parts = binaryPartsOf(value);
    if (const std::optional<UInt128> magnitude = magnitudeFromBits(parts, target)) {
        if (*magnitude >= kLimit) {
            overflow("a floating value");
        }
        return Decimal(withSign(*magnitude, parts.negative), target, Unchecked{});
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
    ++cursor; // the point: fifty places always follow
    for (int place = 0; place < target; ++place, ++cursor) {
        magnitude = magnitude * 10 + static_cast<UInt128>(*cursor - '0');
    }
    // Half away from zero needs only the next digit: later digits cannot turn a 4 into a half.
    if (*cursor >= '5') {
        ++magnitude;
    }
    if (magnitude >= kLimit) {
        overflow("a floating value");
    }
    return Decimal(withSign(magnitude, negative), target, Unchecked{});
}

std::string Decimal::toString() const
{
    char buffer[kPlainTextRoom];
    return std::string(buffer, writePlain(mantissa_, places_, buffer));
}

std::string Decimal::toString(int places) const
{
    const int target = std::max(places, 0);
    if (target < places_) {
        return roundedTo(target).toString();
    }
    std::string text = toString();
    if (target > places_) {
        if (places_ == 0) {
            text += '.';
        }
        text.append(static_cast<std::size_t>(target - places_), '0');
    }
    return text;
}

long long Decimal::toInt() const
{
    const Int128 whole = mantissa_ / Int128(kPowerOfTen[places_]);
    if (whole > std::numeric_limits<long long>::max() || whole < std::numeric_limits<long long>::min()) {
        throw DecimalOverflow("Decimal overflow: whole part does not fit 64 bits");
    }
    return static_cast<long long>(whole);
}

double Decimal::toDouble() const
{
    char buffer[kPlainTextRoom];
    const std::size_t length = writePlain(mantissa_, places_, buffer);
    double value = 0;
    // Every text toString writes is a valid number, so from_chars cannot fail here.
    std::from_chars(buffer, buffer + length, value);
    return value;
}

int Decimal::integerDigits() const
{
    return decimalDigits(magnitudeOf(mantissa_) / kPowerOfTen[places_]);
}

bool Decimal::fits(int digits, int places) const
{
    if (places < 0 || digits < places) {
        return false;
    }
    Int128 mantissa = mantissa_;
    int usedPlaces = places_;
    while (usedPlaces > 0 && mantissa % 10 == 0) {
        mantissa /= 10;
        --usedPlaces;
    }
    return usedPlaces <= places && integerDigits() <= digits - places;
}

Decimal Decimal::round(const Decimal& step) const
{
    if (step.mantissa_ <= 0) {
        return *this;
    }
    const int common = std::max(places_, step.places_);
    const UInt128 stepMagnitude = magnitudeOf(step.mantissa_);
    // Both sides scaled to the common places, the count of steps and its product with the step
    // usually fit 128 bits.
    const UInt128 magnitude = magnitudeOf(mantissa_);
    if (magnitude <= kScalingBound[common - places_] && stepMagnitude <= kScalingBound[common - step.places_]) {
        const UInt128 count = roundedQuotient(magnitude * kPowerOfTen[common - places_],
                                              stepMagnitude * kPowerOfTen[common - step.places_]);
        if (count < kWord && stepMagnitude < kWord) {
            const UInt128 result = count * stepMagnitude;
            if (result >= kLimit) {
                overflow("a rounded value");
            }
            return Decimal(withSign(result, mantissa_ < 0), step.places_, Unchecked{});
        }
    }
    const UInt256 value = multiply(magnitudeOf(mantissa_), kPowerOfTen[common - places_]);
    const UInt256 unit = multiply(stepMagnitude, kPowerOfTen[common - step.places_]);
    const UInt256 count = roundedQuotient(value, unit);
    // The result is a whole number of steps, so it carries the step's places.
    const UInt256 result = count.high == 0 ? multiply(count.low, stepMagnitude) : UInt256{1, 0};
    if (!fitsLimit(result)) {
        overflow("a rounded value");
    }
    return Decimal(withSign(result.low, mantissa_ < 0), step.places_, Unchecked{});
}

Decimal Decimal::roundedTo(int places) const
{
    const int target = std::clamp(places, 0, MaxPlaces);
    const UInt128 magnitude = magnitudeOf(mantissa_);
    if (target >= places_) {
        if (magnitude >= kPowerOfTen[MaxDigits - (target - places_)]) {
            overflow("a rounded value");
        }
        return Decimal(mantissa_ * Int128(kPowerOfTen[target - places_]), target, Unchecked{});
    }
    const UInt128 rounded = roundedQuotient(magnitude, kPowerOfTen[places_ - target]);
    return Decimal(withSign(rounded, mantissa_ < 0), target, Unchecked{});
}

Decimal Decimal::truncatedTo(int places) const
{
    const int target = std::clamp(places, 0, MaxPlaces);
    if (target >= places_) {
        return *this;
    }
    return Decimal(mantissa_ / Int128(kPowerOfTen[places_ - target]), target, Unchecked{});
}

Decimal Decimal::abs() const
{
    return Decimal(mantissa_ < 0 ? -mantissa_ : mantissa_, places_, Unchecked{});
}

Decimal Decimal::operator-() const
{
    return Decimal(-mantissa_, places_, Unchecked{});
}

Decimal& Decimal::addScaled(const Decimal& other)
{
    int places = std::max(places_, other.places_);
    const Int128 sum = checkedSum(alignUp(mantissa_, places - places_),
                                  alignUp(other.mantissa_, places - other.places_), places);
    mantissa_ = sum;
    places_ = places;
    return *this;
}

Decimal& Decimal::operator*=(const Decimal& other)
{
    const bool negative = (mantissa_ < 0) != (other.mantissa_ < 0);
    const int places = places_ + other.places_;
    const UInt128 a = magnitudeOf(mantissa_);
    const UInt128 b = magnitudeOf(other.mantissa_);
    constexpr UInt128 narrow = UInt128(1) << 63;
    if (places <= MaxPlaces && a < narrow && b < narrow && a * b < kLimit) {
        mantissa_ = withSign(a * b, negative);
        places_ = places;
        return *this;
    }
    const Scaled product = fitRounded(multiply(a, b), places, "a product");
    mantissa_ = withSign(product.magnitude, negative);
    places_ = product.places;
    return *this;
}

Decimal& Decimal::operator/=(const Decimal& other)
{
    if (other.mantissa_ == 0) {
        *this = Decimal();
        return *this;
    }
    const bool negative = (mantissa_ < 0) != (other.mantissa_ < 0);
    const UInt128 a = magnitudeOf(mantissa_);
    const UInt128 b = magnitudeOf(other.mantissa_);
    // Usually the dividend scaled for 15 places fits 128 bits and so does the quotient: one
    // native division. Places are at most 15, so the exponent is never negative here.
    const int scaling = MaxPlaces + other.places_ - places_;
    if (a <= kScalingBound[scaling]) {
        UInt128 magnitude = roundedQuotient(a * kPowerOfTen[scaling], b);
        if (magnitude < kLimit) {
            int places = MaxPlaces;
            dropTrailingZeros(magnitude, places);
            mantissa_ = withSign(magnitude, negative);
            places_ = places;
            return *this;
        }
    }
    // The quotient with `target` places: a * 10^(target + pb - pa) / b, rounded.
    auto quotientAt = [&](int target) {
        const int exponent = target + other.places_ - places_;
        const UInt256 dividend = exponent >= 0 ? multiply(a, kPowerOfTen[exponent]) : widen(a);
        const UInt256 divisor = exponent < 0 ? multiply(b, kPowerOfTen[-exponent]) : widen(b);
        return roundedQuotient(dividend, divisor);
    };
    // Fifteen places unless the whole part leaves no room for them within 31 digits.
    for (int target = MaxPlaces; target >= 0; --target) {
        const UInt256 quotient = quotientAt(target);
        if (!fitsLimit(quotient)) {
            continue;
        }
        UInt128 magnitude = quotient.low;
        int places = target;
        dropTrailingZeros(magnitude, places);
        mantissa_ = withSign(magnitude, negative);
        places_ = places;
        return *this;
    }
    overflow("a quotient");
}

bool operator==(const Decimal& a, const Decimal& b)
{
    return (a <=> b) == 0;
}

std::strong_ordering operator<=>(const Decimal& a, const Decimal& b)
{
    if (a.places_ == b.places_) {
        return a.mantissa_ <=> b.mantissa_;
    }
    // Usually the value with fewer places can simply be scaled up: below 2^76, times at most
    // 10^15 (under 2^50), it stays inside 128 bits.
    constexpr UInt128 scalable = UInt128(1) << 76;
    if (a.places_ < b.places_ && magnitudeOf(a.mantissa_) < scalable) {
        return a.mantissa_ * Int128(kPowerOfTen[b.places_ - a.places_]) <=> b.mantissa_;
    }
    if (b.places_ < a.places_ && magnitudeOf(b.mantissa_) < scalable) {
        return a.mantissa_ <=> b.mantissa_ * Int128(kPowerOfTen[a.places_ - b.places_]);
    }
    // Whole parts first, then the fractions at 15 places, so nothing needs more than 128 bits.
    const auto scaleA = Int128(kPowerOfTen[a.places_]);
    const auto scaleB = Int128(kPowerOfTen[b.places_]);
    const Int128 wholeA = a.mantissa_ / scaleA;
    const Int128 wholeB = b.mantissa_ / scaleB;
    if (wholeA != wholeB) {
        return wholeA <=> wholeB;
    }
    const Int128 fractionA = (a.mantissa_ % scaleA) * Int128(kPowerOfTen[Decimal::MaxPlaces - a.places_]);
    const Int128 fractionB = (b.mantissa_ % scaleB) * Int128(kPowerOfTen[Decimal::MaxPlaces - b.places_]);
    return fractionA <=> fractionB;
}

} // namespace corlane
