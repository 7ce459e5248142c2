// The arithmetic of a line's employer charges with the figures the payroll rules quote: gross by
// hours and charges by method (add-on and sign change), the rounding carries over a check's
// lines, wage limits and pay-period caps.

#include "cormisc/posting/payroll/ChargeArithmetic.h"
#include "cormisc/posting/payroll/EmployeeRows.h"
#include "cormisc/posting/payroll/PayrollShares.h"
#include "cormisc/posting/engine/Money.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <system_error>

#include <optional>
#include <string>
#include <vector>

namespace corlane::cormisc::payroll::testing {
namespace {

Decimal amountOf(const char* text)
{
    return *Decimal::parse(text);
}

LineHourKinds hoursOf(const char* regular, const char* overtime, const char* premium)
{
    return LineHourKinds{amountOf(regular), amountOf(overtime), amountOf(premium)};
}

struct GrossCase {
    const char* name;
    int method;
    bool pieceWork;
    const char* gross;
    LineHourKinds hours;
    const char* rate;
    const char* addOn;
    const char* expected;
};

TEST(ChargeArithmeticTest, GrossByHoursFollowsTheMethodAndDropsASignChange)
{
    const std::vector<GrossCase> cases = {
        {"share kept, add-on added", 0, false, "500.00", hoursOf("40", "0", "0"), "12.50", "20.00", "520.00"},
        {"all hours x pay", 1, false, "500.00", hoursOf("40", "5", "2"), "10.00", "0", "470.00"},
        {"regular hours x pay", 2, false, "500.00", hoursOf("40", "5", "2"), "10.00", "3.00", "403.00"},
        {"per-hour method keeps the share", 3, false, "500.00", hoursOf("40", "0", "0"), "10.00", "20.00", "500.00"},
        {"piecework keeps the share", 1, true, "500.00", hoursOf("40", "0", "0"), "10.00", "20.00", "500.00"},
        {"method 4 keeps the share with the add-on", 4, false, "500.00", hoursOf("40", "0", "0"), "10.00", "20.00",
         "520.00"},
        {"positive made negative is 0", 0, false, "10.00", hoursOf("1", "0", "0"), "10.00", "-15.00", "0"},
        {"zero made negative is 0", 0, false, "0", hoursOf("0", "0", "0"), "10.00", "-1.00", "0"},
        {"negative made positive is 0", 0, false, "-10.00", hoursOf("0", "0", "0"), "10.00", "15.00", "0"},
        {"negative stays negative", 0, false, "-10.00", hoursOf("0", "0", "0"), "10.00", "4.00", "-6.00"},
    };
    for (const GrossCase& c : cases) {
        EXPECT_EQ(grossByHours(c.method, c.pieceWork, amountOf(c.gross), c.hours, amountOf(c.rate), amountOf(c.addOn)), amountOf(c.expected))
            << c.name;
    }
}

struct ChargeCase {
    const char* name;
    int method;
    bool pieceWork;
    const char* gross;
    LineHourKinds hours;
    const char* employerRate;
    const char* employeeRate;
    const char* addOn;
    bool computed;
    const char* employer;
    const char* employee;
};

TEST(ChargeArithmeticTest, ChargesByMethod)
{
    const std::vector<ChargeCase> cases = {
        {"percent of the gross", 0, false, "1234.56", hoursOf("40", "0", "0"), "3.25", "0.5", "0", true, "40.12", "6.17"},
        {"method 1 as method 0", 1, false, "400.00", hoursOf("40", "0", "0"), "2.5", "0", "99", true, "10.00", "0.00"},
        {"method 2 as method 0", 2, false, "400.00", hoursOf("40", "0", "0"), "2.5", "1", "0", true, "10.00", "4.00"},
        {"per hour with add-on", 3, false, "999", hoursOf("30", "8", "2"), "0.755", "0.10", "1.004", true, "31.20", "5.00"},
        {"per hour, add-on turns it negative", 3, false, "0", hoursOf("10", "0", "0"), "1.00", "2.00", "-15.00", true, "0",
         "5.00"},
        {"per hour on piecework computes nothing", 3, true, "100", hoursOf("10", "0", "0"), "1", "1", "0", false, "0", "0"},
        {"method 4 computes nothing", 4, false, "100", hoursOf("10", "0", "0"), "1", "1", "0", false, "0", "0"},
    };
    for (const ChargeCase& c : cases) {
        const LineCharges charges = chargesByMethod(c.method, c.pieceWork, amountOf(c.gross), c.hours, amountOf(c.employerRate),
                                                    amountOf(c.employeeRate), amountOf(c.addOn));
        EXPECT_EQ(charges.computed, c.computed) << c.name;
        EXPECT_EQ(charges.employer, amountOf(c.employer)) << c.name;
        EXPECT_EQ(charges.employee, amountOf(c.employee)) << c.name;
    }
}

std::vector<std::string> basesOverLines(Decimal (*rule)(const Decimal&, Decimal&), const char* exact, int lines)
{
    Decimal carry;
    std::vector<std::string> bases;
    for (int line = 0; line < lines; ++line)
        bases.push_back(rule(amountOf(exact), carry).toString(2));
    return bases;
}

TEST(ChargeArithmeticTest, UnemploymentBaseRoundsShareAndCarryApart)
{
    EXPECT_EQ(basesOverLines(baseWithSeparateCarry, "100.004", 3), (std::vector<std::string>{"100.00", "100.00", "100.01"}));
}

TEST(ChargeArithmeticTest, CompensationBaseRoundsWithTheCarryAdded)
{
    EXPECT_EQ(basesOverLines(baseWithCarryAdded, "100.004", 3), (std::vector<std::string>{"100.00", "100.01", "100.00"}));
}

TEST(ChargeArithmeticTest, EmployerUnemploymentCarryReleasesWholeCentsOnly)
{
    // 2.7 % of 100.00 leaves no carry; 3.1 % of 28.87 is 0.89497, whose carry releases one cent
    // on the third line.
    Decimal carry;
    for (int line = 0; line < 3; ++line) {
        EXPECT_EQ(chargeReleasingWholeCents(amountOf("100.00") * amountOf("2.7") / 100, carry), amountOf("2.70"));
        EXPECT_TRUE(carry.isZero());
    }
    const Decimal exact = amountOf("28.87") * amountOf("3.1") / 100;
    EXPECT_EQ(exact, amountOf("0.89497"));
    EXPECT_EQ(basesOverLines(chargeReleasingWholeCents, "0.89497", 3), (std::vector<std::string>{"0.89", "0.89", "0.90"}));
    carry = Decimal();
    chargeReleasingWholeCents(exact, carry);
    chargeReleasingWholeCents(exact, carry);
    EXPECT_EQ(carry, amountOf("0.00994"));
    chargeReleasingWholeCents(exact, carry);
    EXPECT_EQ(carry, amountOf("0.00491"));
}

TEST(ChargeArithmeticTest, NegativeCarryReleasesWholeCentsTowardZero)
{
    Decimal carry;
    EXPECT_EQ(chargeReleasingWholeCents(amountOf("-0.89497"), carry), amountOf("-0.89"));
    EXPECT_EQ(carry, amountOf("-0.00497"));
}

TEST(ChargeArithmeticTest, WageLimitLeavesWhatIsLeft)
{
    EXPECT_EQ(cutToWageLimit(amountOf("500"), amountOf("7000"), amountOf("6800")), amountOf("200"));
    EXPECT_EQ(cutToWageLimit(amountOf("500"), amountOf("0"), amountOf("99999")), amountOf("500")); // 0: no limit
    EXPECT_EQ(cutToWageLimit(amountOf("100"), amountOf("7000"), amountOf("6800")), amountOf("100"));
}

TEST(ChargeArithmeticTest, PeriodCapOfACheck)
{
    EXPECT_EQ(periodCapOfCheck(amountOf("1000"), amountOf("26")), amountOf("2000.00"));
    EXPECT_EQ(periodCapOfCheck(amountOf("1000"), amountOf("12")), amountOf("4333.33"));
    EXPECT_EQ(cutToPeriodCap(amountOf("700"), amountOf("2000.00"), amountOf("1500")), amountOf("500"));
    EXPECT_EQ(cutToPeriodCap(amountOf("700"), amountOf("2000.00"), amountOf("2100")), amountOf("0"));
    EXPECT_EQ(cutToPeriodCap(amountOf("400"), amountOf("2000.00"), amountOf("1500")), amountOf("400"));
}

TEST(ChargeArithmeticTest, ExactHalfCentRoundsAwayFromZero)
{
    EXPECT_EQ(toCents(amountOf("0.125")), amountOf("0.13"));
    EXPECT_EQ(toCents(amountOf("-0.125")), amountOf("-0.13"));
    EXPECT_EQ(exactReal(10.4444), amountOf("10.4444"));
    EXPECT_EQ(exactReal(1234.56), amountOf("1234.56"));
    EXPECT_EQ(exactReal(0.1 + 0.2), amountOf("0.3")); // past 15 places: rounded to 15
}

// A real field's exact reading is its shortest text read as a decimal, places and all; whole
// numbers, the sign of zero and the largest whole amounts included.
TEST(ChargeArithmeticTest, ExactRealReadsTheShortestTextOfTheDouble)
{
    const std::vector<double> values{0.0,     -0.0,   1.0,  -1.0,  40.0,        -2000.0,         1234.56,
                                     0.5,     -0.25,  1e14, 999999999999999.0, -999999999999999.0, 1e15,
                                     1e15 + 2, 4503599627370497.0, 9007199254740991.0, 1e20, 0.1 + 0.2};
    for (const double value : values) {
        char text[400];
        const auto written = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed);
        ASSERT_EQ(written.ec, std::errc());
        const std::string fixed(text, written.ptr);
        SCOPED_TRACE(fixed);
        const std::size_t point = fixed.find('.');
        const Decimal expected = point == std::string::npos || fixed.size() - point - 1 <= Decimal::MaxPlaces
                                     ? amountOf(fixed.c_str())
                                     : Decimal::fromDouble(value);
        const Decimal read = exactReal(value);
        EXPECT_TRUE(read.mantissa() == expected.mantissa());
        EXPECT_EQ(read.places(), expected.places());
        EXPECT_EQ(read.toString(), expected.toString());
    }
}

// The reading of a double through its shortest text, as a decimal: the reference exactReal keeps.
Decimal textReading(double value)
{
    char text[400];
    const auto written = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed);
    EXPECT_EQ(written.ec, std::errc());
    const std::string fixed(text, written.ptr);
    const std::size_t point = fixed.find('.');
    if (point != std::string::npos && fixed.size() - point - 1 > static_cast<std::size_t>(Decimal::MaxPlaces))
        return Decimal::fromDouble(value);
    const std::optional<Decimal> parsed = Decimal::parse(fixed);
    EXPECT_TRUE(parsed.has_value()) << fixed;
    return parsed.value_or(Decimal());
}

// Every double reads as its shortest text does, places and all: decimals of every size and count
// of places read back from their doubles, sums of cents, and doubles of every bit pattern in the
// range of amounts.
TEST(ChargeArithmeticTest, ExactRealReadsEveryDoubleAsItsTextDoes)
{
    std::vector<double> values;
    std::uint64_t state = 0x2545F4914F6CDD1DULL;
    const auto next = [&] {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        return state;
    };
    for (int i = 0; i < 100000; ++i) {
        const int places = static_cast<int>(next() >> 60) % 16;
        const int digits = 1 + static_cast<int>((next() >> 59) % 17);
        long long mantissa = static_cast<long long>(next() >> 11) % static_cast<long long>(std::pow(10.0, digits));
        if ((next() & 1) != 0)
            mantissa = -mantissa;
        values.push_back(static_cast<double>(mantissa) / std::pow(10.0, places));
    }
    double cents = 0;
    for (int i = 0; i < 20000; ++i) {
        cents += static_cast<double>(next() % 100000) / 100.0;
        values.push_back(cents);
        values.push_back(cents * 0.0765);
    }
    for (int i = 0; i < 100000; ++i) {
        std::uint64_t bits = next();
        double value = 0;
        std::memcpy(&value, &bits, sizeof value);
        if (std::isfinite(value) && std::fabs(value) < 1e16 && std::fabs(value) > 1e-16)
            values.push_back(value);
    }
    for (const double value : {0.1, 0.7, 1e-5, 1e-15, 123456789012345.6, 999999999999999.9, 2.9999999999999996,
                               0.30000000000000004, 5e-324, 1e15 + 0.5})
        values.push_back(value);
    int failures = 0;
    for (const double value : values) {
        const Decimal expected = textReading(value);
        const Decimal read = exactReal(value);
        if (read.mantissa() != expected.mantissa() || read.places() != expected.places()) {
            ADD_FAILURE() << value << ": " << read.toString() << " against " << expected.toString();
            if (++failures > 20)
                break;
        }
    }
}

// A decimal's double is the one its text reads back as, to the last bit: for mantissas on both
// sides of 2^53, every count of places, both signs, and a spread of values between.
TEST(ChargeArithmeticTest, RealOfADecimalIsTheDoubleItsTextReadsBackAs)
{
    constexpr long long Exact = 1LL << 53;
    std::vector<Decimal> values;
    for (int places = 0; places <= Decimal::MaxPlaces; ++places)
        for (const long long mantissa : {0LL, 1LL, -1LL, 5LL, 12345LL, -987654321LL, 100000000000001LL, Exact - 1,
                                          -(Exact - 1), Exact, -Exact, Exact + 1, 3 * Exact + 7})
            values.push_back(Decimal::fromScaled(mantissa, places));
    values.push_back(Decimal::fromScaled(Int128(Exact) * 1000000 + 17, 9)); // 22 digits
    // Values carried at more places than they need, past 2^53 only through their trailing zeros
    // (an amount held at 15 places), or past it still once the zeros are gone, of both signs.
    for (int places = 1; places <= Decimal::MaxPlaces; ++places)
        for (const long long digits : {1LL, 7LL, 123456LL, -98765432101LL, Exact - 1, -(Exact + 1), 3 * Exact + 7})
            for (int zeros = 1; zeros <= places; ++zeros) {
                const Int128 mantissa = Int128(digits) * static_cast<Int128>(std::pow(10.0, zeros));
                if (mantissa < Int128(1) << 100 && mantissa > -(Int128(1) << 100))
                    values.push_back(Decimal::fromScaled(mantissa, places));
            }
    std::uint64_t state = 0x9E3779B97F4A7C15ULL;
    for (int i = 0; i < 20000; ++i) {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        const int places = static_cast<int>((state >> 60) % 16);
        const long long magnitude = static_cast<long long>((state >> 8) % static_cast<std::uint64_t>(2 * Exact));
        values.push_back(Decimal::fromScaled((state & 1) != 0 ? -magnitude : magnitude, places));
    }
    for (const Decimal& value : values) {
        const double expected = value.toDouble();
        const double real = realOf(value);
        EXPECT_EQ(std::memcmp(&real, &expected, sizeof real), 0) << value.toString() << ": " << real << " " << expected;
    }
}

// Whether Decimal's own sum of the two is within its 31 digits.
bool sumFits(const Decimal& a, const Decimal& b)
{
    try {
        static_cast<void>(a + b);
    } catch (const DecimalOverflow&) {
        return false;
    }
    return true;
}

// A figure added to a real field is the double that the field's shortest text plus the figure
// reads back as, to the last bit: also when nothing is added (a -0 comes back as 0, a double of
// more than 15 digits as its rounded reading), for whole fields, fields of cents and tiny ones.
TEST(ChargeArithmeticTest, AddingToARealFieldIsTheSumOfItsTextReadBack)
{
    const std::vector<double> fields{0.0,  -0.0,    1.0,        40.0, -2000.0, 1234.56, 0.07, -0.25, 0.1 + 0.2,
                                     1e-20, 2.9999999999999996, 123456789012345.6, 1e15 + 2, 1e20};
    const std::vector<Decimal> amounts{Decimal(0),       Decimal::fromScaled(0, 2), Decimal::fromScaled(0, 15),
                                       amountOf("0.01"), amountOf("-1234.56"),      Decimal::fromScaled(1, 15),
                                       amountOf("17")};
    for (const double field : fields)
        for (const Decimal& amount : amounts) {
            double added = field;
            if (!sumFits(textReading(field), amount)) {
                EXPECT_THROW(addToReal(added, amount), DecimalOverflow) << field << " + " << amount.toString();
                continue;
            }
            const double expected = (textReading(field) + amount).toDouble();
            addToReal(added, amount);
            EXPECT_EQ(std::memcmp(&added, &expected, sizeof added), 0)
                << field << " + " << amount.toString() << ": " << added << " against " << expected;
        }
}

// Decimals of every count of places and size the rounding and the shares meet: both signs, the
// edges of 63 bits, halves and near-halves of a cent, and random mantissas of every length.
std::vector<Decimal> arithmeticOperands()
{
    constexpr long long Wide = std::numeric_limits<long long>::max();
    std::vector<Decimal> values;
    for (int places = 0; places <= Decimal::MaxPlaces; ++places)
        for (const long long mantissa : {0LL, 1LL, 5LL, 49LL, 50LL, 51LL, 100LL, 149LL, 150LL, 995LL, 12345LL,
                                          4999999LL, 5000000LL, 5000001LL, 100000000000000LL, Wide - 1, Wide}) {
            values.push_back(Decimal::fromScaled(mantissa, places));
            values.push_back(Decimal::fromScaled(-Int128(mantissa), places));
        }
    for (int places = 0; places <= Decimal::MaxPlaces; ++places) {
        values.push_back(Decimal::fromScaled(Int128(Wide) + 1, places)); // just past 63 bits
        values.push_back(Decimal::fromScaled(-(Int128(Wide) + 1), places));
        values.push_back(Decimal::fromScaled(Int128(Wide) * 1000000 + 7, places));
    }
    std::uint64_t state = 0xD1B54A32D192ED03ULL;
    for (int i = 0; i < 30000; ++i) {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        const int places = static_cast<int>((state >> 59) % 16);
        const int digits = 1 + static_cast<int>((state >> 54) % 18);
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        long long mantissa = static_cast<long long>((state >> 4) % static_cast<std::uint64_t>(std::pow(10.0, digits)));
        if ((state & 1) != 0)
            mantissa = -mantissa;
        values.push_back(Decimal::fromScaled(mantissa, places));
    }
    return values;
}

bool sameDecimal(const Decimal& a, const Decimal& b)
{
    return a.mantissa() == b.mantissa() && a.places() == b.places();
}

// Rounding to the cent and a hundredth are the very decimals Decimal's rounding and division
// give, places and all, for every operand.
TEST(ChargeArithmeticTest, CentsAndHundredthsAreTheDecimalsOfRoundingAndDivision)
{
    int failures = 0;
    for (const Decimal& value : arithmeticOperands()) {
        const Decimal cents = toCents(value);
        const Decimal rounded = value.round(Cent);
        const Decimal hundredth = hundredthOf(value);
        const Decimal quotient = value / Decimal(100);
        if (!sameDecimal(cents, rounded) || !sameDecimal(hundredth, quotient)) {
            ADD_FAILURE() << value.toString() << ": cents " << cents.toString() << " against " << rounded.toString()
                          << ", hundredth " << hundredth.toString() << " against " << quotient.toString();
            if (++failures > 20)
                break;
        }
    }
}

// A figure added to a field in cents is the sum rounded to the cent, places and all, whatever the
// places of either: cents to cents above all, up to the edges of 63 bits.
TEST(ChargeArithmeticTest, AddingToAFieldInCentsIsTheSumRoundedToTheCent)
{
    constexpr long long Wide = std::numeric_limits<long long>::max();
    const std::vector<Decimal> amounts{Decimal::fromScaled(0, 2),     amountOf("0.01"),  amountOf("-0.01"),
                                       amountOf("12345.67"),          amountOf("5"),     amountOf("0.125"),
                                       Decimal::fromScaled(Wide / 2, 2), Decimal::fromScaled(-(Wide / 2) - 1, 2),
                                       Decimal::fromScaled(Wide, 2)};
    int failures = 0;
    for (const Decimal& field : arithmeticOperands())
        for (const Decimal& amount : amounts) {
            Decimal added = field;
            if (!sumFits(field, amount)) {
                EXPECT_THROW(addToCents(added, amount), DecimalOverflow) << field.toString() << " + " << amount.toString();
                continue;
            }
            const Decimal expected = (field + amount).round(Cent);
            addToCents(added, amount);
            if (!sameDecimal(added, expected)) {
                ADD_FAILURE() << field.toString() << " + " << amount.toString() << ": " << added.toString()
                              << " against " << expected.toString();
                if (++failures > 20)
                    return;
            }
        }
}

// A line's share is the product over the base left, places and all, also when a factor is 0 at
// any places; and the rounded share is that quotient to the cent.
TEST(ChargeArithmeticTest, ALineShareIsTheQuotientOfItsFactorsEvenWhenOneIsZero)
{
    const std::vector<Decimal> operands = arithmeticOperands();
    std::vector<Decimal> bases = {amountOf("1234.56"), amountOf("0.03"), amountOf("-77.5"), amountOf("3")};
    for (int places = 0; places <= Decimal::MaxPlaces; ++places)
        bases.push_back(Decimal::fromScaled(0, places));
    int failures = 0;
    for (std::size_t i = 0; i + 1 < operands.size(); i += 7) {
        const Decimal& lineBase = operands[i];
        const Decimal& amount = operands[i + 1];
        for (const Decimal& base : bases) {
            Decimal expected;
            Decimal expectedCents;
            try {
                expected = base.isZero() ? Decimal() : lineBase * amount / base;
                expectedCents = expected.round(Cent);
            } catch (const DecimalOverflow&) {
                continue; // too large for any amount of a check
            }
            const Decimal share = exactLineShare(lineBase, amount, base);
            const Decimal other = exactLineShare(amount, lineBase, base);
            if (!sameDecimal(share, expected) || !sameDecimal(other, expected) ||
                !sameDecimal(lineShare(lineBase, amount, base), expectedCents)) {
                ADD_FAILURE() << lineBase.toString() << " x " << amount.toString() << " / " << base.toString() << ": "
                              << share.toString() << " against " << expected.toString();
                if (++failures > 20)
                    return;
            }
        }
    }
}

} // namespace
} // namespace corlane::cormisc::payroll::testing
