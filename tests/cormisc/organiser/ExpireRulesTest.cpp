/*
 * Checks the rules that translate between stored compliance codes and the texts a user picks from,
 * and the marker value that announces an employee. The codes are tested in both directions, then
 * the choice of what to save.
 */
#include "cormisc/organiser/ExpireRules.h"

#include "cordata/Globals.h"

#include <gtest/gtest.h>

namespace corlane::cormisc {
namespace {

TEST(ExpireRules, EachCodeShowsItsTextAndAnUnknownOneShowsNotUsed)
{
    struct Case {
        const char* code;
        const char* text;
    };
    const Case cases[] = {{"", "Not Used"},
                          {"C", "Compliant"},
                          {"M", "Compliant with minor deficiencies"},
                          {"W", "Compliant with waiver(s) applied"},
                          {"N", "Non compliant"},
                          {"X", "Not Used"}};
    for (const Case& c : cases) {
        EXPECT_EQ(ComplianceText(c.code), c.text) << c.code;
        // The way back is not tried for X: its text, Not Used, belongs to the first entry, so the
        // code cannot be recovered from it.
        if (std::string(c.code) != "X") {
            EXPECT_EQ(ComplianceCode(c.text), c.code) << c.text;
        }
    }
    EXPECT_EQ(ComplianceTexts().size(), 5u);
}

// The arguments are the stored code, the text first shown and the text now chosen. An unchanged
// text keeps X, but choosing Compliant gives C.
TEST(ExpireRules, AnUnknownStoredCodeIsKeptUnlessTheUserPicksAnotherEntry)
{
    EXPECT_EQ(ComplianceToSave("X", "Not Used", "Not Used"), "X");
    EXPECT_EQ(ComplianceToSave("X", "Not Used", "Compliant"), "C");
    EXPECT_EQ(ComplianceToSave("C", "Compliant", "Not Used"), "");
    EXPECT_EQ(ComplianceToSave("", "Not Used", "Non compliant"), "N");
}

TEST(ExpireRules, TheEmployeeMarkerIsConsumed)
{
    data::Globals globals;
    globals.DECIMALVARIABLE = *Decimal::parse("33.3");
    EXPECT_TRUE(TakeEmployeeMarker(globals));
    EXPECT_EQ(globals.DECIMALVARIABLE.value(), Decimal());
    EXPECT_FALSE(TakeEmployeeMarker(globals));
    // A near miss: 33.2 is not the marker.
    globals.DECIMALVARIABLE = *Decimal::parse("33.2");
    EXPECT_FALSE(TakeEmployeeMarker(globals));
}

} // namespace
} // namespace corlane::cormisc
