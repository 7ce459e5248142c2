// Number pictures: layout, signs, separators, currency texts, fill, rounding and overflow,
// and reading formatted numbers back.

#include "runtime/Picture.h"

#include "PictureTestSupport.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace corlane::number_picture_test {
// Named apart from the other test files, which unity builds compile together.
namespace {

using test::blanks;
using test::dec;
using test::hashes;

// The value is kept as text so that it becomes an exact decimal; a double could not hold 0.005 or
// 2.675 exactly, and the rounding rows depend on the exact half.
struct FormatCase {
    std::string picture;
    std::string value;
    std::string expected;
};

// Runs a whole table even when a row fails. Failures are all reported from the line in this loop,
// so the trace is what tells which picture and value went wrong.
void expectFormats(const std::vector<FormatCase>& cases)
{
    for (const auto& c : cases) {
        SCOPED_TRACE("picture \"" + c.picture + "\", value " + c.value);
        EXPECT_EQ(format(dec(c.value), c.picture), c.expected);
    }
}

TEST(PictureNumber, SignedAmountsAreRightJustifiedWithSeparatorsAndTwoPlaces)
{
    // The number before the point in a picture is the full field width, counting sign, separators
    // and decimals: "-1,234.50" takes 9 of 19 positions and leaves 10 blanks. The number after the
    // point is the decimal places, padded with zeros as in "1.5000".
    expectFormats({
        {"n-19.2", "-1234.5", blanks(10) + "-1,234.50"},
        {"n-19.2", "1234567.891", blanks(7) + "1,234,567.89"},
        {"n-19.2", "999", blanks(13) + "999.00"},
        {"n-19.2", "1000", blanks(11) + "1,000.00"},
        {"n-19.2", "0", blanks(15) + "0.00"},
        {"n-19.2", "0.5", blanks(15) + "0.50"},
        {"@n-19.2", "-100000", blanks(8) + "-100,000.00"},
        {"N-10.4", "1.5", blanks(4) + "1.5000"},
        {"n-7.1", "-2.25", blanks(3) + "-2.3"},
        {"n-14", "-1234567", blanks(4) + "-1,234,567"},
    });
}

TEST(PictureNumber, RoundsHalfAwayFromZeroAndDropsTheSignOfAValueShownAsZero)
{
    // The sign is decided after rounding: -0.005 becomes -0.01 and keeps its minus, while -0.004
    // becomes 0.00 and loses it. Rounding may also add a digit in front, as 9.995 does in becoming
    // 10.00, so the layout has to start from the rounded value.
    expectFormats({
        {"n-19.2", "0.005", blanks(15) + "0.01"},
        {"n-19.2", "-0.005", blanks(14) + "-0.01"},
        {"n-19.2", "-0.004", blanks(15) + "0.00"},
        {"n-19.2", "2.675", blanks(15) + "2.68"},
        {"n-5", "-0.5", blanks(3) + "-1"},
        {"n~P ~-21", "1234.5", blanks(14) + "P 1,235"},
        {"n-19.2", "9.995", blanks(14) + "10.00"},
    });
}

TEST(PictureNumber, BlankWhenZeroLeavesTheWholeFieldBlankIncludingValuesThatRoundToZero)
{
    // B also looks at the rounded value, so 0.004 with two places counts as zero. The currency
    // text and the percent sign vanish with the digits.
    expectFormats({
        {"n-14.2b", "0", blanks(14)},
        {"n-14.2b", "0.004", blanks(14)},
        {"n-14.2b", "-0.004", blanks(14)},
        {"N-14.2B", "0", blanks(14)},
        {"n-14.2b", "-12", blanks(8) + "-12.00"},
        {"n3b", "0", blanks(3)},
        {"n-6~%~b", "0", blanks(6)},
        {"n~P ~-14b", "0", blanks(14)},
        {"N_12B", "0", blanks(12)},
    });
}

TEST(PictureNumber, WholeNumberPicturesWithAndWithoutSeparators)
{
    // The underscore, before or after the width, turns separators off; without it "n20" groups the
    // digits. "1234567" fills "n_7" exactly because no commas take up room.
    expectFormats({
        {"n_7", "1234567", "1234567"},
        {"n_7", "42", blanks(5) + "42"},
        {"n_15", "596215", blanks(9) + "596215"},
        {"n_15.2", "5962.15", blanks(8) + "5962.15"},
        {"N_12B", "1042", blanks(8) + "1042"},
        {"n6_", "123456", "123456"},
        {"n20", "1234567", blanks(11) + "1,234,567"},
        {"N4", "12", blanks(2) + "12"},
        {"n3b", "999", "999"},
        {"n-3b", "-12", "-12"},
        {"n-3b", "12", " 12"},
    });
}

TEST(PictureNumber, ZeroFilledPicturesWriteEveryPositionAsADigit)
{
    // A leading zero in the width asks for zero fill and also leaves out separators. The minus
    // takes one of the positions, so -5 in four is "-005", not "-0005".
    expectFormats({
        {"N04", "42", "0042"},
        {"N04", "0", "0000"},
        {"N06", "1234", "001234"},
        {"N012", "123456", "000000123456"},
        {"n010", "7", "0000000007"},
        {"n01", "7", "7"},
        {"N04", "-5", "-005"},
        {"N08", "1234567", "01234567"},
    });
}

TEST(PictureNumber, CurrencyTextsStandInFrontOfTheNumberInTheOrderWritten)
{
    // The minus stands where the picture has it: "n$-" gives "$-1,234.50" and "n-$" gives
    // "-$5.00". A blank inside the tildes belongs to the text, as in "P 1,234". The padding goes
    // in front of the currency text, and a positive value leaves no gap where the sign would be.
    expectFormats({
        {"n$-19.2", "1234.5", blanks(10) + "$1,234.50"},
        {"n$-19.2", "-1234.5", blanks(9) + "$-1,234.50"},
        {"n-$10.2", "-5", blanks(4) + "-$5.00"},
        {"n~$~-16.2", "-5", blanks(10) + "$-5.00"},
        {"n~NGN~-19.2", "-1234.5", blanks(7) + "NGN-1,234.50"},
        {"n~CFA~-19.2", "1000000", blanks(4) + "CFA1,000,000.00"},
        {"n~P ~-21", "-1234.4", blanks(13) + "P -1,234"},
        {"n~R~-21", "1234", blanks(15) + "R1,234"},
        {"n~P ~-14b", "1234.4", blanks(7) + "P 1,234"},
        {"@n$-20.2b", "12", blanks(14) + "$12.00"},
    });
}

TEST(PictureNumber, ADecimalCommaTakesPeriodsBetweenThousands)
{
    // The backquote in place of the point swaps both marks: comma before the decimals, periods
    // between thousands. With the underscore only the decimal comma is left, as in "1234,50".
    expectFormats({
        {"n~DZ ~-25`2", "-1234567.5", blanks(9) + "DZ -1.234.567,50"},
        {"n~DZ ~-14`2b", "1234.5", blanks(3) + "DZ 1.234,50"},
        {"n~DZ ~-14`2b", "0", blanks(14)},
        {"n_10`2", "1234.5", blanks(3) + "1234,50"},
    });
}

TEST(PictureNumber, WidthsCountCharactersSoAEuroSignTakesOnePosition)
{
    // In UTF-8 the euro sign is three bytes and the pound sign two, so these 19-position fields
    // are 21 and 20 bytes long. Padding by byte count would give too few blanks.
    const std::string formatted = format(dec("-1234.5"), "n~€~-19.2");
    EXPECT_EQ(formatted, blanks(9) + "€-1,234.50");
    EXPECT_EQ(format(dec("-1234.5"), "n~£~-19.2"), blanks(9) + "£-1,234.50");
}

TEST(PictureNumber, PercentPicturesAppendTheSignWithinTheWidth)
{
    // The value is not multiplied by 100: 12.5 shows as "12.50%". The percent sign uses one
    // position, so 100 just fits "n4~%~".
    expectFormats({
        {"N5~%~", "100", " 100%"},
        {"N5~%~", "7", "   7%"},
        {"n-6~%~b", "-25", "  -25%"},
        {"n7.2~%~", "12.5", " 12.50%"},
        {"N6.2~%~B", "0", blanks(6)},
        {"n-10.4~%~", "-3.14159", "  -3.1416%"},
        {"n4~%~", "100", "100%"},
        {"@n-9~%~", "-45", blanks(5) + "-45%"},
    });
}

TEST(PictureNumber, ANegativeValueUnderAnUnsignedPictureKeepsItsMinus)
{
    // The minus follows the currency text here, giving "$-5.00", and it needs a free position like
    // any other character.
    expectFormats({
        {"n14.2", "-5", blanks(9) + "-5.00"},
        {"n14.2", "-1234.5", blanks(5) + "-1,234.50"},
        {"n$21.2", "-5", blanks(15) + "$-5.00"},
        {"n7.2~%~", "-12.5", "-12.50%"},
        // No room for the minus: the field overflows rather than showing a positive amount.
        {"n3", "-123", hashes(3)},
        {"n3", "123", "123"},
    });
}

TEST(PictureNumber, AValueThatDoesNotFitFillsTheFieldWithHashes)
{
    // Separators and currency count against the width: 12345678901.23 needs 17 positions as
    // "12,345,678,901.23" and has 14. Hashes replace the whole field, currency text included, so
    // that cut digits are never taken for a smaller amount.
    expectFormats({
        {"n14.2", "12345678901.23", hashes(14)},
        {"n_7", "12345678", hashes(7)},
        {"N04", "12345", hashes(4)},
        {"n-3b", "-123", hashes(3)},
        {"n4~%~", "1000", hashes(4)},
        {"n-19.2", "9999999999999999999999999999999", hashes(19)},
        {"n~DZ ~-14`2b", "123456789", hashes(14)},
    });
}

TEST(PictureNumber, TheLargestDecimalFormatsInAWideEnoughField)
{
    // The largest value has 31 digits. With 10 commas, the minus and ".00" it fills all 45
    // positions exactly, so any extra padding or separator would turn this row into hashes.
    expectFormats({
        {"n-45.2", "-9999999999999999999999999999999",
         "-9,999,999,999,999,999,999,999,999,999,999.00"},
        {"n_31", "9999999999999999999999999999999", "9999999999999999999999999999999"},
        {"n-20.15", "-0.000000000000001", "  -0.000000000000001"},
    });
}

TEST(PictureNumber, TextIsReadAsANumberBeforeFormatting)
{
    // Text that is no number counts as zero, so "abc" prints "0", and empty text under a B picture
    // prints blank.
    EXPECT_EQ(format(std::string_view("1,234.5"), "n-10.2"), "  1,234.50");
    EXPECT_EQ(format(std::string_view("-42"), "n_5"), "  -42");
    EXPECT_EQ(format(std::string_view("abc"), "n_5"), "    0");
    EXPECT_EQ(format(std::string_view(""), "n_5b"), blanks(5));
    // Formatting never throws: text with more digits than a value holds cannot fit any field.
    EXPECT_EQ(format(std::string_view("1234567890123456789012345678901234567890"), "n-45"), hashes(45));
    // The other families follow the same rule: too many digits give a date field of hashes, not an
    // exception.
    EXPECT_EQ(format(std::string_view("1234567890123456789012345678901234567890"), "d1"), hashes(8));
}

struct ReadCase {
    std::string picture;
    std::string text;
    std::string expected;
};

TEST(PictureNumber, DeformatRemovesCurrencySeparatorsAndBlanksAndReadsTheSign)
{
    // A minus may stand before or after the currency text or behind the number, and parentheses
    // also mean negative. Which mark is the decimal one depends on the picture: under a backquote
    // picture the periods in "-1.234.567,50" are dropped and the comma starts the decimals.
    // Results are compared as values, so "-1,234.50" matches "-1234.5".
    const std::vector<ReadCase> cases = {
        {"n$-19.2", "$1,234.50-", "-1234.50"},
        {"n$-19.2", "         $-1,234.50", "-1234.5"},
        {"n$-19.2", "-$1,234.50", "-1234.5"},
        {"n-14.2", "(12.00)", "-12"},
        {"n-14.2", "  ( 1,000 )", "-1000"},
        {"n-14.2", "+7.25", "7.25"},
        {"n-14.2", ".5", "0.5"},
        {"n~DZ ~-25`2", "       DZ -1.234.567,50", "-1234567.5"},
        {"n~P ~-21", "P 1,235", "1235"},
        {"n~€~-19.2", "€-1,234.50", "-1234.5"},
        {"N5~%~", " 100%", "100"},
        {"n-6~%~b", "  -25%", "-25"},
        {"n_15.2", "        5962.15", "5962.15"},
        {"N012", "000000123456", "123456"},
        // A number picture reads any amount an importer hands it, whatever its width.
        {"n-10.2", "12,345,678,901.234", "12345678901.234"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("picture \"" + c.picture + "\", text \"" + c.text + "\"");
        EXPECT_EQ(deformat(c.text, c.picture), dec(c.expected));
    }
}

TEST(PictureNumber, DeformatGivesZeroForTextThatIsNotOneNumber)
{
    // At most one sign is accepted, in one form: "+5-", "--5" and "-(5)" all fail, as do unpaired
    // parentheses. Nothing is salvaged from the readable part, so "12a" gives 0 and not 12.
    for (const std::string text : {"", "   ", "12a", "1,234.5,6", "--5", "(5", "5)", "5-3", "-(5)", "1.2.3", "$",
                                   "+5-", "12 - 3"}) {
        SCOPED_TRACE("text \"" + text + "\"");
        EXPECT_EQ(deformat(text, "n-14.2"), Decimal(0));
        EXPECT_EQ(Picture::parse("n-14.2").deformatText(text), "0");
    }
}

TEST(PictureNumber, DeformatRefusesMoreDigitsThanADecimalHolds)
{
    // The text has 32 digits, one more than fits, while the picture has 40 positions, so the width
    // is not what stops it. Unlike unreadable text, it throws instead of giving a 0 that would
    // hide a real amount.
    EXPECT_THROW(deformat("12345678901234567890123456789012", "n_40"), DecimalOverflow);
}

TEST(PictureNumber, DeformatTextIsThePlainNumberAsWritten)
{
    // A trailing minus moves to the front, but the decimals stay as typed: "12.00" is not
    // shortened to "12".
    const Picture amount = Picture::parse("n$-19.2");
    EXPECT_EQ(amount.deformatText("$1,234.50-"), "-1234.50");
    EXPECT_EQ(amount.deformatText("   $12.00"), "12.00");
}

// Every value a picture shows in full reads back as the value rounded to the picture's places.
TEST(PictureNumber, FormattedValuesReadBackAsTheRoundedValue)
{
    struct RoundTrip {
        std::string picture;
        int places;
    };
    const std::vector<RoundTrip> pictures = {{"n-19.2", 2}, {"n$-19.2", 2}, {"n~DZ ~-25`2", 2}, {"n_15.2", 2},
                                             {"n-20.4", 4},  {"N012", 0},    {"n~€~-19.2", 2},   {"n-10.2~%~", 2},
                                             {"n~P ~-21", 0}, {"n14.2", 2}};
    // The fixed seed makes each run test the same values. The numbers are drawn with % because the
    // standard fixes the generator's output but not that of its distributions.
    std::mt19937_64 generator(20240229);
    for (const auto& [text, places] : pictures) {
        const Picture picture = Picture::parse(text);
        // Stops at once, naming the picture, if it was not read as a number picture; otherwise
        // hundreds of rows would fail for that single reason.
        ASSERT_EQ(picture.family(), Picture::Family::Number) << text;
        for (int i = 0; i < 300; ++i) {
            const auto mantissa = static_cast<std::int64_t>(generator() % 2000000000000ULL) - 1000000000000LL;
            const auto valuePlaces = static_cast<int>(generator() % 5);
            // The mantissa starts below 10^12 in size, and shifting it right by 0 to 39 bits
            // brings it down to about 1, so long and short amounts and zero all occur. With 3
            // places, a mantissa of 123456 is 123.456.
            const Decimal value = Decimal::fromScaled(mantissa >> (i % 40), valuePlaces);
            const std::string shown = picture.format(value);
            // A field of hashes holds no digits to read back. This happens, for example, when a
            // negative value with 12 digits meets "N012".
            if (shown.find('#') != std::string::npos) {
                continue;
            }
            SCOPED_TRACE(text + " " + value.toString() + " -> \"" + shown + "\"");
            // Only the shown decimals can come back, so the original is rounded first: 123.456
            // under two places must return as 123.46.
            EXPECT_EQ(picture.deformat(shown), value.roundedTo(places));
        }
    }
}

} // namespace
} // namespace corlane::number_picture_test
