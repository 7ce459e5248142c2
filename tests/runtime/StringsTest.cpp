/*
 * Pins down the string functions with tables of inputs and expected results, most of them walked
 * by a loop that prints the failing input. Several rules run through the tables: positions and
 * widths count characters, not UTF-8 bytes; positions start at 1, with 0 for not found; and a
 * width of zero or less gives an empty text. Blanks at the end are often mere padding, but which
 * functions ignore them differs, so each test settles that for its own function.
 */
#include "runtime/Strings.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace corlane;

// "é" and "€" in UTF-8: two and three bytes, one character each.
#define E_ACUTE "\xC3\xA9"
// Kept as separate literals because a hex escape takes in every hex digit that follows: written as
// one literal, the "12" after the euro sign would become part of its last escape.
#define EURO "\xE2\x82\xAC"

TEST(StringsTest, ClipRemovesTrailingBlanksOnly)
{
    EXPECT_EQ(clip("ab  "), "ab");
    EXPECT_EQ(clip("  ab"), "  ab");
    // Only spaces are clipped. The tab ends the search, so the space before it stays as well.
    EXPECT_EQ(clip("a b \t"), "a b \t");
    EXPECT_EQ(clip("    "), "");
    EXPECT_EQ(clip(""), "");
}

struct SubCase {
    const char* text;
    int start;
    int length;
    const char* expected;
};

TEST(StringsTest, SubTakesCharactersAndNeverReachesOutside)
{
    // The result is the part of the text covered by positions start to start + length - 1. Start 0
    // with length 3 covers 0, 1 and 2, of which 1 and 2 exist, giving "AB"; start -5 covers -5 to
    // -3 and gives nothing. In the row with length 2147483647, start + length does not fit an int,
    // so the end cannot be worked out by that plain sum.
    const SubCase cases[] = {
        {"ABCDE", 1, 3, "ABC"},
        {"ABCDE", 2, 3, "BCD"},
        {"ABCDE", 4, 10, "DE"},
        {"ABCDE", 5, 1, "E"},
        {"ABCDE", 6, 1, ""},
        {"ABCDE", 0, 3, "AB"},  // start 0 counts as 1 with one position fewer
        {"ABCDE", -1, 3, "A"},
        {"ABCDE", -5, 3, ""},
        {"ABCDE", 2, 0, ""},
        {"ABCDE", 2, -1, ""},
        {"ABCDE", 2, 2147483647, "BCDE"},
        {"", 1, 5, ""},
        {E_ACUTE "t" E_ACUTE, 2, 2, "t" E_ACUTE},
        {EURO "12", 1, 1, EURO},
        {EURO "12", 2, 5, "12"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(sub(c.text, c.start, c.length), c.expected) << c.text << ' ' << c.start << ' ' << c.length;
    }
}

struct InstringCase {
    const char* part;
    const char* text;
    int step;
    int start;
    int expected;
};

TEST(StringsTest, InstringFindsTheFirstPositionAtTheGivenSteps)
{
    // An empty part is not found, where std::string::find would report a match at the start. The
    // rows with accents show that characters are counted: the "1" after "é" and "€" is at position
    // 3 although five bytes come before it.
    const InstringCase cases[] = {
        {"C", "ABCDEF", 1, 1, 3},
        {"CD", "ABCDEF", 1, 1, 3},
        {"X", "ABCDEF", 1, 1, 0},
        {"AB", "ABCABC", 1, 2, 4},   // starts looking at position 2
        {"C", "ABCDEF", 2, 1, 3},    // positions 1, 3, 5
        {"D", "ABCDEF", 2, 1, 0},    // position 4 is never tried
        {"D", "ABCDEF", 2, 2, 4},    // positions 2, 4, 6
        {"F", "ABCDEF", 1, 7, 0},
        {"EFG", "ABCDEF", 1, 1, 0},  // may not run past the end
        {"", "ABC", 1, 1, 0},
        {"A", "", 1, 1, 0},
        {"A", "ABC", 0, 0, 1},       // step and start below 1 count as 1
        {"1", E_ACUTE EURO "1", 1, 1, 3},
        {EURO, "ab" EURO, 1, 1, 3},
        {":", "1042:A", 1, 1, 5},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(instring(c.part, c.text, c.step, c.start), c.expected)
            << '"' << c.part << "\" in \"" << c.text << "\" step " << c.step << " from " << c.start;
    }
}

TEST(StringsTest, UpperAndLowerChangeAsciiAndLatinLettersOnly)
{
    struct Case {
        const char* text;
        const char* upper;
        const char* lower;
    };
    // In Latin-1 a small letter lies 32 above its capital, but × and ÷ are the same distance apart
    // within those ranges, so they need an exception.
    const Case cases[] = {
        {"abc XYZ 123!", "ABC XYZ 123!", "abc xyz 123!"},
        {"\xC3\xA0\xC3\xA9\xC3\xBE", "\xC3\x80\xC3\x89\xC3\x9E", "\xC3\xA0\xC3\xA9\xC3\xBE"}, // àéþ / ÀÉÞ
        {"\xC3\x97\xC3\xB7", "\xC3\x97\xC3\xB7", "\xC3\x97\xC3\xB7"},                         // × and ÷ stay
        {"\xC3\x9F\xC3\xBF", "\xC3\x9F\xC3\xBF", "\xC3\x9F\xC3\xBF"},                         // ß and ÿ have no Latin-1 capital
        {EURO "a", EURO "A", EURO "a"},
        {"", "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(upper(c.text), c.upper) << c.text;
        EXPECT_EQ(lower(c.text), c.lower) << c.text;
        // Raising a text first must not change what lower gives, which holds only if upper leaves
        // alone the letters that lower could not bring back.
        EXPECT_EQ(lower(upper(c.text)), lower(c.text)) << c.text;
    }
}

// Shared by the tests of left, right, center and all; the width is in characters.
struct WidthCase {
    const char* text;
    int width;
    const char* expected;
};

TEST(StringsTest, LeftDropsLeadingBlanksThenCutsOrPads)
{
    // Leading blanks go before the width is applied. In the last row " ét" loses its blank,
    // leaving two characters in three bytes, and one blank fills the width of 3; counting bytes
    // would add none.
    const WidthCase cases[] = {
        {"  abc", 5, "abc  "},
        {"abc", 2, "ab"},
        {"   ", 3, "   "},
        {"", 2, "  "},
        {"abc", 0, ""},
        {"abc", -1, ""},
        {" " E_ACUTE "t", 3, E_ACUTE "t "},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(left(c.text, c.width), c.expected) << c.text << ' ' << c.width;
    }
}

TEST(StringsTest, RightJustifiesTheClippedTextWithinTheWidth)
{
    // Only trailing blanks are clipped, so a leading one counts as text: " ab " becomes " ab",
    // three characters, and one blank in front fills the width of 4.
    const WidthCase cases[] = {
        {"abc  ", 5, "  abc"},
        {"abc", 5, "  abc"},
        {" ab ", 4, "  ab"},
        {"abcdef", 4, "abcd"},   // cut like any fixed-width value, at the end
        {"ab    cd", 4, "  ab"}, // cut to four, clipped, then justified
        {"", 3, "   "},
        {"abc", 0, ""},
        {E_ACUTE, 3, "  " E_ACUTE},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(right(c.text, c.width), c.expected) << c.text << ' ' << c.width;
    }
}

TEST(StringsTest, CenterPlacesTheTrimmedTextInTheMiddle)
{
    // Blanks are trimmed at both ends before the spare width is shared out. For "ab" in 5, three
    // blanks are spare: one goes left and two go right.
    const WidthCase cases[] = {
        {"ab", 6, "  ab  "},
        {"ab", 5, " ab  "}, // the odd blank goes to the right
        {"   ab ", 4, " ab "},
        {"abcdef", 3, "abc"},
        {"", 2, "  "},
        {"ab", 0, ""},
        {EURO, 3, " " EURO " "},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(center(c.text, c.width), c.expected) << c.text << ' ' << c.width;
    }
}

TEST(StringsTest, AllRepeatsTheTextToTheLength)
{
    // The last repetition may be cut short, as in "ababa". An empty text gives blanks and needs
    // its own case, since repeating it would never reach the length.
    const WidthCase cases[] = {
        {"-", 5, "-----"},
        {"ab", 5, "ababa"},
        {"abc", 2, "ab"},
        {"*", 0, ""},
        {"*", -3, ""},
        {"", 3, "   "},
        {E_ACUTE "x", 3, E_ACUTE "x" E_ACUTE},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(all(c.text, c.width), c.expected) << c.text << ' ' << c.width;
    }
}

TEST(StringsTest, IsNumericAcceptsOneSignedNumberBetweenBlanks)
{
    // Digits on one side of the point are enough, and a sign must directly precede the number.
    for (const char* text : {"0", "123", "-12", "+12", "3.", ".5", "-.5", "  42  ", "1234.5678", "007"}) {
        EXPECT_TRUE(isNumeric(text)) << '"' << text << '"';
    }
    // At least one digit is required, and grouping commas, exponents, currency signs and trailing
    // signs are all refused.
    for (const char* text : {"", "   ", "-", ".", "+.", "1.2.3", "1,000", "12a", "1 2", "- 1", "1-", "1e5", "$5", "1000-00", EURO "1"}) {
        EXPECT_FALSE(isNumeric(text)) << '"' << text << '"';
    }
}

TEST(StringsTest, InlistFindsTheEntryIgnoringTrailingBlanks)
{
    EXPECT_EQ(inlist("Job", {"Maintenance", "Job", "Equipment"}), 2);
    EXPECT_EQ(inlist("Job   ", {"Maintenance", "Job", "Equipment"}), 2);
    // The first match wins. Trailing blanks are ignored in the entries as well as in the value
    // sought.
    EXPECT_EQ(inlist("Job", {"Job  ", "Job"}), 1);
    EXPECT_EQ(inlist("job", {"Job"}), 0); // case counts
    EXPECT_EQ(inlist(" Job", {"Job"}), 0);
    // An empty value matches an entry of blanks, as both are empty once clipped.
    EXPECT_EQ(inlist("", {"a", "   "}), 2);
    EXPECT_EQ(inlist("x", {}), 0);
}

TEST(StringsTest, EqualIgnoringAsciiCaseFoldsAsciiLettersOnly)
{
    const struct {
        const char* a;
        const char* b;
        bool equal;
    } cases[] = {
        {"Darnmoor Corlane", "DARNMOOR corlane", true},
        {"", "", true},
        {"Key", "Key ", false},          // blanks count
        {"a[", "A{", false},             // '[' and '{' are 32 apart but not letters
        {E_ACUTE, "\xC3\x89", false},    // é and É: only ASCII folds
        {"Undo", "Und", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(equalIgnoringAsciiCase(c.a, c.b), c.equal) << c.a << " / " << c.b;
    }
}

TEST(StringsTest, NextCharacterRaisesTheLastCharacterByOne)
{
    // Trailing blanks are dropped first, then the last character moves to the next code point, not
    // the next letter: "Z" gives "[" and "9" gives ":". U+D7FF goes to U+E000, because the values
    // between are surrogates, which UTF-8 cannot hold. A text that is empty or all blanks has no
    // character to raise and gives an empty one.
    const std::pair<const char*, const char*> cases[] = {
        {"1042:A", "1042:B"},
        {"1042:A   ", "1042:B"},
        {"Z", "["},
        {"a9", "a:"},
        {"\x7F", "\xC2\x80"},                    // past ASCII into two bytes
        {"x" E_ACUTE, "x\xC3\xAA"},              // é -> ê
        {"x\xED\x9F\xBF", "x\xEE\x80\x80"},      // the surrogates are skipped
        {"", ""},
        {"   ", ""},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(nextCharacter(text), expected) << text;
    }
}

TEST(StringsTest, ComparePaddedTreatsTheShorterTextAsBlankPadded)
{
    EXPECT_TRUE(comparePadded("ab", "ab  ") == 0);
    EXPECT_TRUE(comparePadded("", "   ") == 0);
    EXPECT_TRUE(comparePadded("ab", "ab!") < 0);
    EXPECT_TRUE(comparePadded("ab!", "ab") > 0);
    // The shorter text is read as if blanks followed it, and a tab (9) sorts below a blank (32),
    // so here the shorter text is the greater one.
    EXPECT_TRUE(comparePadded("ab", "ab\t") > 0);
    EXPECT_TRUE(comparePadded("ab\t", "ab") < 0);
    EXPECT_TRUE(comparePadded("B", "a") < 0);
    // This needs bytes compared as unsigned: as a signed char, 0xC3 would be negative and sort
    // before "z".
    EXPECT_TRUE(comparePadded("z", E_ACUTE) < 0); // UTF-8 bytes sort above ASCII
}

} // namespace
