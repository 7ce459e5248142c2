// The regular-hour limit's split of a line's hours with the figures the payroll rules quote.

#include "cormisc/posting/payroll/RegularHourSplit.h"

#include <gtest/gtest.h>

#include <vector>

namespace corlane::cormisc::payroll::testing {
namespace {

// Checks how hours over a regular-hour limit become overtime, with two ways of splitting. By
// check, lines are split in order against a running count of regular hours that the caller keeps.
// By employee, a line gets its share of the employee's totals, and the last line takes what the
// earlier ones left, so the lines add up to the totals. In both, the limit is first scaled from a
// week to the pay period.
Decimal hrs(const char* text)
{
    return *Decimal::parse(text);
}

TEST(RegularHourSplitTest, NoLimitAtZeroOr999)
{
    EXPECT_FALSE(isRegularHourLimit(hrs("0")));
    EXPECT_FALSE(isRegularHourLimit(hrs("999")));
    EXPECT_TRUE(isRegularHourLimit(hrs("40")));
}

TEST(RegularHourSplitTest, ByCheckWeeklyLines30_15_5)
{
    const Decimal limit = checkHourLimit(hrs("40"), hrs("52"));
    EXPECT_EQ(limit, hrs("40"));
    // Carried from line to line, so order matters: 30 leaves 10 of the 40, the line of 15 becomes
    // 10 regular and 5 overtime, and the line of 5 is all overtime.
    Decimal soFar;
    const std::vector<std::pair<const char*, LineHourKinds>> expected = {
        {"30", {hrs("30"), hrs("0"), hrs("0")}},
        {"15", {hrs("10"), hrs("5"), hrs("0")}},
        {"5", {hrs("0"), hrs("5"), hrs("0")}},
    };
    for (const auto& [regular, after] : expected) {
        LineHourKinds hours{hrs(regular), hrs("0"), hrs("0")};
        splitHoursByCheck(hours, limit, soFar);
        EXPECT_EQ(hours.regular, after.regular) << regular;
        EXPECT_EQ(hours.overtime, after.overtime) << regular;
    }
}

TEST(RegularHourSplitTest, ByCheckLimitFollowsThePayPeriods)
{
    // Weekly limit times 52 over the pay periods: 40 * 52 / 26 = 80.
    EXPECT_EQ(checkHourLimit(hrs("40"), hrs("26")), hrs("80"));
    // 173.333... a month: the regular hours are cents and overtime takes exactly the rest.
    const Decimal monthly = checkHourLimit(hrs("40"), hrs("12"));
    Decimal soFar;
    LineHourKinds hours{hrs("180"), hrs("1"), hrs("0")};
    splitHoursByCheck(hours, monthly, soFar);
    EXPECT_EQ(hours.regular, hrs("173.33"));
    // The line's own overtime hour is kept: 1 + (180 - 173.33) = 7.67, so the line still totals
    // 181.
    EXPECT_EQ(hours.overtime, hrs("7.67"));
    // The running count ends on the limit itself, not on the rounded 173.33.
    EXPECT_EQ(soFar, monthly);
}

TEST(RegularHourSplitTest, ByEmployeeTwoLinesOf25)
{
    const EmployeeHourTotals totals{hrs("40"), hrs("10"), hrs("0"), {}, {}, {}};
    const Decimal limit = employeeHourLimit(totals, true, hrs("40"), hrs("52"));
    // The fourth argument is the hours reached including this line. At 25 of 50 the line takes a
    // proportional share, 25 * 40 / 50 = 20 regular.
    const LineHourKinds first = splitHoursByEmployee(hrs("25"), limit, totals, hrs("25"), {});
    EXPECT_EQ(first.regular, hrs("20"));
    EXPECT_EQ(first.overtime, hrs("5"));
    // Reaching 50, the full total, makes this the last line: it gets 40 - 20 = 20 regular and the
    // rest as overtime.
    const LineHourKinds last = splitHoursByEmployee(hrs("25"), limit, totals, hrs("50"), {hrs("20"), hrs("0"), hrs("0")});
    EXPECT_EQ(last.regular, hrs("20"));
    EXPECT_EQ(last.overtime, hrs("5"));
}

TEST(RegularHourSplitTest, ByEmployeeLastLineLeavesLeaveAndSalaryOut)
{
    // Before the last line: 16 regular hours of which 8 vacation, salary 4 regular hours and
    // 1 premium hour; the employee's totals are 20 regular and 3 premium hours.
    const EmployeeHourTotals totals{hrs("20"), hrs("0"), hrs("3"), hrs("4"), {}, hrs("1")};
    const HoursGivenBefore before{hrs("16"), hrs("2"), hrs("8")};
    const LineHourKinds last = splitHoursByEmployee(hrs("20"), hrs("20"), totals, totals.all(), before);
    EXPECT_EQ(last.regular, hrs("16"));  // 20 - (16 - 8 - 4)
    EXPECT_EQ(last.premium, hrs("2"));   // 3 - 2 + 1
    EXPECT_EQ(last.overtime, hrs("2"));  // what the line's hours leave
}

TEST(RegularHourSplitTest, ByEmployeeLimitInUse)
{
    const EmployeeHourTotals totals{hrs("40"), {}, {}, {}, {}, {}};
    // With zero pay periods the limit is used unscaled.
    EXPECT_EQ(employeeHourLimit(totals, true, hrs("35"), hrs("0")), hrs("35"));
    // A limit above the employee's 40 regular hours is capped at them.
    EXPECT_EQ(employeeHourLimit(totals, true, hrs("45"), hrs("0")), hrs("40"));
    EXPECT_EQ(employeeHourLimit(totals, true, hrs("15"), hrs("26")), hrs("30.00"));
    // With the flag off the limit is ignored and the regular total stands.
    EXPECT_EQ(employeeHourLimit(totals, false, hrs("15"), hrs("26")), hrs("40"));
}

} // namespace
} // namespace corlane::cormisc::payroll::testing
