#include "runtime/Utf8.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string_view>

namespace {

struct OffsetCase {
    std::string_view text;
    int index;
    std::size_t offset;
};

// Plain ASCII, ASCII running into two-, three- and four-byte characters, stray and cut-off
// sequences, and indexes past the end or below zero.
TEST(Utf8Test, EachCharacterStartsWhereTheCharactersBeforeItEnd)
{
    const OffsetCase cases[] = {
        {"abcdef", 0, 0},
        {"abcdef", 4, 4},
        {"abcdef", 6, 6},
        {"abcdef", 9, 6},
        {"abcdef", -2, 0},
        {"", 3, 0},
        {"ab\xC3\xA9" "cd", 2, 2},               // "abécd": the é starts at byte 2
        {"ab\xC3\xA9" "cd", 3, 4},               // ... and the c after its two bytes
        {"ab\xC3\xA9" "cd", 5, 6},
        {"a\xE2\x82\xAC" "b", 2, 4},             // "a€b"
        {"a\xF0\x9F\x98\x80" "b", 2, 5},         // a four-byte character
        {"\xC3\xA9t\xC3\xA9s", 3, 5},            // "étés" from its first byte on
        {"ab\x80" "cd", 3, 3},                   // a stray continuation byte is one character
        {"ab\xC3" "cd", 3, 3},                   // a lead byte without its continuation too
        {"abc\xE2\x82", 4, 5},                   // a sequence cut off by the end
        {"abcdefghij\xC3\xA9", 10, 10},
        {"abcdefghij\xC3\xA9", 11, 12},
    };
    for (const OffsetCase& each : cases) {
        EXPECT_EQ(corlane::characterOffset(each.text, each.index), each.offset)
            << "text \"" << each.text << "\", character " << each.index;
    }
}

TEST(Utf8Test, TheFirstCharactersNeverEndInsideACharacter)
{
    EXPECT_EQ(corlane::firstCharacters("ab\xC3\xA9" "cd", 3), "ab\xC3\xA9");
    EXPECT_EQ(corlane::firstCharacters("abcd", 2), "ab");
    EXPECT_EQ(corlane::firstCharacters("abcd", 0), "");
}

} // namespace
