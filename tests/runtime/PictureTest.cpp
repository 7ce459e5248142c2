// Reading pictures: families, widths, letter case, and pictures that cannot be read.

#include "runtime/Picture.h"

#include "PictureTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corlane::picture_test {
// Named apart from the other test files, which unity builds compile together.
namespace {

using test::dec;

// The width is the number of characters a formatted value takes, which callers can use to lay out
// a field before they have a value.
struct ParseCase {
    std::string picture;
    Picture::Family family;
    int width;
};

TEST(Picture, EachPictureIsReadAsItsFamilyWithItsWidth)
{
    using Family = Picture::Family;
    // The marks that only steer the layout add no width: "@", B, and the P marks, so
    // "P###-##-####P" is 11 wide. The percent sign does count, being inside the 6 of "n-6~%~b".
    // Blanks around a picture are ignored.
    const std::vector<ParseCase> cases = {
        {"n-19.2", Family::Number, 19},
        {"@N-19.2B", Family::Number, 19},
        {"n~€~-19.2", Family::Number, 19},
        {"n~DZ ~-25`2", Family::Number, 25},
        {"N012", Family::Number, 12},
        {"n6_", Family::Number, 6},
        {"n-6~%~b", Family::Number, 6},
        {"d1", Family::Date, 8},
        {"@D01B", Family::Date, 8},
        {"D2", Family::Date, 10},
        {"d4", Family::Date, 18},
        {"T3", Family::Time, 7},
        {"t3b", Family::Time, 7},
        {"t7", Family::Time, 8},
        {"P###-##-####P", Family::Pattern, 11},
        {"pPage: <<<#p", Family::Pattern, 10},
        {"##:##", Family::Pattern, 5},
        {"@s10", Family::String, 10},
        {"S255", Family::String, 255},
        {"  @n_7  ", Family::Number, 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("picture \"" + c.picture + "\"");
        const Picture picture = Picture::parse(c.picture);
        EXPECT_EQ(picture.family(), c.family);
        EXPECT_EQ(picture.width(), c.width);
    }
}

TEST(Picture, APictureThatCannotBeReadFormatsAsEmptyText)
{
    // Parsing does not throw for these. Some lack a part, such as a width or a closing tilde or P;
    // others have something left over, as in "d1c" and "s10b"; and "n5.5" asks for as many
    // decimals as it has positions. Blanks are allowed around a picture but not within it, so "@N
    // 10" fails.
    for (const std::string text : {"", "@", "   ", "x10", "e12.2", "n", "n-", "n$", "n10.", "n10.2.", "n10.2x", "n5.5",
                                   "n--5", "n~abc", "n~P ~", "n5~%", "@N 10", "n0", "n99999999", "n10.40", "d", "d3",
                                   "d1c", "d10", "t", "t1", "t3x", "s", "s0", "s10b", "P123P", "P###", "pp", "@P"}) {
        SCOPED_TRACE("picture \"" + text + "\"");
        const Picture picture = Picture::parse(text);
        EXPECT_EQ(picture.family(), Picture::Family::Invalid);
        EXPECT_EQ(picture.width(), 0);
        // An invalid picture gives empty text and not hashes, which mean a value that does not
        // fit. Its text result is also empty, where a number picture answers "0" for unreadable
        // text.
        EXPECT_EQ(picture.format(dec("-1234.5")), "");
        EXPECT_EQ(picture.format(std::string_view("text")), "");
        EXPECT_EQ(picture.deformat("1,234"), Decimal(0));
        EXPECT_EQ(picture.deformatText("1,234"), "");
    }
}

TEST(Picture, OneParsedPictureFormatsManyValuesAlike)
{
    // Values of different sign and size are formatted in turn, with a blank field in between, to
    // show that no call affects the next. The last line checks that parsing once and parsing on
    // each call give the same text.
    const Picture amount = Picture::parse("n$-14.2b");
    const Picture copy = amount; // report controls keep their own copies
    EXPECT_EQ(amount.format(dec("1")), "         $1.00");
    EXPECT_EQ(copy.format(dec("-2.5")), "        $-2.50");
    EXPECT_EQ(amount.format(Decimal(0)), "              ");
    EXPECT_EQ(amount.format(dec("1")), format(dec("1"), "n$-14.2b"));
}

} // namespace
} // namespace corlane::picture_test
