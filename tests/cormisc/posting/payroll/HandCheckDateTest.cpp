// The date a hand check moves on to for its next pay period, by the batch's pay frequency.

#include "cormisc/posting/payroll/HandCheck.h"

#include <gtest/gtest.h>

namespace corlane::cormisc::testing {
namespace {

// Runs payroll::nextHandCheckDate over a table of dates and compares the result with a fixed
// expected date. A row gives the starting date, the frequency by name or by number and the
// period's length in days, and the one parameterized test serves every row.
struct RollCase {
    const char* name;
    Date from;
    const char* frequency;
    int periodDays;
    Date expected;
};

class HandCheckDateTest : public ::testing::TestWithParam<RollCase> {};

TEST_P(HandCheckDateTest, MovesToTheNextPayPeriod)
{
    const RollCase& c = GetParam();
    EXPECT_EQ(payroll::nextHandCheckDate(c.from, c.frequency, c.periodDays), c.expected);
}

// Semi-monthly dates up to the 15th move 15 days on but stop at the month's end, so February 14
// gives the 28th in 2023 and the 29th in 2024. Later dates go to the day less 15 of the next
// month: March 16 gives April 1. "1" and "2" act as semi-monthly and monthly even with 0 period
// days.
INSTANTIATE_TEST_SUITE_P(
    Frequencies, HandCheckDateTest,
    ::testing::Values(
        RollCase{"SemiMonthlyFirstHalf", makeDate(3, 10, 2024), "Semi-Monthly", 15, makeDate(3, 25, 2024)},
        RollCase{"SemiMonthlyFifteenth", makeDate(4, 15, 2024), "Semi-Monthly", 15, makeDate(4, 30, 2024)},
        RollCase{"SemiMonthlySecondHalf", makeDate(3, 16, 2024), "Semi-Monthly", 15, makeDate(4, 1, 2024)},
        RollCase{"SemiMonthlyStopsAtFebruaryEnd", makeDate(2, 14, 2023), "Semi-Monthly", 15, makeDate(2, 28, 2023)},
        RollCase{"SemiMonthlyLeapFebruary", makeDate(2, 14, 2024), "Semi-Monthly", 15, makeDate(2, 29, 2024)},
        RollCase{"SemiMonthlyByNumber", makeDate(12, 31, 2024), "1", 0, makeDate(1, 16, 2025)},
        RollCase{"MonthlySameDay", makeDate(3, 15, 2024), "Monthly", 30, makeDate(4, 15, 2024)},
        RollCase{"MonthlyStopsAtNextMonthsEnd", makeDate(1, 31, 2023), "Monthly", 30, makeDate(2, 28, 2023)},
        RollCase{"MonthlyLeapFebruary", makeDate(1, 31, 2024), "Monthly", 30, makeDate(2, 29, 2024)},
        RollCase{"MonthlyIntoNextYear", makeDate(12, 31, 2024), "2", 0, makeDate(1, 31, 2025)},
        RollCase{"WeeklyByDays", makeDate(12, 27, 2024), "Weekly", 7, makeDate(1, 3, 2025)},
        RollCase{"BiWeeklyByDays", makeDate(11, 1, 2024), "Bi-Weekly", 14, makeDate(11, 15, 2024)}),
    [](const ::testing::TestParamInfo<RollCase>& caseInfo) { return std::string(caseInfo.param.name); });

} // namespace
} // namespace corlane::cormisc::testing
