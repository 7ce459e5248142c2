// One employee's cost figures of an earnings year (burden and fringes of the year's checks by
// the quarter of their paid period, the employer accruals, totals and rates) and the year's
// state, locality and deduction rows.

#include "cormisc/overview/payroll/EmployeePeriodFigures.h"
#include "tests/cormisc/overview/payroll/PayrollCompany.h"

#include <gtest/gtest.h>

namespace corlane::cormisc::payrolltest {

// Computes one employee's cost figures and lists for an earnings year and compares them with
// amounts worked out by hand. The fixture adds employee 1 and puts month figures in the session's
// employee record. Each test adds year rows, checks, states or deductions and then calls the
// helper that runs the computation with the fixed day and current period 3. In the results
// CostMonth holds the month, indexes 1 to 4 the quarters and CostYear the year.
class EmployeePeriodFiguresTest : public ::testing::Test {
protected:
    EmployeePeriodFiguresTest()
    {
        company.addEmployee(1, "John", "Smith");
        // These month figures are set in the session's record only and are not written back to the
        // table. They give a month rate of 2000.00 / 80.00 = 25.00.
        employee().MTDFEDGROSS = money("2000.00");
        employee().MTDREGHOURS = money("80.00");
    }

    // Returns a reference to the session's own record, so values set through it are what the
    // computation is handed.
    data::PREMP::Record& employee() { return company.session().rec<data::PREMP>(); }

    // The status is checked with EXPECT_EQ because ASSERT_EQ cannot be used in a function that
    // returns a value. Today and period 3 stay fixed, whatever year is asked for.
    EmployeePeriodFigures compute(int year = 2027)
    {
        EmployeePeriodFigures figures;
        EXPECT_EQ(computeEmployeePeriodFigures(company.session(), employee(), year, Today, 3, figures), 0);
        return figures;
    }

    // One quarter with 400.00 hours and 10,000.00 gross, one check paid in period 2, and a union
    // pension accrual of 100.00. The amounts are chosen so that the rates divide evenly.
    void firstQuarterCase()
    {
        company.addYearRow(1, 2027, {.regularHours = "300.00", .overtimeHours = "80.00", .premiumHours = "20.00",
                                     .federalGross = "10000.00", .quarters = 1});
        company.addCheck({.id = 1, .employee = 1, .periodPaid = 2, .ssEmployer = "600.00",
                          .medicareEmployer = "150.00", .futa = "50.00", .suta = "100.00",
                          .workersComp = "250.00", .liability = "50.00", .fringe = "200.00"});
        company.addDeductionDefinition(7, "Union Pension", 1);
        company.addDeductionYear(1, 7, 2027, "0", "100.00");
    }

    PayrollCompany company;
};

TEST_F(EmployeePeriodFiguresTest, AccrualsRaiseTheBurdenAndTheRatesFollowTheHours)
{
    firstQuarterCase();
    const EmployeeCostFigures cost = compute().cost;
    // The check's employer amounts are 600 + 150 + 50 + 100 + 250 + 50 = 1,200.00, and the pension
    // accrual of 100.00 makes it 1,300.00. The fringe of 200.00 is kept apart.
    EXPECT_EQ(cost.burden[1], money("1300.00"));
    EXPECT_EQ(cost.fringe[1], money("200.00"));
    // Gross 10,000.00 + burden 1,300.00 + fringe 200.00.
    EXPECT_EQ(cost.total[1], money("11500.00"));
    // Regular, overtime and premium hours together: 300 + 80 + 20.
    EXPECT_EQ(cost.hours[1], money("400.00"));
    // Each rate is its amount divided by the 400.00 hours: 10,000 / 400 = 25.00, 1,300 / 400 =
    // 3.25, 200 / 400 = 0.50 and 11,500 / 400 = 28.75.
    EXPECT_EQ(cost.rate[1], money("25.00"));
    EXPECT_EQ(cost.burdenRate[1], money("3.25"));
    EXPECT_EQ(cost.fringeRate[1], money("0.50"));
    EXPECT_EQ(cost.totalRate[1], money("28.75"));
    // Only the first quarter holds figures, so the year equals it.
    EXPECT_EQ(cost.burden[CostYear], money("1300.00"));
    EXPECT_EQ(cost.total[CostYear], money("11500.00"));
    // The month: its own gross and hours, no accruals, no check of the current period.
    EXPECT_EQ(cost.burden[CostMonth], money("0"));
    EXPECT_EQ(cost.total[CostMonth], money("2000.00"));
    EXPECT_EQ(cost.rate[CostMonth], money("25.00"));
    // A quarter without hours keeps all four rates at 0.
    EXPECT_EQ(cost.total[2], money("0"));
    EXPECT_EQ(cost.rate[2], money("0"));
}

TEST_F(EmployeePeriodFiguresTest, AChecksPaidPeriodPlacesItInTheMonthAndAQuarter)
{
    company.addYearRow(1, 2027, {.regularHours = "1.00", .federalGross = "1.00"});
    // January 2028 belongs to the calendar but not to earnings year 2027, so a check paid in it
    // must count nowhere.
    company.rows.addPeriod(13, makeDate(1, 1, 2028), makeDate(1, 31, 2028), 0, 1);
    // Only period 3, the current one, reaches the month. Period 2 lies in the same quarter and
    // still stays out of it.
    const struct {
        int paid;
        bool month;
        int quarter; // 0 none
    } cases[] = {{3, true, 1}, {2, false, 1}, {6, false, 2}, {12, false, 4},
                 {13, false, 0}, // the next calendar year's period
                 {40, false, 0}, // a period the calendar lacks
                 {0, false, 0}}; // unpaid
    for (const auto& c : cases) {
        data::Table<data::PRTRANS>& checks = company.session().access<data::PRTRANS>();
        // Takes out the check of the previous round, since every round adds its check under id 1.
        // The scan is set up again before each step because the row it stood on has just been
        // removed.
        while (checks.setStored() == 0 && checks.tryNext() == 0)
            ASSERT_EQ(checks.remove(), 0);
        company.addCheck({.id = 1, .employee = 1, .periodPaid = c.paid, .futa = "7.00", .fringe = "3.00"});
        const EmployeeCostFigures cost = compute().cost;
        EXPECT_EQ(cost.burden[CostMonth], money(c.month ? "7.00" : "0")) << "paid " << c.paid;
        EXPECT_EQ(cost.fringe[CostMonth], money(c.month ? "3.00" : "0")) << "paid " << c.paid;
        // All four quarters are checked, so a check that landed in a second quarter as well would
        // be noticed.
        for (int quarter = 1; quarter <= 4; ++quarter)
            EXPECT_EQ(cost.burden[static_cast<std::size_t>(quarter)], money(quarter == c.quarter ? "7.00" : "0"))
                << "paid " << c.paid << " quarter " << quarter;
        EXPECT_EQ(cost.fringe[CostYear], money(c.quarter != 0 ? "3.00" : "0")) << "paid " << c.paid;
    }
}

TEST_F(EmployeePeriodFiguresTest, AnotherEarningsYearCountsTheChecksOfItsOwnPeriods)
{
    // Adds the twelve periods of 2028. The quarter comes from whole-number division: period 13
    // gives 3 / 3 = 1, period 17 gives 7 / 3 = 2 and period 24 gives 14 / 3 = 4.
    for (int period = 13; period <= 24; ++period)
        company.rows.addPeriod(period, makeDate(period - 12, 1, 2028), makeDate(period - 11, 0, 2028), 0,
                               (period - 10) / 3);
    company.addYearRow(1, 2027, {.regularHours = "1.00", .federalGross = "1.00"});
    company.addYearRow(1, 2028, {.regularHours = "2.00", .federalGross = "2.00"});
    company.addCheck({.id = 1, .employee = 1, .periodPaid = 2, .futa = "5.00"});
    company.addCheck({.id = 2, .employee = 1, .periodPaid = 17, .futa = "9.00"});
    const EmployeePeriodFigures later = compute(2028);
    // The fixed day lies in 2027, so the month figures do not belong to 2028 and are hidden.
    EXPECT_FALSE(later.monthShown);
    EXPECT_EQ(later.cost.burden[2], money("9.00"));
    EXPECT_EQ(later.cost.burden[1], money("0"));
    // The year row holds 2.00 gross in each quarter, and the check paid in period 17 adds 9.00.
    EXPECT_EQ(later.cost.total[2], money("11.00"));
    const EmployeePeriodFigures current = compute(2027);
    EXPECT_TRUE(current.monthShown);
    EXPECT_EQ(current.cost.burden[1], money("5.00"));
    EXPECT_EQ(current.cost.burden[2], money("0"));
}

TEST_F(EmployeePeriodFiguresTest, WithoutAYearRowEveryFigureIsZeroAndTheMonthIsHidden)
{
    // The check is paid in the current period and the employee has month gross, yet without a year
    // row neither of them shows up in the figures.
    company.addCheck({.id = 1, .employee = 1, .periodPaid = 3, .futa = "7.00"});
    const EmployeePeriodFigures figures = compute();
    EXPECT_FALSE(figures.hasYearRow);
    EXPECT_FALSE(figures.monthShown);
    EXPECT_EQ(figures.cost.burden[CostMonth], money("0"));
    EXPECT_EQ(figures.cost.total[CostMonth], money("0"));
    EXPECT_EQ(figures.year.YTDFEDGROSSUSER, money("0"));
}

TEST_F(EmployeePeriodFiguresTest, TheYearsListsNameTheirRowsAndShowTheCurrentMonth)
{
    firstQuarterCase();
    company.addDeductionDefinition(3, "Health Insurance", 0);
    company.addDeductionYear(1, 3, 2027, "45.00", "60.00");
    // A row of another year with amounts of its own. It must not add a third entry to the
    // deductions or change the 45.00.
    company.addDeductionYear(1, 3, 2026, "99.00", "99.00");
    company.addState(1, "CA", 2027, "100.00", "4.00", "0", "50.00");
    // NV gets a year row only, without a current state row, which is why its month wages are 0.
    company.addStateYear(1, "NV", 2027, "10.00", "0");
    data::PRSTATE::Record state{};
    state.StateID = "CA";
    state.STATENAME = "California";
    insertRow<data::PRSTATE>(company.session(), state);
    const EmployeePeriodFigures figures = compute();
    ASSERT_EQ(figures.states.size(), 2u);
    EXPECT_EQ(figures.states[0].id, "CA");
    EXPECT_EQ(figures.states[0].name, "California");
    EXPECT_EQ(figures.states[0].wages[CostMonth], money("50.00"));
    // Four quarters of 100.00.
    EXPECT_EQ(figures.states[0].wages[CostYear], money("400.00"));
    EXPECT_EQ(figures.states[1].id, "NV");
    EXPECT_EQ(figures.states[1].wages[CostMonth], money("0")); // no current row
    // Deduction 3 was added after 7 but is listed first. Its definition has accrual 0, so it is a
    // "D" row with the deducted 45.00, and the accrued 60.00 makes no row of its own. Deduction 7
    // is marked as an accrual and becomes an "A" row with 100.00.
    ASSERT_EQ(figures.deductions.size(), 2u);
    EXPECT_EQ(figures.deductions[0].kind, "D");
    EXPECT_EQ(figures.deductions[0].description, "Health Insurance");
    EXPECT_EQ(figures.deductions[0].columns[0], money("45.00"));
    EXPECT_EQ(figures.deductions[1].kind, "A");
    EXPECT_EQ(figures.deductions[1].columns[4], money("100.00"));
}

} // namespace corlane::cormisc::payrolltest
