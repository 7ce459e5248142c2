#include "cormisc/posting/payroll/ChargeArithmetic.h"

#include "cormisc/posting/engine/Money.h"

#include <charconv>
#include <cstdint>
#include <cmath>
#include <optional>
#include <string_view>
#include <system_error>

namespace corlane::cormisc::payroll {

namespace {

constexpr std::uint64_t WholePowersOfTen[] = {1ULL,
                                             10ULL,
                                             100ULL,
                                             1000ULL,
                                             10000ULL,
                                             100000ULL,
                                             1000000ULL,
                                             10000000ULL,
                                             100000000ULL,
                                             1000000000ULL,
                                             10000000000ULL,
                                             100000000000ULL,
                                             1000000000000ULL,
                                             10000000000000ULL,
                                             100000000000000ULL,
                                             1000000000000000ULL};

// The magnitude of the value's mantissa, when it fits 63 bits.
bool smallMagnitude(const Decimal& value, std::uint64_t& magnitude)
{
    constexpr Int128 Bound = Int128(1) << 63;
    const Int128 mantissa = value.mantissa();
    if (mantissa >= Bound || mantissa <= -Bound)
        return false;
    magnitude = static_cast<std::uint64_t>(mantissa < 0 ? -mantissa : mantissa);
    return true;
}

} // namespace

Decimal toCents(const Decimal& value)
{
    // Decimal::round to the cent, for the usual value whose mantissa fits 63 bits, in 64-bit
    // integers: the same whole number of cents (half away from zero) with the cent's places.
    std::uint64_t magnitude = 0;
    const int places = value.places();
    if (places < 0 || places > Decimal::MaxPlaces || !smallMagnitude(value, magnitude))
        return value.round(Cent);
    if (places <= 2) {
        // Below 2^63 x 100: within 128 bits and the 31 digits.
        const Int128 scaled = Int128(magnitude) * Int128(WholePowersOfTen[2 - places]);
        return Decimal::fromScaled(value.isNegative() ? -scaled : scaled, 2);
    }
    const std::uint64_t unit = WholePowersOfTen[places - 2];
    std::uint64_t cents = magnitude / unit;
    const std::uint64_t rest = magnitude % unit;
    if (rest >= unit - rest)
        ++cents;
    const Int128 rounded = Int128(cents);
    return Decimal::fromScaled(value.isNegative() ? -rounded : rounded, 2);
}

namespace {

constexpr double PowersOfTen[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                  1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

// std::llround of a double below 10^15 in magnitude, without the library call: the fraction
// left after cutting off the whole part is exact (it takes no more bits than the double had), so
// comparing it with a half rounds exactly as llround does, half away from zero.
long long nearestWhole(double scaled)
{
    const auto whole = static_cast<long long>(scaled);
    const double fraction = scaled - static_cast<double>(whole);
    if (fraction >= 0.5)
        return whole + 1;
    if (fraction <= -0.5)
        return whole - 1;
    return whole;
}

// The shortest text of a double with at most 15 significant digits, as a decimal, found without
// writing the text: the fewest places k at which the nearest whole number m to value x 10^k reads
// back as the value (m / 10^k, one exact division, is the double nearest m / 10^k). Below 10^15
// the decimals of k places lie further apart than the doubles, so at most one of them reads back
// as the value, and value x 10^k is off the exact product by far less than the half a unit that
// could make it round to another m. Nothing when the text would be longer.
std::optional<Decimal> fewPlacesReading(double value)
{
    constexpr double DigitsLimit = 1e15;
    for (int places = 1; places <= Decimal::MaxPlaces; ++places) {
        const double scaled = value * PowersOfTen[places];
        if (!(std::fabs(scaled) < DigitsLimit))
            return std::nullopt;
        const long long mantissa = nearestWhole(scaled);
        if (static_cast<double>(mantissa) / PowersOfTen[places] == value)
            return Decimal::fromScaled(mantissa, places);
    }
    return std::nullopt;
}

// The double of mantissa / 10^places once the trailing zeros of the places are dropped, when
// that leaves a mantissa and a power of ten a double holds exactly: the same value, so the same
// nearest double. A figure carried at many places (an exact amount at 15) is most often a few
// digits of cents and zeros after them. Nothing when the zeros do not bring it that far.
std::optional<double> withoutTrailingZeros(Int128 mantissa, int places)
{
    constexpr std::uint64_t ExactLimit = std::uint64_t(1) << 53;
    constexpr Int128 Bound = Int128(1) << 63;
    if (places <= 0 || mantissa >= Bound || mantissa <= -Bound)
        return std::nullopt;
    auto magnitude = static_cast<std::uint64_t>(mantissa < 0 ? -mantissa : mantissa);
    while (places > 0 && magnitude % 10 == 0) {
        magnitude /= 10;
        --places;
    }
    if (magnitude >= ExactLimit || places > 15)
        return std::nullopt;
    const double whole = static_cast<double>(magnitude);
    return (mantissa < 0 ? -whole : whole) / PowersOfTen[places];
}

} // namespace

Decimal exactReal(double value)
{
    // A whole number this small is held exactly and its shortest text is its digits alone (the
    // doubles around it are whole numbers too): the same value, with no places, without the text.
    // Most of the real fields the computation adds to are whole, most often 0.
    constexpr double WholeLimit = 1e15;
    if (value == std::trunc(value) && std::fabs(value) < WholeLimit)
        return Decimal(static_cast<long long>(value));
    if (const std::optional<Decimal> few = fewPlacesReading(value))
        return *few;
    // The shortest text that reads back as the same double: 1234.56 stays 1234.56 instead of
    // the binary value's 1234.559999999999945.
    char text[400];
    const auto written = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed);
    if (written.ec == std::errc()) {
        const std::string_view fixed(text, static_cast<std::size_t>(written.ptr - text));
        const std::size_t point = fixed.find('.');
        if (point == std::string_view::npos || fixed.size() - point - 1 <= static_cast<std::size_t>(Decimal::MaxPlaces)) {
            if (const std::optional<Decimal> parsed = Decimal::parse(fixed))
                return *parsed;
        }
    }
    return Decimal::fromDouble(value);
}

bool readsBackAsItself(double value)
{
    constexpr double WholeLimit = 1e15;
    if (value == std::trunc(value) && std::fabs(value) < WholeLimit)
        return !(value == 0 && std::signbit(value));
    return fewPlacesReading(value).has_value();
}

double realOf(const Decimal& value)
{
    // A mantissa within 2^53 and a power of ten up to 10^15 are both held exactly by a double,
    // and one division rounds their quotient to the nearest double: the double the value's text
    // reads back as.
    constexpr Int128 ExactLimit = Int128(1) << 53;
    const Int128 mantissa = value.mantissa();
    const int places = value.places();
    if (mantissa < ExactLimit && mantissa > -ExactLimit && places >= 0 && places <= 15)
        return static_cast<double>(static_cast<long long>(mantissa)) / PowersOfTen[places];
    if (const std::optional<double> shorter = withoutTrailingZeros(mantissa, places))
        return *shorter;
    return value.toDouble();
}

bool changedSign(const Decimal& before, const Decimal& after)
{
    if (before.isNegative())
        return after.sign() > 0;
    return after.isNegative();
}

Decimal grossByHours(int method, bool pieceWork, const Decimal& gross, const LineHourKinds& hours,
                     const Decimal& rateOfPay, const Decimal& addOn)
{
    if (pieceWork || method == ChargeMethod::PerHour)
        return gross;
    Decimal byHours = gross;
    if (method == ChargeMethod::AllHoursTimesPay)
        byHours = hours.all() * rateOfPay;
    else if (method == ChargeMethod::RegularHoursTimesPay)
        byHours = hours.regular * rateOfPay;
    const Decimal withAddOn = byHours + addOn;
    return changedSign(byHours, withAddOn) ? Decimal(0) : withAddOn;
}

namespace {

Decimal perHourChargeWithAddOn(const Decimal& hours, const Decimal& rate, const Decimal& addOn)
{
    const Decimal byHours = hours * rate;
    const Decimal charge = toCents(byHours + addOn);
    return changedSign(byHours, charge) ? Decimal(0) : charge;
}

} // namespace

LineCharges chargesByMethod(int method, bool pieceWork, const Decimal& gross, const LineHourKinds& hours,
                            const Decimal& employerRate, const Decimal& employeeRate, const Decimal& addOn)
{
    LineCharges charges;
    if (method >= 0 && method <= ChargeMethod::RegularHoursTimesPay) {
        charges.employer = toCents(hundredthOf(gross * employerRate));
        charges.employee = toCents(hundredthOf(gross * employeeRate));
        charges.computed = true;
    } else if (method == ChargeMethod::PerHour && !pieceWork) {
        charges.employer = perHourChargeWithAddOn(hours.all(), employerRate, addOn);
        charges.employee = perHourChargeWithAddOn(hours.all(), employeeRate, addOn);
        charges.computed = true;
    }
    return charges;
}

Decimal hundredthOf(const Decimal& value)
{
    // value / 100 is exact at two more places; a quotient keeps no trailing zeros.
    std::uint64_t magnitude = 0;
    int places = value.places() + 2;
    if (places > Decimal::MaxPlaces || !smallMagnitude(value, magnitude))
        return value / Decimal(100);
    while (places > 0 && magnitude % 10 == 0) {
        magnitude /= 10;
        --places;
    }
    const Int128 mantissa = Int128(magnitude);
    return Decimal::fromScaled(value.isNegative() ? -mantissa : mantissa, places);
}

Decimal baseWithSeparateCarry(const Decimal& exact, Decimal& carry)
{
    const Decimal base = toCents(exact) + toCents(carry);
    carry = exact + carry - base;
    return base;
}

Decimal baseWithCarryAdded(const Decimal& exact, Decimal& carry)
{
    const Decimal base = toCents(exact + carry);
    carry = exact - base;
    return base;
}

Decimal chargeReleasingWholeCents(const Decimal& exact, Decimal& carry)
{
    const Decimal rounded = toCents(exact);
    const Decimal released = hundredthOf(((exact + carry - rounded) * 100).truncatedTo(0));
    const Decimal charge = rounded + released;
    carry = carry + exact - charge;
    return charge;
}

Decimal cutToWageLimit(const Decimal& gross, const Decimal& limit, const Decimal& toDate)
{
    if (!limit.isZero() && gross > limit - toDate)
        return limit - toDate;
    return gross;
}

Decimal periodCapOfCheck(const Decimal& weeklyCap, const Decimal& payPeriods)
{
    return toCents(weeklyCap * 52 / payPeriods);
}

Decimal cutToPeriodCap(const Decimal& gross, const Decimal& cap, const Decimal& soFar)
{
    if (cap < gross + soFar)
        return cap > soFar ? cap - soFar : Decimal(0);
    return gross;
}

} // namespace corlane::cormisc::payroll
