// The demonstration company's year: its rows are moved by whole years into the fiscal year of
// the day it is made, and a company made on any day has that day in its fiscal calendar.

#include "cordata/TestCompany.h"
#include "cordata/tables/EXPIRE.h"
#include "cordata/tables/GLFISCAL.h"
#include "cordata/tables/PLDDEP.h"
#include "cordata/tables/POSTLOG.h"
#include "cordata/tables/PRTAXYR.h"
#include "host/demo/DemoCompany.h"
#include "host/demo/DemoYear.h"
#include "runtime/Dates.h"
#include "DemoRows.h"

#include <gtest/gtest.h>

#include <cstdio>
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
        // Dates written in a text move with their day or month; widths stay as written.
        ShiftCase{"DatesInAText", -1,
                  "ID|Error\n5|Chk: 1001  Date: 01/14/27  Amt: 612.40|\n10|Purged through 12/31/2025 and 2/28/2028\n",
                  "ID|Error\n5|Chk: 1001  Date: 01/14/26  Amt: 612.40|\n10|Purged through 12/31/2024 and 2/28/2027\n"},
        ShiftCase{"MonthEndInATextIntoALeapYear", 1, "ID|Text\n1|Paid 2/28/27, due Feb 28, 2027\n",
                  "ID|Text\n1|Paid 2/29/28, due Feb 29, 2028\n"},
        ShiftCase{"NamedDatesInAText", -1, "ID|Text\n1|Week ending Jan 15, 2027; renews in April 2027\n",
                  "ID|Text\n1|Week ending Jan 15, 2026; renews in April 2026\n"},
        ShiftCase{"NoDateInAText", -1, "ID|Text\n1|Rebar 1/2 in, 3/8/1 bars, QH-2027-14\n",
                  "ID|Text\n1|Rebar 1/2 in, 3/8/1 bars, QH-2027-14\n"},
        // A bank file's line: the file header's creation date and the batch header's effective
        // date (YYMMDD), nothing else.
        ShiftCase{"BankFileDates", -1,
                  "ID|DataString\n1|101 091000019 1234567892701141545A094101FIRST BANK             CORLANE DEMO COMPANY           \n"
                  "2|5220CORLANE DEMO CO                     1234567890CCDVENDOR PAY      270114   1091000010000001\n"
                  "3|62209100001912345678901      0000061240ACE0071        ACE LUMBER AND MILLWOR  0091000010000001\n",
                  "ID|DataString\n1|101 091000019 1234567892601141545A094101FIRST BANK             CORLANE DEMO COMPANY           \n"
                  "2|5220CORLANE DEMO CO                     1234567890CCDVENDOR PAY      260114   1091000010000001\n"
                  "3|62209100001912345678901      0000061240ACE0071        ACE LUMBER AND MILLWOR  0091000010000001\n"},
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

// "MM/DD/YY" and the bank file's "YYMMDD" of a day.
std::string slashed(Date day)
{
    char text[16];
    std::snprintf(text, sizeof text, "%02d/%02d/%02d", monthOf(day), dayOf(day), yearOf(day) % 100);
    return text;
}

std::string bankDate(Date day)
{
    char text[16];
    std::snprintf(text, sizeof text, "%02d%02d%02d", yearOf(day) % 100, monthOf(day), dayOf(day));
    return text;
}

// The texts that write a day, the posting log's and the bank file's that a posting kept, give
// the day of their rows in whatever year the company is made.
TEST_P(DemoYearMadeOn, TheTextsThatWriteADayGiveTheDayOfTheirRows)
{
    Date checkPosting = 0;
    int written = 0;
    for (const auto& entry : testing::demoRowsOf<data::POSTLOG>(company.session())) {
        const std::string text = entry.Error.str();
        if (entry.RecordID == 4)
            checkPosting = entry.Date;
        if (entry.RecordID == 5 || entry.RecordID == 6 || entry.RecordID == 9) {
            EXPECT_NE(text.find(slashed(entry.Date)), std::string::npos) << entry.RecordID << ": " << text;
            ++written;
        }
    }
    EXPECT_EQ(written, 3) << "the instant checks and the restore write their days";
    ASSERT_NE(checkPosting, 0);
    EXPECT_EQ(yearOf(checkPosting), yearOf(GetParam()));
    int records = 0;
    for (const auto& line : testing::demoRowsOf<data::PLDDEP>(company.session())) {
        const std::string record = line.DataString.str();
        if (record.rfind("101", 0) == 0) {
            EXPECT_EQ(record.substr(23, 6), bankDate(checkPosting)) << "the file's creation date";
            ++records;
        } else if (record.rfind("5", 0) == 0) {
            EXPECT_EQ(record.substr(69, 6), bankDate(checkPosting)) << "the batch's effective date";
            ++records;
        }
    }
    EXPECT_EQ(records, 2);
}

INSTANTIATE_TEST_SUITE_P(Days, DemoYearMadeOn,
                         ::testing::Values(makeDate(12, 30, 2026), makeDate(12, 31, 2026), makeDate(1, 1, 2027),
                                           makeDate(7, 15, 2028)));

} // namespace demo_year_test
} // namespace corlane::host
