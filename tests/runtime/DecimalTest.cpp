/*
 * Checks exact decimal arithmetic that holds at most thirty-one digits, of which at most fifteen
 * are places. Many tests walk a table of cases: dec turns the operand texts into values, the
 * operation runs, and toString is compared with the expected text, so the number of places is
 * checked along with the value. Results that cannot be held must throw DecimalOverflow, while text
 * that is no number makes parse return an empty optional. Equality ignores places, so a check of
 * places has to go through text.
 */
#include "runtime/Decimal.h"

#include "support/ValuePrinters.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

using corlane::Decimal;
using corlane::DecimalOverflow;

// A fatal assertion cannot be used in a function that returns a value, so bad text records a
// failure and the test goes on with zero. Text with too many digits or places is different: parse
// throws DecimalOverflow, which passes straight through to the caller.
Decimal dec(const std::string& text)
{
    const auto value = Decimal::parse(text);
    if (!value) {
        ADD_FAILURE() << "not a number: " << text;
        return Decimal();
    }
    return *value;
}

// The largest value that can be held. One more unit in the last digit, or one place added by
// padding, needs a thirty-second digit.
const std::string kThirtyOneNines = "9999999999999999999999999999999";

struct TextCase {
    const char* text;
    const char* expected;
};

TEST(DecimalTest, ParseAcceptsThePlainFormAndToStringWritesItBack)
{
    // Zero has no sign, so "-0" comes back as "0". The longest mixed case uses sixteen whole
    // digits and fifteen places, exactly the thirty-one that fit.
    const TextCase cases[] = {
        {"0", "0"},
        {"-0", "0"},
        {"1234.50", "1234.50"},
        {"-1234.5", "-1234.5"},
        {"+.25", "0.25"},
        {"-.5", "-0.5"},
        {"7.", "7"},
        {"  12.30  ", "12.30"},
        {"00012.5", "12.5"},
        {"0.000000000000001", "0.000000000000001"},
        {"1234567890123456.123456789012345", "1234567890123456.123456789012345"},
        {"-9999999999999999999999999999999", "-9999999999999999999999999999999"},
        // Trailing zero places beyond what fits are dropped: the value is exact either way.
        {"1.00000000000000000000", "1.000000000000000"},
        {"1234567890123456789012345678901.000", "1234567890123456789012345678901"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(dec(c.text).toString(), c.expected) << c.text;
        // The expected text is parsed as well, so it must be a form that toString reproduces
        // unchanged.
        EXPECT_EQ(dec(c.expected).toString(), c.expected) << c.expected;
    }
}

TEST(DecimalTest, ParseRejectsAnythingButThePlainForm)
{
    for (const char* text : {"", "   ", "-", "+", ".", "-.", "1.2.3", "1e5", "1,000", "- 5", "12a", "abc", "+-1", "1 2", "$5"}) {
        EXPECT_FALSE(Decimal::parse(text).has_value()) << '"' << text << '"';
    }
}

TEST(DecimalTest, ParseOfMoreThanThirtyOneDigitsOrFifteenPlacesOverflows)
{
    // Both sides of the digit limit are tried: a one before thirty-one nines makes thirty-two
    // digits, and the next line reaches thirty-two with seventeen whole digits and fifteen places.
    // The third has few digits but sixteen places, the last of them not zero, so nothing can be
    // dropped without loss.
    EXPECT_THROW(Decimal::parse("1" + kThirtyOneNines), DecimalOverflow);
    EXPECT_THROW(Decimal::parse("12345678901234567.123456789012345"), DecimalOverflow);
    EXPECT_THROW(Decimal::parse("0.0000000000000001"), DecimalOverflow);
    EXPECT_NO_THROW(Decimal::parse("0000000000" + kThirtyOneNines)); // leading zeros are not digits
}

TEST(DecimalTest, FromScaledRefusesValuesItCannotHold)
{
    // The first argument is the number without its point and the second the count of places, so
    // -12345 with 2 reads as -123.45.
    EXPECT_EQ(Decimal::fromScaled(-12345, 2).toString(), "-123.45");
    EXPECT_THROW(Decimal::fromScaled(1, 16), DecimalOverflow);
    EXPECT_THROW(Decimal::fromScaled(1, -1), DecimalOverflow);
    EXPECT_THROW(Decimal::fromScaled(dec(kThirtyOneNines).mantissa() + 1, 0), DecimalOverflow);
}

// Shared by the tables for sums, products and quotients. The operands are kept as text so that
// their places are part of the case.
struct BinaryCase {
    const char* a;
    const char* b;
    const char* expected;
};

TEST(DecimalTest, AdditionAndSubtractionAreExactAndKeepTheLargerPlaces)
{
    const BinaryCase sums[] = {
        {"1.5", "2.25", "3.75"},
        {"0.1", "0.2", "0.3"},
        {"-1", "0.99", "-0.01"},
        {"10.00", "-0.005", "9.995"},
        {"2.50", "2.50", "5.00"},
        {"0.000000000000001", "1000000000000000", "1000000000000000.000000000000001"},
        // The aligned operand passes 31 digits on the way, the sum does not.
        {"1000000000000000000000000000000", "-999999999999999999999999999999.5", "0.5"},
    };
    for (const auto& c : sums) {
        EXPECT_EQ((dec(c.a) + dec(c.b)).toString(), c.expected) << c.a << " + " << c.b;
        // Compared by value, not as text, because the difference keeps the larger places: 3.75 -
        // 2.25 gives 1.50, which must equal the operand 1.5.
        EXPECT_EQ((dec(c.expected) - dec(c.b)), dec(c.a)) << c.expected << " - " << c.b;
    }
}

TEST(DecimalTest, SumsPastThirtyOneDigitsOverflowInsteadOfWrapping)
{
    const Decimal nines = dec(kThirtyOneNines);
    EXPECT_THROW(nines + 1, DecimalOverflow);
    EXPECT_THROW(-nines - 1, DecimalOverflow);
    // The exact sum needs thirty-one whole digits and one place. Addition throws here and does not
    // round the half away, unlike multiplication, which gives up places to fit.
    EXPECT_THROW(nines + dec("0.5"), DecimalOverflow);
    EXPECT_THROW(dec("1000000000000000") + dec("0.0000000000000001"), DecimalOverflow);
    Decimal total = nines;
    EXPECT_THROW(total += 1, DecimalOverflow);
    EXPECT_EQ(total, nines); // a failed operation leaves the value alone
}

TEST(DecimalTest, MultiplicationIsExactUpToFifteenPlacesThenRoundsHalfAwayFromZero)
{
    // Rounding starts only past the fifteenth place: 0.0000001 * 0.000000015 is 1.5 units of that
    // place and becomes 2, while 1.4 units become 1. A product that rounds to nothing still shows
    // its fifteen places. With eighteen whole digits, as in the long case, thirteen places remain.
    const BinaryCase products[] = {
        {"1.25", "1.25", "1.5625"},
        {"-3", "0.5", "-1.5"},
        {"19.99", "3", "59.97"},
        {"0.000000001", "0.000000001", "0.000000000000000"},
        {"0.0000001", "0.000000015", "0.000000000000002"},
        {"-0.0000001", "0.000000015", "-0.000000000000002"},
        {"0.0000001", "0.000000014", "0.000000000000001"},
        {"1234567890123456.123456789012345", "0.999999999999999", "1234567890123454.888888898888889"},
        // A long whole part leaves fewer than fifteen places within 31 digits.
        {"123456789.123456789", "987654321.987654321", "121932631356500531.3472031691126"},
        {"9999999999999999", "999999999999999.9", "9999999999999998000000000000000"},
    };
    for (const auto& c : products) {
        EXPECT_EQ((dec(c.a) * dec(c.b)).toString(), c.expected) << c.a << " * " << c.b;
        // Swapping the factors must change neither the value nor the places.
        EXPECT_EQ((dec(c.b) * dec(c.a)).toString(), c.expected) << c.b << " * " << c.a;
    }
}

TEST(DecimalTest, ProductsPastThirtyOneWholeDigitsOverflow)
{
    // Ten to the sixteenth times ten to the fifteenth is a one with thirty-one zeros, a digit too
    // many. A factor ten times smaller, on the next line, gives thirty-one digits and fits.
    EXPECT_THROW(dec("10000000000000000") * dec("1000000000000000"), DecimalOverflow);
    EXPECT_NO_THROW(dec("10000000000000000") * dec("100000000000000"));
    EXPECT_THROW(dec(kThirtyOneNines) * dec(kThirtyOneNines), DecimalOverflow);
    EXPECT_THROW(dec(kThirtyOneNines) * dec("1.5"), DecimalOverflow);
    // Thirty whole digits and one place remain, so this product is exact at the full width.
    EXPECT_NO_THROW(dec(kThirtyOneNines) * dec("0.1"));
}

TEST(DecimalTest, DivisionRoundsToFifteenPlacesAndDropsTrailingZeros)
{
    // Unlike a product, a quotient sheds its trailing zeros: 7.50 / 2.5 is "3" and 100.00 / 0.01
    // is "10000". The whole part takes its digits first, so a third of a hundred quintillion, with
    // twenty whole digits, keeps eleven places.
    const BinaryCase quotients[] = {
        {"1", "3", "0.333333333333333"},
        {"2", "3", "0.666666666666667"},
        {"-2", "3", "-0.666666666666667"},
        {"2", "-3", "-0.666666666666667"},
        {"10", "4", "2.5"},
        {"7.50", "2.5", "3"},
        {"1", "8", "0.125"},
        {"0", "5", "0"},
        {"100.00", "0.01", "10000"},
        {"1", "0.000000000000003", "333333333333333.333333333333333"},
        {"100000000000000000000", "3", "33333333333333333333.33333333333"},
        {"1234567890123456.123456789012345", "1234567890123456.123456789012345", "1"},
    };
    for (const auto& c : quotients) {
        EXPECT_EQ((dec(c.a) / dec(c.b)).toString(), c.expected) << c.a << " / " << c.b;
    }
}

TEST(DecimalTest, DivisionByZeroYieldsZero)
{
    // A zero divisor is a defined case and does not throw. The second check shows that a zero
    // written with places counts as zero too.
    EXPECT_EQ((dec("123.45") / Decimal()).toString(), "0");
    EXPECT_EQ((dec("-1") / dec("0.00")).toString(), "0");
}

TEST(DecimalTest, QuotientsPastThirtyOneWholeDigitsOverflow)
{
    EXPECT_THROW(dec("1000000000000000000000000000000") / dec("0.1"), DecimalOverflow);
    EXPECT_THROW(dec(kThirtyOneNines) / dec("0.000000000000001"), DecimalOverflow);
}

// The middle column is a step such as "0.05" in one test and a count of places such as "2" in
// another, so it has to be read with the test that uses it.
struct RoundCase {
    const char* value;
    const char* step;
    const char* expected;
};

TEST(DecimalTest, RoundGoesToTheNearestStepHalfAwayFromZero)
{
    // The value is rounded to a whole number of steps: 7.025 is 140.5 steps of 0.05, goes to 141
    // and gives 7.05. The result carries the places of the step, so 2.3 to 0.01 is "2.30" and 12.5
    // to 5 is "15".
    const RoundCase cases[] = {
        {"2.5", "1", "3"},
        {"-2.5", "1", "-3"},
        {"2.4999", "1", "2"},
        {"-2.4999", "1", "-2"},
        {"0.005", "0.01", "0.01"},
        {"-0.005", "0.01", "-0.01"},
        {"0.0049", "0.01", "0.00"},
        {"2.345", "0.01", "2.35"},
        {"2.3", "0.01", "2.30"},
        {"1.0005", "0.001", "1.001"},
        {"-1.0005", "0.001", "-1.001"},
        {"1.00005", "0.0001", "1.0001"},
        {"1.00004999", "0.0001", "1.0000"},
        {"7.025", "0.05", "7.05"},
        {"7.024", "0.05", "7.00"},
        {"-7.025", "0.05", "-7.05"},
        {"12.5", "5", "15"},
        {"-12.5", "5", "-15"},
        {"12.49", "5", "10"},
        {"0", "0.01", "0.00"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(dec(c.value).round(dec(c.step)).toString(), c.expected) << c.value << " to " << c.step;
    }
}

TEST(DecimalTest, RoundWithAZeroOrNegativeStepLeavesTheValue)
{
    EXPECT_EQ(dec("2.345").round(Decimal()).toString(), "2.345");
    EXPECT_EQ(dec("2.345").round(dec("-0.01")).toString(), "2.345");
}

TEST(DecimalTest, RoundingAtTheTopOfTheRangeOverflowsRatherThanWraps)
{
    // The nearest multiple of ten lies above the largest value and needs thirty-two digits. On the
    // next line the value itself would not change, but carrying one place needs the extra digit.
    EXPECT_THROW(dec(kThirtyOneNines).round(dec("10")), DecimalOverflow);
    EXPECT_THROW(dec(kThirtyOneNines).roundedTo(1), DecimalOverflow);
}

TEST(DecimalTest, RoundedToAndTruncatedToCarryExactlyTheGivenPlaces)
{
    const RoundCase cases[] = {
        // value, places, rounded, truncated
        {"2.675", "2", "2.68"},
        {"-2.675", "2", "-2.68"},
        {"2.674", "2", "2.67"},
        {"1.5", "3", "1.500"},
        {"-0.5", "0", "-1"},
        {"0.49", "0", "0"},
    };
    for (const auto& c : cases) {
        // Here the step column holds a count of places, not a step.
        const int places = std::stoi(c.step);
        EXPECT_EQ(dec(c.value).roundedTo(places).toString(), c.expected) << c.value;
    }
    // Cutting goes toward zero, where rounding would give -2.68. It also never pads in these
    // checks: 2.6 cut to three places stays "2.6", while roundedTo turns 1.5 into "1.500".
    EXPECT_EQ(dec("-2.679").truncatedTo(2).toString(), "-2.67");
    EXPECT_EQ(dec("2.679").truncatedTo(0).toString(), "2");
    EXPECT_EQ(dec("2.6").truncatedTo(3).toString(), "2.6");
}

TEST(DecimalTest, ToStringWithPlacesRoundsOrPads)
{
    // The decimal 1.005 is held exactly and is a true half, so it rounds up. The double 1.005 lies
    // slightly below and gives "1.00" in the fromDouble cases.
    EXPECT_EQ(dec("1.005").toString(2), "1.01");
    EXPECT_EQ(dec("-1.005").toString(2), "-1.01");
    EXPECT_EQ(dec("1.5").toString(3), "1.500");
    EXPECT_EQ(Decimal(2).toString(2), "2.00");
    EXPECT_EQ(dec("0.4").toString(0), "0");
}

TEST(DecimalTest, ToIntCutsTowardZero)
{
    EXPECT_EQ(dec("2.9").toInt(), 2);
    EXPECT_EQ(dec("-2.9").toInt(), -2);
    EXPECT_EQ(dec("-0.5").toInt(), 0);
    // The lowest long long has no positive counterpart in its type, so cutting the magnitude and
    // negating it within long long would break on this value.
    EXPECT_EQ(Decimal(std::numeric_limits<long long>::min()).toInt(), std::numeric_limits<long long>::min());
    EXPECT_THROW(dec("10000000000000000000").toInt(), DecimalOverflow);
}

struct DoubleCase {
    double value;
    int places;
    const char* expected;
};

TEST(DecimalTest, FromDoubleRoundsTheBinaryValueHalfAwayFromZero)
{
    // What counts is the binary value the double really holds, not its shortest decimal spelling.
    // The result carries exactly the places asked for, even when the value vanishes, as 1e-20
    // does.
    const DoubleCase cases[] = {
        {2.675, 2, "2.67"},  // stored as 2.67499999999999982...
        {1.005, 2, "1.00"},  // stored as 1.00499999999999989...
        {0.125, 2, "0.13"},  // exact in binary: a true half
        {-0.125, 2, "-0.13"},
        {2.5, 0, "3"},
        {-2.5, 0, "-3"},
        {1234.5678, 2, "1234.57"},
        {0.1, 15, "0.100000000000000"},
        {1e-20, 15, "0.000000000000000"},
        {123456789012345.0, 0, "123456789012345"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Decimal::fromDouble(c.value, c.places).toString(), c.expected) << c.value;
    }
}

TEST(DecimalTest, FromDoubleRefusesWhatNoDecimalHolds)
{
    EXPECT_THROW(Decimal::fromDouble(std::nan(""), 2), DecimalOverflow);
    EXPECT_THROW(Decimal::fromDouble(std::numeric_limits<double>::infinity(), 2), DecimalOverflow);
    EXPECT_THROW(Decimal::fromDouble(1e40, 0), DecimalOverflow);
    // Twenty-one whole digits and fifteen places would make thirty-six digits. The places asked
    // for are not reduced to make room, so the call throws.
    EXPECT_THROW(Decimal::fromDouble(1e20, 15), DecimalOverflow);
}

TEST(DecimalTest, ToDoubleGivesTheNearestDouble)
{
    EXPECT_EQ(dec("0.1").toDouble(), 0.1);
    EXPECT_EQ(dec("-1234.5").toDouble(), -1234.5);
}

TEST(DecimalTest, ComparisonsAreByValueAcrossPlaces)
{
    EXPECT_EQ(dec("1.50"), dec("1.5"));
    EXPECT_EQ(dec("0.000"), Decimal());
    EXPECT_LT(dec("1.5"), dec("1.51"));
    EXPECT_LT(dec("-1.5"), dec("-1.49"));
    EXPECT_LT(dec("-0.5"), dec("0.3"));
    EXPECT_GT(dec("0.000000000000001"), Decimal());
    EXPECT_LT(dec("-0.000000000000001"), Decimal());
    // Bringing both sides to fifteen places would stretch the nines to forty-six digits, more than
    // a 128-bit integer holds, so a comparison that simply scales both operands would go wrong
    // here.
    EXPECT_GT(dec(kThirtyOneNines), dec("999999999999999.999999999999999"));
    EXPECT_LT(dec("-" + kThirtyOneNines), dec("-999999999999999.999999999999999"));
    EXPECT_EQ(dec("2") <=> dec("2.000"), std::strong_ordering::equal);
    EXPECT_NE(dec("2.001"), dec("2"));
}

TEST(DecimalTest, FitsAsksWhetherAFieldHoldsTheValueWithoutLoss)
{
    // The first argument counts the digits in total and the second the places among them. Five
    // whole digits and two places need 7 and 2; with 6 and 2 only four whole digits are left, and
    // with 9 and 1 the second place would be lost.
    EXPECT_TRUE(dec("12345.67").fits(7, 2));
    EXPECT_FALSE(dec("12345.67").fits(6, 2));
    EXPECT_FALSE(dec("12345.67").fits(9, 1));
    EXPECT_TRUE(dec("1.50").fits(3, 1)); // the trailing zero loses nothing
    EXPECT_TRUE(dec("-999").fits(3, 0));
    EXPECT_TRUE(Decimal().fits(3, 0));
    // A lone zero before the point is not counted as a digit.
    EXPECT_EQ(dec("0.5").integerDigits(), 0);
    EXPECT_EQ(dec("-123.4").integerDigits(), 3);
}

} // namespace
