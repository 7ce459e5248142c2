// The number every reversal of a voided check carries.

#include "cormisc/posting/sources/payables/APCkVoidNumber.h"

#include <gtest/gtest.h>

#include <string>

namespace corlane::cormisc::testing {
namespace {

struct NumberCase {
    // The name becomes the end of the generated test name, so it must be unique in the list and
    // hold no blanks or punctuation.
    const char* name;
    const char* voided;
    const char* expected;
};

class APCkVoidNumberTest : public ::testing::TestWithParam<NumberCase> {};

TEST_P(APCkVoidNumberTest, DerivesTheReversalsNumber)
{
    EXPECT_EQ(voidCheckNumber(GetParam().voided), GetParam().expected);
}

// The raised character is the next one in ASCII: 9 gives a colon, and a missing character counts
// as a blank, which gives an exclamation mark. The result never grows past fifteen characters.
// Fourteen characters therefore leave room for the colon alone, and fifteen leave the number as it
// was. Leading and trailing blanks are dropped before the length matters, so the padded 1042 still
// gets its suffix.
INSTANTIATE_TEST_SUITE_P(
    Numbers, APCkVoidNumberTest,
    ::testing::Values(NumberCase{"PlainNumberGetsColonOne", "1042", "1042:1"},
                      NumberCase{"TrailingBlanksAreDropped", "1042           ", "1042:1"},
                      NumberCase{"LeadingBlanksAreDropped", "   1042", "1042:1"},
                      NumberCase{"DigitAfterColonIsRaised", "1042:1", "1042:2"},
                      NumberCase{"LetterAfterColonIsRaised", "1042:A", "1042:B"},
                      NumberCase{"NineBecomesASecondColon", "1042:9", "1042::"},
                      NumberCase{"NothingAfterColonGivesExclamation", "1042:", "1042:!"},
                      NumberCase{"OnlyTheFirstColonCounts", "1042:1:7", "1042:2"},
                      NumberCase{"WhatFollowsTheRaisedCharacterIsDropped", "1042:1X", "1042:2"},
                      NumberCase{"AFullNumberWithoutColonStays", "123456789012345", "123456789012345"},
                      NumberCase{"FourteenCharactersKeepTheColonOnly", "12345678901234", "12345678901234:"},
                      NumberCase{"EftNumberWithPrefix", "EFT000321", "EFT000321:1"}),
    [](const ::testing::TestParamInfo<NumberCase>& param) { return std::string(param.param.name); });

} // namespace
} // namespace corlane::cormisc::testing
