// The payroll overview's figures: the year rows, the checks of the fiscal year by the quarter of
// their paid period, the employer fringes, the derived totals and rates, and the list-total refresh.

#include "cormisc/overview/payroll/PayrollOverviewFigures.h"
#include "tests/cormisc/overview/payroll/PayrollCompany.h"

#include <gtest/gtest.h>

namespace corlane::cormisc::payrolltest {

using M = PayrollMeasure;

class PayrollOverviewFiguresTest : public ::testing::Test {
protected:
    // The case of the first quarter: 10,000.00 of federal gross, 500.00 of other pay, 400 hours,
    // the six employer amounts of one check, and fringes of 200.00 by the employer and 80.00 by
    // the employee.
    void firstQuarterCase()
    {
        company.addEmployee(1, "John", "Smith");
        company.addYearRow(1, 2027, {.regularHours = "300.00", .overtimeHours = "80.00", .premiumHours = "20.00",
                                     .federalGross = "10000.00", .otherPay = "500.00", .quarters = 1});
        company.addCheck({.id = 1, .employee = 1, .periodPaid = 2, .regularPay = "7500.00", .overtimePay = "2000.00",
                          .premiumPay = "500.00", .ssEmployer = "600.00", .medicareEmployer = "150.00",
                          .futa = "50.00", .suta = "100.00", .workersComp = "250.00", .liability = "50.00"});
        company.addFringe(1, "Employer", "200.00");
        company.addFringe(1, "Employee", "80.00");
    }

    PayrollOverviewFigures compute(int currentPeriod = 3)
    {
        PayrollOverviewFigures figures;
        EXPECT_EQ(computePayrollOverview(company.session(), Today, currentPeriod, figures), 0);
        return figures;
    }

    PayrollCompany company;
};

TEST_F(PayrollOverviewFiguresTest, TheFirstQuarterCaseGivesItsTotalsAndRates)
{
    firstQuarterCase();
    const PayrollOverviewFigures figures = compute();
    const struct {
        M measure;
        int column;
        const char* value;
    } expected[] = {
        {M::PAYROLL, 0, "10500.00"}, {M::BURDEN, 0, "1200.00"},   {M::FRINGE, 0, "200.00"},
        {M::TOTAL, 0, "11700.00"},   {M::HOURS, 0, "400.00"},     {M::RATE, 0, "26.25"},
        {M::BURDENRATE, 0, "3.00"},  {M::FRINGERATE, 0, "0.50"},  {M::TOTALRATE, 0, "29.25"},
        {M::REGRATE, 0, "25.00"},    {M::OVTRATE, 0, "25.00"},    {M::PREMRATE, 0, "25.00"},
        {M::SSTAX, 0, "600.00"},     {M::MCTAX, 0, "150.00"},     {M::FUTATAX, 0, "50.00"},
        {M::SUTA, 0, "100.00"},      {M::WC, 0, "250.00"},        {M::GL, 0, "50.00"},
        {M::PAYROLL, 4, "10500.00"}, {M::BURDEN, 4, "1200.00"},   {M::TOTAL, 4, "11700.00"},
        {M::RATE, 4, "26.25"},       {M::PAYROLL, 1, "0"},        {M::RATE, 1, "0"},
        {M::BURDENRATE, 1, "0"},     {M::TOTALRATE, 1, "0"},      {M::FRINGERATE, 1, "0"},
    };
    for (const auto& row : expected)
        EXPECT_EQ(figures.at(row.measure, row.column), money(row.value))
            << payrollColumnPrefix(row.column) << payrollMeasureInfo(row.measure).stem;
    EXPECT_EQ(payrollFigure(figures, "Q1PAYROLL"), &figures.at(M::PAYROLL, 0));
    EXPECT_EQ(payrollFigure(figures, "YTDFUTATAX"), &figures.at(M::FUTATAX, 4));
    EXPECT_EQ(payrollFigure(figures, "Q5PAYROLL"), nullptr);
}

TEST_F(PayrollOverviewFiguresTest, ChecksCountInTheQuarterOfTheirPaidPeriodWithinTheFiscalYear)
{
    // A second fiscal year follows: periods 13 to 15 are its first quarter, 16 its second.
    company.rows.addPeriod(13, makeDate(1, 1, 2028), makeDate(1, 31, 2028), 0, 1);
    company.rows.addPeriod(14, makeDate(2, 1, 2028), makeDate(2, 29, 2028), 0, 1);
    company.rows.addPeriod(15, makeDate(3, 1, 2028), makeDate(3, 31, 2028), 0, 1);
    company.rows.addPeriod(16, makeDate(4, 1, 2028), makeDate(4, 30, 2028), 0, 2);
    company.addEmployee(1, "John", "Smith");
    company.addEmployee(2, "Rosa", "Marquez");
    company.addYearRow(1, 2027, {.federalGross = "100.00"});
    company.addYearRow(2, 2027, {.federalGross = "100.00"});
    const struct {
        int current;   // CURRENTFISCALPERIOD
        int paid;      // the check's paid period
        int quarter;   // the column it counts in, 0 none
    } cases[] = {
        {3, 2, 1},   {3, 5, 2},  {3, 12, 4}, {3, 9, 3}, // a later period of the same year counts
        {3, 13, 0},                          // the next year's first period does not
        {15, 12, 0}, {15, 13, 1}, {15, 16, 2},
        {3, 40, 0},                          // a period the calendar lacks counts in no quarter
        {3, 0, 0},                           // an unpaid check
    };
    for (const auto& c : cases) {
        data::Table<data::PRTRANS>& checks = company.session().access<data::PRTRANS>();
        while (checks.setStored() == 0 && checks.tryNext() == 0)
            ASSERT_EQ(checks.remove(), 0);
        company.addCheck({.id = 1, .employee = 2, .periodPaid = c.paid, .ssEmployer = "10.00"});
        const PayrollOverviewFigures figures = compute(c.current);
        for (int column = 0; column < 4; ++column)
            EXPECT_EQ(figures.at(M::BURDEN, column), money(column + 1 == c.quarter ? "10.00" : "0"))
                << "current " << c.current << " paid " << c.paid << " column " << column;
        EXPECT_EQ(figures.at(M::BURDEN, 4), money(c.quarter != 0 ? "10.00" : "0"));
    }
}

TEST_F(PayrollOverviewFiguresTest, OnlyEmployeesWithTheYearsRowCountAndTheYearColumnsFollowTheirRule)
{
    firstQuarterCase();
    company.addEmployee(2, "Rosa", "Marquez", 2); // terminated: still counted
    company.addYearRow(2, 2027, {.regularHours = "10.00", .federalGross = "200.00", .federalTax = "20.00",
                                 .socialSecurity = "12.40", .medicare = "2.90"});
    company.addState(2, "CA", 2027, "200.00", "8.00", "1.00");
    company.addState(2, "NV", 2027, "0", "0");
    company.addStateYear(2, "AZ", 2027, "999.00", "99.00"); // not a current state of hers
    company.addCheck({.id = 2, .employee = 2, .periodPaid = 5, .ssEmployer = "12.40", .medicareEmployer = "2.90",
                      .ssWages = "200.00", .medicareWages = "200.00", .futaWages = "200.00"});
    company.addEmployee(3, "Dale", "Whitcomb"); // checks but no year row: adds nothing
    company.addCheck({.id = 3, .employee = 3, .periodPaid = 2, .ssEmployer = "500.00"});
    company.addFringe(3, "Employer", "500.00");
    company.addYearRow(3, 2026, {.federalGross = "5000.00"});
    const PayrollOverviewFigures figures = compute();
    EXPECT_EQ(figures.at(M::BURDEN, 0), money("1200.00"));
    EXPECT_EQ(figures.at(M::FRINGE, 0), money("200.00"));
    EXPECT_EQ(figures.at(M::FEDWAGE, 1), money("200.00"));
    EXPECT_EQ(figures.at(M::FEDWAGE, 4), money("10800.00")); // the rows' year fields
    EXPECT_EQ(figures.at(M::FEDTAX, 4), money("80.00"));
    EXPECT_EQ(figures.at(M::STATEWAGE, 4), money("800.00"));
    EXPECT_EQ(figures.at(M::STATETAX, 0), money("8.00"));
    EXPECT_EQ(figures.at(M::SDI, 4), money("4.00"));
    // Social security and Medicare tax: the employees' own from the rows, the employer's from
    // the checks; the year is the sum of the quarters.
    EXPECT_EQ(figures.at(M::SSTAX, 1), money("24.80"));
    EXPECT_EQ(figures.at(M::MCTAX, 3), money("2.90"));
    EXPECT_EQ(figures.at(M::MCTAX, 4), money("150.00") + money("2.90") * 4 + money("2.90"));
    EXPECT_EQ(figures.at(M::SSWAGE, 4), money("200.00"));
    EXPECT_EQ(figures.at(M::HOURS, 4), money("440.00"));
    EXPECT_EQ(figures.at(M::REGHR, 4), money("340.00"));
}

TEST_F(PayrollOverviewFiguresTest, EveryAmountOfACheckCountsInItsOwnFigure)
{
    // Each amount of the checks is a different figure, so that an amount the pass does not read
    // (left zero) or reads into another figure shows. Two checks of one employee in two quarters,
    // their fringe lines, and a second employee's check in the first quarter.
    company.addEmployee(1, "John", "Smith");
    company.addEmployee(2, "Rosa", "Marquez");
    company.addYearRow(1, 2027, {.federalGross = "100.00"});
    company.addYearRow(2, 2027, {.federalGross = "100.00"});
    company.addCheck({.id = 1, .employee = 1, .periodPaid = 2, .regularPay = "1001.00", .overtimePay = "102.00",
                      .premiumPay = "13.00", .ssEmployer = "64.00", .medicareEmployer = "15.00", .futa = "6.00",
                      .suta = "7.00", .workersComp = "8.00", .liability = "9.00", .ssWages = "1010.00",
                      .medicareWages = "1011.00", .futaWages = "1012.00"});
    company.addCheck({.id = 2, .employee = 1, .periodPaid = 5, .regularPay = "2001.00", .overtimePay = "202.00",
                      .premiumPay = "23.00", .ssEmployer = "124.00", .medicareEmployer = "25.00", .futa = "16.00",
                      .suta = "17.00", .workersComp = "18.00", .liability = "19.00", .ssWages = "2010.00",
                      .medicareWages = "2011.00", .futaWages = "2012.00"});
    company.addCheck({.id = 3, .employee = 2, .periodPaid = 1, .regularPay = "0.50", .suta = "0.01",
                      .ssWages = "0.25", .medicareWages = "0.75", .futaWages = "0.05"});
    company.addFringe(1, "Employer", "31.00");
    company.addFringe(2, "Employer", "32.00");
    company.addFringe(2, "Employee", "99.00");
    company.addFringe(3, "Employer", "0.02");
    const PayrollOverviewFigures figures = compute();
    const struct {
        M measure;
        const char* first;  // the first quarter
        const char* second; // the second quarter
    } expected[] = {
        {M::REGWAGE, "1001.50", "2001.00"}, {M::OVTWAGE, "102.00", "202.00"},   {M::PREMWAGE, "13.00", "23.00"},
        {M::SSWAGE, "1010.25", "2010.00"},  {M::MCWAGE, "1011.75", "2011.00"},  {M::FUTAWAGE, "1012.05", "2012.00"},
        {M::FUTATAX, "6.00", "16.00"},      {M::SUTA, "7.01", "17.00"},         {M::WC, "8.00", "18.00"},
        {M::GL, "9.00", "19.00"},           {M::FRINGE, "31.02", "32.00"},
        {M::BURDEN, "109.01", "219.00"}, // 64 + 15 + 6 + 7.01 + 8 + 9; 124 + 25 + 16 + 17 + 18 + 19
    };
    for (const auto& row : expected) {
        EXPECT_EQ(figures.at(row.measure, 0), money(row.first)) << payrollMeasureInfo(row.measure).stem;
        EXPECT_EQ(figures.at(row.measure, 1), money(row.second)) << payrollMeasureInfo(row.measure).stem;
        EXPECT_EQ(figures.at(row.measure, 4), money(row.first) + money(row.second))
            << payrollMeasureInfo(row.measure).stem;
    }
    // The employer's social security and Medicare amounts add to the rows' taxes (none here).
    EXPECT_EQ(figures.at(M::SSTAX, 0), money("64.00"));
    EXPECT_EQ(figures.at(M::MCTAX, 1), money("25.00"));
}

TEST_F(PayrollOverviewFiguresTest, TheListTotalRefreshPutsBackTheListedEmployeesYearRowFigures)
{
    firstQuarterCase();
    company.addEmployee(2, "Rosa", "Marquez");
    company.addYearRow(2, 2027, {.regularHours = "10.00", .federalGross = "200.00", .federalTax = "20.00",
                                 .socialSecurity = "12.40", .medicare = "2.90"});
    company.addEmployee(3, "Dale", "Whitcomb"); // listed, without a row
    PayrollOverviewFigures figures = compute();
    // The year's regular hours read from the year field, not summed from the quarters.
    data::Table<data::PRPRIOR>& prior = company.session().access<data::PRPRIOR>();
    prior.rec().EmployeeID = 2;
    prior.rec().EarningsYear = 2027;
    ASSERT_EQ(prior.tryFetch(data::PRPRIOR::KeyEmployeeYear), 0);
    prior.rec().YTDREGHOURSUSER = money("45.00");
    ASSERT_EQ(prior.update(), 0);
    ASSERT_EQ(refreshPayrollListTotals(company.session(), {2, 3}, 2027, figures), 0);
    EXPECT_EQ(figures.at(M::FEDWAGE, 0), money("200.00"));
    EXPECT_EQ(figures.at(M::FEDWAGE, 4), money("800.00"));
    EXPECT_EQ(figures.at(M::REGHR, 0), money("10.00"));
    EXPECT_EQ(figures.at(M::REGHR, 4), money("45.00"));
    EXPECT_EQ(figures.at(M::SSTAX, 0), money("12.40")); // the employer's share is not part of it
    EXPECT_EQ(figures.at(M::MCTAX, 4), money("11.60"));
    // Everything else keeps the full computation's values, every employee's.
    EXPECT_EQ(figures.at(M::PAYROLL, 0), money("10700.00"));
    EXPECT_EQ(figures.at(M::BURDEN, 0), money("1200.00"));
    EXPECT_EQ(figures.at(M::RATE, 0), money("26.10"));
}

} // namespace corlane::cormisc::payrolltest
