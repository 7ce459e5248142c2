#include "runtime/FixedText.h"

#include "support/ValuePrinters.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using corlane::FixedText;
using corlane::String;

struct AssignCase {
    int width;
    const char* text;
    const char* stored;
    const char* padded;
};

TEST(FixedTextTest, AssignmentCutsToTheWidthAndDropsTrailingBlanks)
{
    const AssignCase cases[] = {
        {5, "abc", "abc", "abc  "},
        {5, "abcdefgh", "abcde", "abcde"},
        {5, "ab   ", "ab", "ab   "},
        {5, "  ab", "  ab", "  ab "}, // leading blanks are text
        {5, "abcd      x", "abcd", "abcd "},
        {5, "", "", "     "},
        {3, "\xC3\xA9t\xC3\xA9s", "\xC3\xA9t\xC3\xA9", "\xC3\xA9t\xC3\xA9"}, // "étés": three characters, five bytes
        {2, "\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC", "\xE2\x82\xAC\xE2\x82\xAC", "\xE2\x82\xAC\xE2\x82\xAC"},
        {4, "\xC3\xA9", "\xC3\xA9", "\xC3\xA9   "},
    };
    for (const auto& c : cases) {
        FixedText field(c.width);
        field = c.text;
        EXPECT_EQ(field.str(), c.stored) << c.text;
        EXPECT_EQ(field.padded(), c.padded) << c.text;
        EXPECT_EQ(field.width(), c.width);
    }
}

TEST(FixedTextTest, CopyingIntoANarrowerFieldCutsAndKeepsTheTargetWidth)
{
    String<10> wide = "ABCDEFGHIJ";
    String<5> narrow;
    narrow = wide;
    EXPECT_EQ(narrow.str(), "ABCDE");
    EXPECT_EQ(narrow.width(), 5);

    FixedText target(3);
    target = FixedText(wide);
    EXPECT_EQ(target.width(), 3);
    EXPECT_EQ(target.str(), "ABC");

    String<4> copied(wide);
    EXPECT_EQ(copied.str(), "ABCD");
    EXPECT_EQ(copied.width(), 4);

    String<20> widened = narrow;
    EXPECT_EQ(widened.padded(), "ABCDE" + std::string(15, ' '));
}

TEST(FixedTextTest, AssigningAFieldToItselfOrItsOwnTextKeepsIt)
{
    String<6> field = "abcdef";
    const FixedText& same = field;
    field = same;
    EXPECT_EQ(field.str(), "abcdef");
    field = field.clip().substr(2);
    EXPECT_EQ(field.str(), "cdef");
}

TEST(FixedTextTest, ComparisonsIgnoreTrailingBlanksAndAreCaseSensitive)
{
    const String<8> abc = "abc";
    EXPECT_EQ(abc, String<3>("abc"));
    EXPECT_TRUE(abc == "abc   ");
    EXPECT_TRUE("abc" == abc);
    EXPECT_FALSE(abc == "ABC");
    EXPECT_FALSE(abc == " abc");
    EXPECT_LT(String<8>("ABC"), abc); // byte-wise: capitals first
    EXPECT_LT(abc, String<8>("abd"));
    EXPECT_LT(abc, String<8>("abc!"));   // '!' sorts above the padding blank
    EXPECT_GT(abc, String<8>("abc\t")); // a tab sorts below it
    EXPECT_LT(abc, String<8>("abc\xC3\xA9"));
    EXPECT_TRUE((abc <=> std::string_view("abc  ")) == 0);
    EXPECT_TRUE((abc <=> std::string_view("abd")) < 0);
}

TEST(FixedTextTest, ABlankFieldIsEmpty)
{
    String<4> field = "    ";
    EXPECT_TRUE(field.empty());
    EXPECT_EQ(field, "");
    field = "x";
    EXPECT_FALSE(field.empty());
}

} // namespace
