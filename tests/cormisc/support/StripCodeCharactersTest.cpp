// Removing added characters from cost codes, plain and combined with cost type and group code.

#include "cormisc/support/StripCodeCharacters.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corlane::cormisc::testing {
namespace strip_code_characters_test {

// Runs both forms of the stripping function over tables of cases, each with a code, the added
// characters and a type, for codes six characters long. With type 1 the added characters are
// looked for straight after the six, with type 0 in front of them. The plain form closes the gap;
// the padded form fills it with blanks.
struct StripCase {
    const char* code;
    int type;
    const char* added;
    const char* expected;
};

TEST(StripCodeCharactersTest, RemovesTheAddedCharactersOnlyWhereTheyStand)
{
    // "123456XX99" has XX right after six characters and becomes "12345699". In "12345XX" the
    // sixth character is already an X, so only one follows and the code stays whole.
    const std::vector<StripCase> cases{
        {"123456XX", 1, "XX", "123456"},     {"123456XX99", 1, "XX", "12345699"},
        {"12345XX", 1, "XX", "12345XX"},     {"123456YY", 1, "XX", "123456YY"},
        {"XX123456", 0, "XX", "123456"},     {"XX1234", 0, "XX", "XX1234"},
        {"123456", 1, "", "123456"},         {"123456XX  ", 1, "XX  ", "123456"},
    };
    for (const StripCase& item : cases)
        EXPECT_EQ(StripCodeCharacters(item.code, {item.added, item.type, 6}), item.expected)
            << item.code << " " << item.type << " " << item.added;
}

TEST(StripCodeCharactersTest, CombinedCodesKeepTheirTypeAndGroupInPlace)
{
    // L001 must stay at the eleventh character, so removed characters become blanks. Text left
    // behind them, as in "123456XX9 L001", blocks the removal here, though the plain form would
    // strip it.
    const std::vector<StripCase> cases{
        {"123456XX  L001", 1, "XX", "123456    L001"},
        {"XX123456  L001", 0, "XX", "123456    L001"},
        {"123456XX9 L001", 1, "XX", "123456XX9 L001"},
        {"123456    L001", 1, "XX", "123456    L001"},
        {"0000000000L001", 1, "0000", "0000000000L001"}, // the job's own line
    };
    for (const StripCase& item : cases)
        EXPECT_EQ(StripCodeCharactersPadded(item.code, {item.added, item.type, 6}), item.expected)
            << item.code << " " << item.type << " " << item.added;
}

} // namespace strip_code_characters_test
} // namespace corlane::cormisc::testing
