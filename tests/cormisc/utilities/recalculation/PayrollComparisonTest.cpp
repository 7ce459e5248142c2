// The figures of the payroll totals comparison: the checks of the year by check date beside the
// stored user-supplied figures, per quarter, and only for a user who may see them.

#include "cormisc/utilities/recalculation/RecalculationCompany.h"

#include "cordata/tables/GLFISCAL.h"
#include "cordata/tables/PRDETAIL.h"
#include "cordata/tables/PREMP.h"
#include "cordata/tables/PRPRIORS.h"
#include "cordata/tables/PRPRIOR.h"
#include "cordata/tables/PRTRANS.h"
#include "cordata/tables/USERFILE.h"
#include "cormisc/utilities/recalculation/PayrollComparison.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

namespace corlane::cormisc::testing {
namespace payroll_comparison_test {

// Position of gross pay in the transactions and stored figures of an entry; position 0 holds the
// hours.
constexpr std::size_t Gross = 3;

// Employee 7 with three checks and a row of stored figures, seen by user DEM. Each test chooses
// the rights and may add further rows.
class ComparisonCompany : public RecalculationCompany {
public:
    // The first two flags are rights of the user, the third marks the employee as an executive.
    // All have the same type, so a swapped pair compiles without complaint.
    ComparisonCompany(std::uint8_t viewPayroll, std::uint8_t executiveRight, std::uint8_t executive)
    {
        // Must equal the UserID of the row added next, since that row holds the rights of the user
        // who is signed on.
        session().globals().USERID = "DEM";
        add<data::USERFILE>([&](data::USERFILE::Record& user) {
            user.UserID = "DEM";
            user.ViewPayroll = viewPayroll;
            user.PRExecutive = executiveRight;
        });
        add<data::PREMP>([&](data::PREMP::Record& employee) {
            employee.EmployeeID = 7;
            employee.Executive = executive;
        });
        // The stored quarters add up to the stored year, 900 + 500 = 1400, while the checks of
        // 2027 come to 1000 + 500 = 1500. The whole gap of 100 lies in the first quarter. Hours
        // are stored for that quarter alone, so the hours are compared only there.
        add<data::PRPRIOR>([](data::PRPRIOR::Record& prior) {
            prior.EmployeeID = 7;
            prior.EarningsYear = 2027;
            prior.YTDFEDGROSSUSER = money("1400.00");
            prior.Q1FEDGROSSUSER = money("900.00"); // one check of the quarter left out
            prior.Q2FEDGROSSUSER = money("500.00");
            prior.Q1REGHOURSUSER = money("40.00");
        });
        // Paid in January for a period of December: it counts in the year it was paid.
        addCheck(makeDate(1, 4, 2027), "1000.00", "40.00");
        addCheck(makeDate(4, 9, 2027), "500.00", "20.00");
        // Paid in the year before. If it were counted, the gross for 2027 would be 2200.00 instead
        // of 1500.00.
        addCheck(makeDate(12, 28, 2026), "700.00", "30.00");
    }

    void addCheck(Date paid, const char* gross, const char* hours)
    {
        add<data::PRTRANS>([&](data::PRTRANS::Record& check) {
            check.EmployeeID = 7;
            check.CHECKDATE = paid;
            check.GROSSPAY = money(gross);
            check.REGHOURS = money(hours);
        });
    }
};

// Entry 0 is the year and entries 1 to 4 are the quarters, so the size is asserted before any of
// them is indexed.
TEST(PayrollComparisonTest, TheQuarterThatIsOffShowsBothFigures)
{
    ComparisonCompany company(1, 0, 0);
    const std::vector<FederalComparison> entries = compareFederalTotals(company.session(), 7, 2027);
    ASSERT_EQ(entries.size(), 5u);
    EXPECT_EQ(entries[0].period, "Year to Date");
    EXPECT_EQ(entries[0].transactions[Gross], money("1500.00"));
    EXPECT_EQ(entries[0].stored[Gross], money("1400.00"));
    EXPECT_EQ(entries[1].period, "1st Quarter");
    EXPECT_EQ(entries[1].transactions[Gross], money("1000.00"));
    EXPECT_EQ(entries[1].stored[Gross], money("900.00"));
    EXPECT_EQ(entries[1].transactions[0], entries[1].stored[0]); // the hours agree
    EXPECT_EQ(entries[2].transactions[Gross], entries[2].stored[Gross]);
    // The one December check was paid in 2026, so the last quarter of 2027 stays at zero.
    EXPECT_EQ(entries[4].transactions[Gross], Decimal(0));
}

struct SightCase {
    const char* name;
    std::uint8_t viewPayroll;
    std::uint8_t executiveRight;
    std::uint8_t executive;
    bool shown;
};

// The two rights do not stand in for each other: the executive right without payroll access shows
// nothing, and payroll access alone is not enough for an executive.
const SightCase sightCases[] = {
    {"a user with payroll access", 1, 0, 0, true},
    {"a user without payroll access", 0, 1, 0, false},
    {"an executive to a user without the executive right", 1, 0, 1, false},
    {"an executive to a user with the executive right", 1, 1, 1, true},
};

TEST(PayrollComparisonTest, OnlyAUserWhoMaySeeTheEmployeesPayGetsFigures)
{
    for (const SightCase& c : sightCases) {
        // A new company for each case, because the constructor writes the user and the employee
        // with that case's flags.
        ComparisonCompany company(c.viewPayroll, c.executiveRight, c.executive);
        EXPECT_EQ(mayComparePayroll(company.session(), 7), c.shown) << c.name;
        // Also called when the pay may not be seen: the year's entry is still there, but both of
        // its figures are zero.
        const std::vector<FederalComparison> entries = compareFederalTotals(company.session(), 7, 2027);
        EXPECT_EQ(entries[0].transactions[Gross], c.shown ? money("1500.00") : Decimal(0)) << c.name;
        EXPECT_EQ(entries[0].stored[Gross], c.shown ? money("1400.00") : Decimal(0)) << c.name;
    }
}

// A check of 1,000.00 split over two states (600.00 in IL with 30.00 tax, 400.00 in IN with
// 12.00), and one of 500.00 without lines (25.00 tax); the stored IL figures of the first quarter.
void addStateChecks(ComparisonCompany& company)
{
    company.add<data::PRTRANS>([](data::PRTRANS::Record& check) {
        check.EmployeeID = 7;
        check.CHECKDATE = makeDate(2, 1, 2027);
        check.GROSSPAY = money("1000.00");
        // In the check, State is an amount of tax, here 30.00 + 12.00; in the detail lines below,
        // the field of the same name holds the state's code.
        check.State = money("42.00");
    });
    // The id of the check just added is still in the table's record buffer. It must be read before
    // the next check is added, which would replace it.
    const std::uint32_t split = company.session().access<data::PRTRANS>().rec().TransID;
    for (const auto& [state, amount, tax] : {std::tuple{"IL", "600.00", "30.00"}, std::tuple{"IN", "400.00", "12.00"}})
        company.add<data::PRDETAIL>([&](data::PRDETAIL::Record& line) {
            line.TransID = split;
            line.EmployeeID = 7;
            line.State = state;
            line.AMOUNT = money(amount);
            line.StateWithholdingAmount = money(tax);
        });
    company.add<data::PRTRANS>([](data::PRTRANS::Record& check) {
        check.EmployeeID = 7;
        check.CHECKDATE = makeDate(3, 1, 2027);
        check.GROSSPAY = money("500.00");
        check.State = money("25.00");
    });
    // The gross of 1100.00 is 600.00 + 500.00 and leaves out the fixture's January check, so it
    // differs from the 2100.00 counted from the checks. The tax, 30.00 + 25.00 = 55.00, agrees. IN
    // gets no stored row.
    company.add<data::PRPRIORS>([](data::PRPRIORS::Record& row) {
        row.EmployeeID = 7;
        row.EarningsYear = 2027;
        row.STATEID = "IL";
        row.Q1STATEGROSSUSER = money("1100.00");
        row.Q1STATETAXUSER = money("55.00");
    });
}

// What the first quarter should show for a state. For IL the gross is 1000 + 600 + 500 = 2100 and
// the tax 0 + 30 + 25 = 55; for IN it is 1000 + 400 + 500 = 1900 and 0 + 12 + 25 = 37. For All,
// the split check counts with its full 1000 and 42.
struct StateCase {
    const char* state;
    const char* gross;
    const char* tax;
    const char* storedTax;
};

// The fixture's January check of 1,000.00 (no lines, no state tax) counts whole in every view.
const StateCase stateCases[] = {
    {"IL", "2100.00", "55.00", "55.00"}, // the IL lines of the split check, the checks without lines whole
    {"IN", "1900.00", "37.00", "0.00"},
    {"All", "2500.00", "67.00", "55.00"}, // every check whole
};

TEST(PayrollComparisonTest, ACheckSplitOverStatesCountsInEachStateOnlyWithItsLines)
{
    for (const StateCase& c : stateCases) {
        ComparisonCompany company(1, 0, 0);
        addStateChecks(company);
        const std::vector<StateComparison> entries = compareStateTotals(company.session(), 7, 2027, c.state);
        ASSERT_EQ(entries.size(), 5u);
        // Entry 1 is the first quarter, where all the 2027 checks but the one of April fall.
        EXPECT_EQ(entries[1].transactionGross, money(c.gross)) << c.state;
        EXPECT_EQ(entries[1].transactionTax, money(c.tax)) << c.state;
        EXPECT_EQ(entries[1].storedTax, money(c.storedTax)) << c.state;
    }
}

// Periods: December 2026; January and February 2027; a week from 26 December 2027 to 5 January
// 2028; January 2028.
void addComparisonPeriods(RecalculationCompany& company)
{
    // Period 4 is the edge case: it starts in one year and ends in the next.
    const struct {
        std::uint16_t number;
        Date start;
        Date end;
    } periods[] = {
        {1, makeDate(12, 1, 2026), makeDate(12, 31, 2026)}, {2, makeDate(1, 1, 2027), makeDate(1, 31, 2027)},
        {3, makeDate(2, 1, 2027), makeDate(2, 28, 2027)},   {4, makeDate(12, 26, 2027), makeDate(1, 5, 2028)},
        {5, makeDate(1, 6, 2028), makeDate(1, 31, 2028)},
    };
    for (const auto& period : periods)
        company.add<data::GLFISCAL>([&](data::GLFISCAL::Record& row) {
            row.FiscalPeriod = period.number;
            row.StartDate = period.start;
            row.EndDate = period.end;
        });
}

TEST(PayrollComparisonTest, AYearsPeriodsRunFromTheFirstStartingInItToTheLastEndingInIt)
{
    ComparisonCompany company(1, 0, 0);
    addComparisonPeriods(company);
    // For 2027 the first period to start is 2 and the last to end is 3, since period 4 ends in
    // 2028. For 2028 period 4 started too early, so 5 is both first and last. A year without
    // periods gives 0 and 0.
    const struct {
        int year;
        int start;
        int end;
    } cases[] = {{2026, 1, 1}, {2027, 2, 3}, {2028, 5, 5}, {2029, 0, 0}};
    for (const auto& c : cases) {
        const YearPeriods periods = findYearPeriods(company.session(), c.year);
        EXPECT_EQ(periods.start, c.start) << c.year;
        EXPECT_EQ(periods.end, c.end) << c.year;
    }
}

TEST(PayrollComparisonTest, ThePayPeriodListHoldsTheYearsTransactionsAndTheirLines)
{
    for (const std::uint8_t viewPayroll : {std::uint8_t{1}, std::uint8_t{0}}) {
        ComparisonCompany company(viewPayroll, 0, 0);
        addComparisonPeriods(company);
        std::vector<std::uint32_t> ids;
        // One check for each of the periods 1 to 4, so ids[1] is the check of period 2, the first
        // period of 2027.
        for (const std::uint16_t paid : {std::uint16_t{1}, std::uint16_t{2}, std::uint16_t{3}, std::uint16_t{4}}) {
            company.add<data::PRTRANS>([&](data::PRTRANS::Record& check) {
                check.EmployeeID = 7;
                check.FPPaid = paid;
                check.CHECKNO = "10" + std::to_string(paid);
                check.GROSSPAY = money("100.00");
            });
            // Read straight after the add, while the buffer still holds this check.
            ids.push_back(company.session().rec<data::PRTRANS>().TransID);
        }
        // Falls in a period of 2027, so only the employee number keeps it out of the list; with it
        // there would be three entries.
        company.add<data::PRTRANS>([](data::PRTRANS::Record& check) {
            check.EmployeeID = 8; // another employee's
            check.FPPaid = 2;
        });
        for (const char* state : {"IL", "WI"})
            company.add<data::PRDETAIL>([&](data::PRDETAIL::Record& line) {
                line.TransID = ids[1];
                line.EmployeeID = 7;
                line.State = state;
                line.AMOUNT = money("50.00");
                line.StateWithholdingAmount = money("2.50");
            });
        const std::vector<PayPeriodTransaction> shown = payPeriodTransactions(company.session(), 7, 2027);
        const std::vector<PayPeriodDetailLine> lines = payPeriodDetailLines(company.session(), 7, ids[1]);
        // Without payroll access both lists come back empty although the rows exist, and the
        // checks below would not apply.
        if (viewPayroll == 0) {
            EXPECT_TRUE(shown.empty());
            EXPECT_TRUE(lines.empty());
            continue;
        }
        ASSERT_EQ(shown.size(), 2u); // periods 2 and 3; December 2026 and the week into 2028 are not
        EXPECT_EQ(shown[0].transId, ids[1]);
        EXPECT_EQ(shown[0].checkNo, "102");
        EXPECT_EQ(shown[1].checkNo, "103");
        EXPECT_EQ(shown[1].grossPay, money("100.00"));
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_EQ(lines[1].state, "WI");
        EXPECT_EQ(lines[1].stateTax, money("2.50"));
        // The transaction exists and has two lines, but they are employee 7's: the id alone is not
        // enough to get them.
        EXPECT_TRUE(payPeriodDetailLines(company.session(), 8, ids[1]).empty()); // not that employee's lines
    }
}

} // namespace payroll_comparison_test
} // namespace corlane::cormisc::testing
