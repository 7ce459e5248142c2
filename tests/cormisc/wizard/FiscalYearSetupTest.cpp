// The new company's fiscal year: the periods made for a start-up month and a year-end month, and
// the periods, balance rows and current period written together or not at all.

#include "cormisc/wizard/FiscalYearSetup.h"

#include "cormisc/wizard/WizardCompany.h"

#include "cordata/FaultInjector.h"
#include "cordata/tables/GLBAL.h"
#include "cordata/tables/GLFISCAL.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/frame/CompanyRecords.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace corlane::cormisc::testing {
namespace fiscal_year_setup_test {

// Tests the fiscal year set-up in two layers. The first checks plain calculations: the list of
// start-up periods, the last day of a month and the year read from typed text. The second runs
// SetUpFiscalYear on a WizardCompany and reads the GLFISCAL and GLBAL tables back through
// fiscalRows and balanceRows. The failing runs matter as much as the good one: after a failed
// insert, a refused year or a table held elsewhere, the tables must stand as they did before the
// call.
struct PeriodCase {
    const char* name;
    int startMonth;
    int startYear;
    int endMonth;
    std::size_t periods;
    Date startupDate;
    std::uint8_t startupQuarter;
    // The year-end periods: their numbers and dates.
    std::vector<std::pair<std::uint16_t, Date>> yearEnds;
};

class StartupPeriodsTest : public ::testing::TestWithParam<PeriodCase> {};

TEST_P(StartupPeriodsTest, MakesTheStartupMonthsAndYearEnds)
{
    const PeriodCase& c = GetParam();
    const std::vector<StartupPeriod> periods = startupPeriods(c.startMonth, c.startYear, c.endMonth);
    // An ASSERT, because the lines below index into the list and must not run on one of the wrong
    // size.
    ASSERT_EQ(periods.size(), c.periods);
    EXPECT_EQ(periods[0].description, "Startup");
    EXPECT_EQ(periods[0].label, "START");
    EXPECT_EQ(periods[0].start, c.startupDate);
    EXPECT_EQ(periods[0].end, c.startupDate);
    EXPECT_EQ(periods[0].quarter, c.startupQuarter);
    std::vector<std::pair<std::uint16_t, Date>> yearEnds;
    for (std::size_t at = 0; at < periods.size(); ++at) {
        // Numbers run from 1 without a gap, and year-end periods take a number like the months do.
        EXPECT_EQ(periods[at].number, at + 1);
        if (periods[at].yearEnd == 1) {
            EXPECT_EQ(periods[at].label, "YREND");
            EXPECT_EQ(periods[at].start, periods[at - 1].end); // the last day of the month before it
            yearEnds.emplace_back(periods[at].number, periods[at].end);
        }
    }
    // Comparing the collected list as a whole also catches a year end that is missing or one too
    // many, which the checks inside the loop would pass over.
    EXPECT_EQ(yearEnds, c.yearEnds);
}

// Each case is one Startup period, 18 months and the year ends that fall among them. For March
// 2024 with a December end: Startup is 1, March to December are 2 to 11, the year end is 12 and
// January to August 2025 are 13 to 20. January 2025 with a June end meets two year ends, 8 and 21,
// which makes 21 periods. The Startup period is dated the day before the first month and takes
// that day's quarter, so December 31 gives quarter 4.
INSTANTIATE_TEST_SUITE_P(
    Years, StartupPeriodsTest,
    ::testing::Values(
        PeriodCase{"March2024December", 3, 2024, 12, 20, makeDate(2, 29, 2024), 1, {{12, makeDate(12, 31, 2024)}}},
        PeriodCase{"January2025June", 1, 2025, 6, 21, makeDate(12, 31, 2024), 4,
                   {{8, makeDate(6, 30, 2025)}, {21, makeDate(6, 30, 2026)}}},
        PeriodCase{"July2025May", 7, 2025, 5, 20, makeDate(6, 30, 2025), 2, {{13, makeDate(5, 31, 2026)}}}),
    [](const ::testing::TestParamInfo<PeriodCase>& caseInfo) { return std::string(caseInfo.param.name); });

TEST(StartupPeriods, NamesEachMonthAndItsYearEnd)
{
    // An index is one less than the period number: index 1 is March 2024 (period 2), index 11 the
    // year end (period 12) and index 13 February 2025 (period 14), two past the year end because
    // January lies between.
    const std::vector<StartupPeriod> periods = startupPeriods(3, 2024, 12);
    EXPECT_EQ(periods[1].description, "MAR 2024");
    EXPECT_EQ(periods[1].label, "MAR24");
    EXPECT_EQ(periods[1].start, makeDate(3, 1, 2024));
    EXPECT_EQ(periods[1].end, makeDate(3, 31, 2024));
    EXPECT_EQ(periods[1].quarter, 1);
    EXPECT_EQ(periods[11].description, "Year End 2024");
    EXPECT_EQ(periods[11].quarter, 4);
    EXPECT_EQ(periods[13].description, "FEB 2025");
    EXPECT_EQ(periods[13].end, makeDate(2, 28, 2025));
    EXPECT_EQ(periods.back().description, "AUG 2025");
    EXPECT_EQ(periods.back().label, "AUG25");
    EXPECT_EQ(periods.back().quarter, 3);
}

struct MonthEndCase {
    int month;
    int year;
    int lastDay;
};

class LastDayOfMonthTest : public ::testing::TestWithParam<MonthEndCase> {};

TEST_P(LastDayOfMonthTest, FollowsTheGregorianCalendar)
{
    const MonthEndCase& c = GetParam();
    EXPECT_EQ(lastDayOfMonth(c.month, c.year), makeDate(c.month, c.lastDay, c.year));
}

// A century year is a leap year only when 400 divides it, so February has 28 days in 2100 but 29
// in 2000.
INSTANTIATE_TEST_SUITE_P(Months, LastDayOfMonthTest,
                         ::testing::Values(MonthEndCase{2, 2024, 29}, MonthEndCase{2, 2025, 28},
                                           MonthEndCase{2, 2100, 28}, MonthEndCase{2, 2000, 29},
                                           MonthEndCase{4, 2025, 30}, MonthEndCase{12, 2025, 31}));

// Copies the periods in the order of the fiscal period key, so that tests can index them by period
// number less one. The walk ends at the first nonzero answer of tryNext. The check is an EXPECT
// because gtest's ASSERT macros cannot be used in a function that returns a value.
std::vector<data::GLFISCAL::Record> fiscalRows(WizardCompany& company)
{
    std::vector<data::GLFISCAL::Record> rows;
    data::Table<data::GLFISCAL>& periods = company.session().access<data::GLFISCAL>();
    EXPECT_EQ(periods.setFirst(data::GLFISCAL::KeyFiscalPeriodUp), 0);
    while (periods.tryNext() == 0)
        rows.push_back(periods.rec());
    return rows;
}

// Reads in account and period order: all periods of the first account come before those of the
// second, which the index checks on the result depend on.
std::vector<data::GLBAL::Record> balanceRows(WizardCompany& company)
{
    std::vector<data::GLBAL::Record> rows;
    data::Table<data::GLBAL>& balances = company.session().access<data::GLBAL>();
    EXPECT_EQ(balances.setFirst(data::GLBAL::KeyAccountFP), 0);
    while (balances.tryNext() == 0)
        rows.push_back(balances.rec());
    return rows;
}

TEST(SetUpFiscalYear, WritesPeriodsAndBalanceRowsCarryingTheOpeningBalance)
{
    WizardCompany company;
    company.addAccount("1000", "D", "125.50");
    company.addAccount("2000", "C");
    // A period left from an earlier set-up. The run has to replace it: 20 rows are expected below,
    // not 21, and the first is "Startup" instead of "Old".
    company.add<data::GLFISCAL>([](data::GLFISCAL::Record& period) {
        period.FiscalPeriod = 1;
        period.Description = "Old";
    });
    ASSERT_TRUE(SetUpFiscalYear(company.session(), 3, 2024, 12));

    const std::vector<data::GLFISCAL::Record> periods = fiscalRows(company);
    ASSERT_EQ(periods.size(), 20u);
    EXPECT_EQ(periods[0].Description, "Startup");
    EXPECT_EQ(periods[0].Status, "O");
    EXPECT_EQ(periods[11].Label, "YREND");
    EXPECT_EQ(periods[11].ClosingPeriod, 1);
    const std::vector<data::GLBAL::Record> balances = balanceRows(company);
    // Two accounts times 20 periods.
    ASSERT_EQ(balances.size(), 40u);
    // The opening balance shows only in RunningBalance, and there in each period of account 1000;
    // Balance stays zero in all rows. Account 2000 was added without an opening amount, so both
    // its figures are zero.
    for (const data::GLBAL::Record& row : balances) {
        EXPECT_EQ(row.Balance, Decimal());
        EXPECT_EQ(row.RunningBalance, row.AccountNumber == "1000" ? wizardMoney("125.50") : Decimal())
            << row.AccountNumber.str() << " " << row.FiscalPeriod;
    }
    EXPECT_EQ(balances.front().FiscalPeriod, 1);
    // Index 19 is the last row of account 1000; the rows of account 2000 start at index 20.
    EXPECT_EQ(balances[19].FiscalPeriod, 20);
    // The current period is kept in two places, the SYSTEMS record and the session's globals, and
    // both must say 1. The record is read again first, so that the check is made on what was
    // stored.
    ASSERT_EQ(ReadSystemsRecord(company.session()), 0);
    EXPECT_EQ(company.session().access<data::SYSTEMS>().rec().CurrentFiscalPeriod, Decimal(1));
    EXPECT_EQ(company.session().globals().CURRENTFISCALPERIOD, 1);
}

TEST(SetUpFiscalYear, AFailedBalanceRowLeavesTheOldYearStanding)
{
    WizardCompany company;
    company.addAccount("1000", "D");
    company.add<data::GLFISCAL>([](data::GLFISCAL::Record& period) {
        period.FiscalPeriod = 1;
        period.Description = "Old";
    });
    company.messages().expect(" Adding GLBal", "OK");
    // Armed only after the account and the old period are in, so that the failure falls on an
    // insert made by SetUpFiscalYear and not on the test's own preparation.
    data::armFault({data::FaultAction::Fail, data::FaultOperation::Insert, "GLBAL", {}, 5});
    const bool done = SetUpFiscalYear(company.session(), 3, 2024, 12);
    // Disarmed before any check: a failing ASSERT leaves the test at once and would otherwise
    // leave the fault armed for the tests that follow.
    data::disarmFault();
    EXPECT_FALSE(done);
    EXPECT_EQ(company.messages().remaining(), 0u);
    const std::vector<data::GLFISCAL::Record> periods = fiscalRows(company);
    // The old period is back although a successful run replaces it, so its removal and the new
    // rows are undone together. The current period in the globals must stay at 0 as well, since
    // undoing table writes would not put back a plain variable.
    ASSERT_EQ(periods.size(), 1u);
    EXPECT_EQ(periods[0].Description, "Old");
    EXPECT_TRUE(balanceRows(company).empty());
    EXPECT_EQ(company.session().globals().CURRENTFISCALPERIOD, 0);
}

TEST(SetUpFiscalYear, AStartupYearIsFourDigits)
{
    // Blanks around the digits are ignored, but a blank between them spoils the year. Text that is
    // too short or too long gives 0 and is not completed or cut: "99" does not become 1999, nor
    // "12345" become 1234.
    const struct {
        const char* typed;
        int year;
    } cases[] = {{"2027", 2027}, {" 2027 ", 2027}, {"abcd", 0}, {"", 0}, {"0", 0}, {"99", 0}, {"12345", 0}, {"20 7", 0}};
    for (const auto& c : cases)
        EXPECT_EQ(startupYearOf(c.typed), c.year) << '"' << c.typed << '"';
}

TEST(SetUpFiscalYear, AYearThatIsNotOneOfFourDigitsIsRefusedWithNothingWritten)
{
    // 0 is what startupYearOf gives for text it cannot use, so such an entry is refused here too.
    // 1800 has four digits but lies just below the first year accepted, and 10000 just above the
    // last.
    for (const int year : {0, 99, 1800, 10000}) {
        // A new company for each year, so that the expected message and the empty tables belong to
        // that year alone.
        WizardCompany company;
        company.addAccount("1000", "D");
        company.messages().expect("The start-up year must be a year of four digits, 1801 to 9999.", "OK");
        EXPECT_FALSE(SetUpFiscalYear(company.session(), 3, year, 12)) << year;
        EXPECT_EQ(company.messages().remaining(), 0u) << year;
        EXPECT_TRUE(fiscalRows(company).empty()) << year;
        EXPECT_TRUE(balanceRows(company).empty()) << year;
    }
}

TEST(SetUpFiscalYear, StopsWhenAnotherStationHoldsTheBalances)
{
    WizardCompany company;
    company.addAccount("1000", "D");
    std::unique_ptr<data::Session> other = company.company.newSession();
    // The other session holds only GLBAL, yet the message names all three tables: one of them in
    // use is enough to stop the whole set-up.
    ASSERT_EQ(other->logout(0, {&data::GLBAL::def()}), 0);
    company.messages().expect("Another station is using the GLFiscal, GLBal and Systems tables.", "OK");
    EXPECT_FALSE(SetUpFiscalYear(company.session(), 3, 2024, 12));
    // Ends the other station's hold before the tables are read.
    other->rollback();
    EXPECT_TRUE(fiscalRows(company).empty());
}

} // namespace fiscal_year_setup_test
} // namespace corlane::cormisc::testing
