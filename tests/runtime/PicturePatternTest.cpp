// Pattern and text pictures.

#include "runtime/Picture.h"

#include "PictureTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corlane::pattern_picture_test {
// Named apart from the other test files, which unity builds compile together.
namespace {

using test::blanks;
using test::dec;
using test::hashes;

struct PatternCase {
    std::string picture;
    std::string value;
    std::string expected;
};

// Digits are placed from the right. Unused "#" positions become 0 and unused "<" positions become
// blanks, so 530 is "05:30" under "##:##" but " 5:30" under "P<#:##P".
TEST(PicturePattern, DigitsFillTheDigitPositionsFromTheRight)
{
    // The closing "#" in "<<<#" makes zero print as "0" instead of an empty number. With
    // lower-case marks, the capital P of "Page" is part of the layout. The fraction is cut, so
    // 12.9 gives "012" and not "013".
    const std::vector<PatternCase> cases = {
        {"P###-##-####P", "123456789", "123-45-6789"},
        {"@P###-##-####P", "12345678", "012-34-5678"},
        {"p###-##-####p", "0", "000-00-0000"},
        {"pPage: <<<#p", "7", "Page:    7"},
        {"pPage: <<<#p", "1234", "Page: 1234"},
        {"pPage: <<<#p", "0", "Page:    0"},
        {"pPage: <<<#p", "305", "Page:  305"},
        {"P(###) ###-####P", "8003569377", "(800) 356-9377"},
        {"##:##", "530", "05:30"},
        {"##:##", "1230", "12:30"},
        {"P<#:##P", "530", " 5:30"},
        {"P###PB", "0", blanks(3)},
        // Only the whole part is laid out.
        {"P###P", "12.9", "012"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("picture \"" + c.picture + "\", value " + c.value);
        EXPECT_EQ(format(dec(c.value), c.picture), c.expected);
    }
}

TEST(PicturePattern, ALayoutWithoutPMarksPrintsZeroAsBlank)
{
    // The same zero between P marks prints its digits, as "000-00-0000" does above, unless B is
    // added.
    EXPECT_EQ(format(Decimal(0), "##:##"), blanks(5));
}

TEST(PicturePattern, TooManyDigitsOrANegativeValueFillTheFieldWithHashes)
{
    // Each value has one digit more than the layout has positions, or a minus, for which a pattern
    // has no place. The fixed characters are overwritten as well, so the hashes cover the full
    // width.
    EXPECT_EQ(format(dec("1234567890"), "P###-##-####P"), hashes(11));
    EXPECT_EQ(format(dec("12345"), "pPage: <<<#p"), hashes(10));
    EXPECT_EQ(format(dec("-5"), "P###P"), hashes(3));
}

TEST(PicturePattern, TextTakesItsDigitsInOrder)
{
    // Text that already has its dashes is accepted, because only its digits are used. Empty text
    // supplies none and leaves zeros, and a tenth digit overflows just as it does for a number.
    EXPECT_EQ(format(std::string_view("123456789"), "P###-##-####P"), "123-45-6789");
    EXPECT_EQ(format(std::string_view("012-34-5678"), "P###-##-####P"), "012-34-5678");
    EXPECT_EQ(format(std::string_view(""), "P###-##-####P"), "000-00-0000");
    EXPECT_EQ(format(std::string_view("1234567890"), "P###-##-####P"), hashes(11));
}

TEST(PicturePattern, DeformatGivesBackTheDigits)
{
    const Picture ssn = Picture::parse("P###-##-####P");
    // The value loses leading zeros but the text form keeps them: "012-34-5678" gives "012345678".
    // Short input is not filled up, so eight digits stay eight.
    EXPECT_EQ(ssn.deformat("123-45-6789"), Decimal(123456789));
    EXPECT_EQ(ssn.deformatText("012-34-5678"), "012345678");
    EXPECT_EQ(ssn.deformatText("12345678"), "12345678");
    const Picture page = Picture::parse("pPage: <<<#p");
    EXPECT_EQ(page.deformat("Page:    7"), Decimal(7));
    EXPECT_EQ(page.deformatText("Page:  305"), "305");
    EXPECT_EQ(Picture::parse("##:##").deformat("12:30"), Decimal(1230));
    EXPECT_EQ(ssn.deformat(""), Decimal(0));
}

struct TextCase {
    std::string picture;
    std::string text;
    std::string expected;
};

// Width counts characters, not bytes: "€uro" is four characters in six bytes. Cutting by bytes
// could split a character and leave invalid text.
TEST(PictureString, TextIsCutOrPaddedToTheWidthInCharacters)
{
    const std::vector<TextCase> cases = {
        {"@s10", "Hello", "Hello     "},
        {"s3", "Hello", "Hel"},
        {"S5", "", blanks(5)},
        {"s4", "€uro sign", "€uro"},
        {"s2", "£", "£ "},
        {"@S1", "Yes", "Y"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("picture \"" + c.picture + "\", text \"" + c.text + "\"");
        EXPECT_EQ(format(std::string_view(c.text), c.picture), c.expected);
    }
}

TEST(PictureString, ANumberShowsAsItsPlainText)
{
    // Plain text has no separators and starts at the left. It is cut like any other text, so
    // -1234.5 in four positions shows "-123", with no hashes to warn that digits are gone.
    EXPECT_EQ(format(dec("-1234.5"), "s8"), "-1234.5 ");
    EXPECT_EQ(format(dec("-1234.5"), "s4"), "-123");
    EXPECT_EQ(format(Decimal(0), "s3"), "0  ");
}

TEST(PictureString, DeformatKeepsTheTextAndReadsItsNumber)
{
    const Picture text = Picture::parse("s10");
    // Trailing blanks are part of the text and stay; reading the number ignores them, and text
    // without a number gives 0.
    EXPECT_EQ(text.deformatText("abc  "), "abc  ");
    EXPECT_EQ(text.deformat(" 42.5 "), dec("42.5"));
    EXPECT_EQ(text.deformat("abc"), Decimal(0));
}

} // namespace
} // namespace corlane::pattern_picture_test
