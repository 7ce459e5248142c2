// A start-up budget line's key, entry mask and unit.

#include "cormisc/wizard/BudgetLineRules.h"

#include <gtest/gtest.h>

#include <string>

namespace corlane::cormisc::testing {
namespace budget_line_rules_test {

struct MaskCase {
    const char* code;
    const char* type;
    const char* group;
    const char* mask;
};

class BudgetEntryMaskTest : public ::testing::TestWithParam<MaskCase> {};

// The parts are joined without padding or separators: an empty group adds nothing, giving "1000L",
// and the leading zero of "01100" stays because codes are text.
TEST_P(BudgetEntryMaskTest, JoinsCodeTypeAndGroup)
{
    const MaskCase& c = GetParam();
    EXPECT_EQ(budgetEntryMask(c.code, c.type, c.group), c.mask);
}

INSTANTIATE_TEST_SUITE_P(Masks, BudgetEntryMaskTest,
                         ::testing::Values(MaskCase{"1000", "L", "01", "1000L01"}, MaskCase{"1000", "L", "", "1000L"},
                                           MaskCase{"01100", "M", "", "01100M"}));

// The widths are 10, 10, 1 and 3, which make 24. Shorter parts are filled with blanks on the
// right, so "01" becomes "01 ".
TEST(BudgetLineKey, PutsEachPartAtFullWidth)
{
    const std::string key = budgetLineKey("100", "1000", "L", "01");
    EXPECT_EQ(key.size(), 24u);
    EXPECT_EQ(key, "100       1000      L01 ");
}

// A type other than Labor, here Material, gets an empty unit.
TEST(BudgetUnitName, LaborIsCountedInHours)
{
    EXPECT_EQ(budgetUnitName("Labor"), "Hours");
    EXPECT_EQ(budgetUnitName("Material"), "");
}

} // namespace budget_line_rules_test
} // namespace corlane::cormisc::testing
