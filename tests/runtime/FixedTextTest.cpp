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

struct FieldCopyCase {
    int sourceWidth;
    const char* sourceText;
    int targetWidth;
    const char* stored;
};

// A field copied into another keeps what the target's width holds, whether the source is
// narrower, as wide or wider, with multi-byte and stray bytes at the cut; the target's earlier,
// longer text never shows through.
TEST(FixedTextTest, CopyingAFieldKeepsWhatTheTargetWidthHoldsForEveryWidth)
{
    const FieldCopyCase cases[] = {
        {3, "abc", 5, "abc"},
        {3, "ab ", 3, "ab"},
        {5, "abcde", 5, "abcde"},
        {5, "abcde", 3, "abc"},
        {5, "ab cd", 3, "ab"},   // the cut leaves a blank at the end, which goes
        {5, "  a", 2, ""},       // only blanks are left
        {1, "x", 12, "x"},
        {4, "", 2, ""},
        // "é€ab": four characters in seven bytes.
        {4, "\xC3\xA9\xE2\x82\xAC" "ab", 4, "\xC3\xA9\xE2\x82\xAC" "ab"},
        {4, "\xC3\xA9\xE2\x82\xAC" "ab", 2, "\xC3\xA9\xE2\x82\xAC"},
        {4, "\xC3\xA9\xE2\x82\xAC" "ab", 1, "\xC3\xA9"},
        {2, "\xC3\xA9\xE2\x82\xAC" "ab", 3, "\xC3\xA9\xE2\x82\xAC"},
        {2, "\xC3\xA9\xE2\x82\xAC" "ab", 7, "\xC3\xA9\xE2\x82\xAC"},
        // Stray bytes count as one character each; a lead byte cut from its follower stands alone.
        {3, "\x80\x80\x80\x80", 3, "\x80\x80\x80"},
        {3, "\x80\x80\x80\x80", 2, "\x80\x80"},
        {3, "ab\xC3\xA9", 3, "ab\xC3\xA9"},
        {3, "ab\xC3", 4, "ab\xC3"},
        {3, "a\xC3 b", 9, "a\xC3"},
        {2, "a\xE2\x82", 2, "a\xE2\x82"},
        {2, "a\xE2\x82", 1, "a"},
    };
    for (const auto& c : cases) {
        FixedText source(c.sourceWidth);
        source = c.sourceText;
        FixedText target(c.targetWidth);
        target = "a stale text longer than any target";
        target = source;
        EXPECT_EQ(target.str(), c.stored) << c.sourceWidth << " -> " << c.targetWidth << ": " << c.sourceText;
        EXPECT_EQ(target.width(), c.targetWidth);
        // The copy is what assigning the source's text directly keeps.
        FixedText direct(c.targetWidth);
        direct = source.clip();
        EXPECT_EQ(target.str(), direct.str()) << c.sourceText;
        // Copying it back into a field as wide keeps it again.
        FixedText again(c.targetWidth);
        again = target;
        EXPECT_EQ(again.str(), c.stored);
        // The source itself is untouched, and copying a field onto itself keeps it.
        const std::string before = source.str();
        source = source;
        EXPECT_EQ(source.str(), before);
    }
}

// Records copy their text fields as whole records; each field keeps its own text.
TEST(FixedTextTest, ARecordCopiedOverAnotherTakesEveryTextField)
{
    struct Record {
        String<2> state;
        String<10> job;
        String<30> description;
    };
    Record source{"CA", "J-1\xC3\xA9", "concrete pour, east wall"};
    Record target{"NEVADA", "a job of a longer name", "a description that was here before and is long"};
    target = source;
    EXPECT_EQ(target.state.str(), "CA");
    EXPECT_EQ(target.job.str(), "J-1\xC3\xA9");
    EXPECT_EQ(target.description.str(), "concrete pour, east wall");
    EXPECT_EQ(target.description.width(), 30);
    source.job = "changed";
    EXPECT_EQ(target.job.str(), "J-1\xC3\xA9");
    Record& same = target;
    target = same;
    EXPECT_EQ(target.state.str(), "CA");
}

} // namespace
