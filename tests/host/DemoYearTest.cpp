// The demonstration company's year: its rows are moved by whole years into the fiscal year of
// the day it is made, and a company made on any day has that day in its fiscal calendar.

#include "cordata/TestCompany.h"
#include "cordata/tables/EXPIRE.h"
#include "cordata/tables/GLFISCAL.h"
#include "cordata/tables/PRTAXYR.h"
#include "host/demo/DemoCompany.h"
#include "host/demo/DemoYear.h"
#include "runtime/Dates.h"
#include "DemoRows.h"

#include <gtest/gtest.h>

#include <string>

namespace corlane::host {
namespace demo_year_test {

struct ShiftCase {
    const char* name;
    int years;
    const char* text;
    const char* shifted;
};

class DemoYearShift : public ::testing::TestWithParam<ShiftCase> {};

TEST_P(DemoYearShift, MovesDatesYearsAndPeriodNamesOnly)
{
    EXPECT_EQ(shiftDemoYears(GetParam().text, GetParam().years), GetParam().shifted);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DemoYearShift,
    ::testing::Values(
        ShiftCase{"ADateAYearBack", -1, "ID|Date\n1|2027-01-18\n", "ID|Date\n1|2026-01-18\n"},
        // The last day of February stays the last day of February in a leap year and out of one.
        ShiftCase{"MonthEndIntoALeapYear", 1, "ID|EndDate\n3|2027-02-28\n", "ID|EndDate\n3|2028-02-29\n"},
        ShiftCase{"MonthEndOutOfALeapYear", -3, "ID|EndDate\n3|2028-02-29\n", "ID|EndDate\n3|2025-02-28\n"},
        ShiftCase{"ADayThatIsNoMonthEnd", 1, "ID|Date\n3|2027-02-27\n", "ID|Date\n3|2028-02-27\n"},
        ShiftCase{"PeriodLabelsAndNames", -1, "ID|Description|Label\n2|JAN 2027|JAN27\n14|Year End 2027|YREND\n",
                  "ID|Description|Label\n2|JAN 2026|JAN26\n14|Year End 2026|YREND\n"},
        // The year columns move; an account or an amount that looks like a year does not.
        ShiftCase{"YearColumnsOnly", -1, "Account|Year|EarningsYear|Amount\n2020|2027|2026|2027.00\n",
                  "Account|Year|EarningsYear|Amount\n2020|2026|2025|2027.00\n"},
        ShiftCase{"CommentsAndTextAsWritten", -1, "# 2027-01-18 JAN27\nID|Text\n1|Price of 2027 at JAN27x\n",
                  "# 2027-01-18 JAN27\nID|Text\n1|Price of 2027 at JAN27x\n"},
        ShiftCase{"NoShiftNoChange", 0, "ID|Date\n1|2027-01-18\n", "ID|Date\n1|2027-01-18\n"}),
    [](const ::testing::TestParamInfo<ShiftCase>& shift) { return std::string(shift.param.name); });

// Made on the last days of a year, the first and a mid-year day of the next: the fiscal year of
// the company holds the day, the tax year is the day's year and the expired certificate lies
// before the day.
class DemoYearMadeOn : public ::testing::TestWithParam<Date> {
protected:
    void SetUp() override
    {
        company.context.setToday(GetParam());
        ASSERT_EQ(createDemoCompany(company.session()), 0) << company.session().errorText();
    }

    data::testing::TestCompany company;
};

TEST_P(DemoYearMadeOn, TheFiscalYearHoldsTheDayItIsMadeOn)
{
    const Date today = GetParam();
    const auto periods = testing::demoRowsOf<data::GLFISCAL>(company.session());
    ASSERT_EQ(periods.size(), 14u);
    bool held = false;
    for (const auto& period : periods)
        if (period.FiscalPeriod > 1 && period.FiscalPeriod < 14)
            held = held || (period.StartDate <= today && today <= period.EndDate);
    EXPECT_TRUE(held);
    EXPECT_EQ(yearOf(periods[1].StartDate), yearOf(today));
    EXPECT_EQ(periods[2].EndDate, makeDate(2, daysInMonth(2, yearOf(today)), yearOf(today)));
    const auto years = testing::demoRowsOf<data::PRTAXYR>(company.session());
    ASSERT_FALSE(years.empty());
    EXPECT_EQ(static_cast<int>(years[0].Year), yearOf(today));
    for (const auto& document : testing::demoRowsOf<data::EXPIRE>(company.session()))
        if (document.ExpireID == 1) {
            EXPECT_LT(document.ExpireDate, today);
        }
}

INSTANTIATE_TEST_SUITE_P(Days, DemoYearMadeOn,
                         ::testing::Values(makeDate(12, 30, 2026), makeDate(12, 31, 2026), makeDate(1, 1, 2027),
                                           makeDate(7, 15, 2028)));

} // namespace demo_year_test
} // namespace corlane::host
