// The state charges of timesheet lines in pass 2: workers' compensation by method with its
// add-on and sign change, the per-hour charge, yearly wage limits and weekly caps against the
// employee's unpaid checks, state unemployment with its maximum and its whole-cent carry,
// liability insurance, and the rows of charge states other than the tax state.

#include "PayComputationCompany.h"

#include "cordata/tables/PRDETAIL.h"

namespace corlane::cormisc::payroll::testing {
namespace {

// Computes checks for timesheets in a test company and compares the charges that reach the state
// row, the employee's row for that state, the employee and the check. A test first sets rates,
// limits and caps on the state, then adds lines that name their charge states, and finally calls
// compute. Rates on a line are percentages, apart from the per-hour compensation method, whereas
// the Add rates of the state are amounts per hour. State totals build up from check to check, so
// loops that reuse a state zero the totals they compare.
class StateChargesTest : public ::testing::Test {
protected:
    // A line of 40 regular hours at 25.00 and 4 overtime hours at 37.50 (1150.00), charged in TX.
    std::int32_t chargedLine(std::int32_t sheet, std::function<void(data::PRTIMDET::Record&)> change = {})
    {
        // No charge rates are set here: a test gives them through `change` or on the state.
        return company.addLine(sheet, [&](data::PRTIMDET::Record& line) {
            line.RegHours = dec("40");
            line.RegRate = 25.0;
            line.OvtHours = dec("4");
            line.OvtRate = 37.5;
            line.WCState = "TX";
            line.WCID = "5403";
            line.UnempState = "TX";
            line.LBState = "TX";
            // Runs last, so a case can override any of the values above.
            if (change)
                change(line);
        });
    }

    // Gives the employee wages already earned in the pay year in that state, which the yearly
    // limits are measured against. It has to be in place before the check is computed.
    void stateYearRow(std::uint32_t employee, const char* state, const char* wcToDate, const char* liabToDate)
    {
        data::Table<data::PRPRIORS>& rows = company.session().access<data::PRPRIORS>();
        ASSERT_EQ(rows.open(), 0);
        rows.clear();
        rows.rec().EmployeeID = static_cast<std::int32_t>(employee);
        rows.rec().STATEID = state;
        rows.rec().EarningsYear = PayYear;
        rows.rec().WCGrossToDate = dec(wcToDate);
        rows.rec().LiabGrossToDate = dec(liabToDate);
        // Assigns the row's number once the other fields are filled in; a clear after this point
        // would lose both.
        ASSERT_EQ(rows.tryPrimeAutoInc(), 0);
        ASSERT_EQ(rows.tryInsert(), 0);
    }

    // An earlier check of the employee, not paid yet, whose one detail row holds `wcGross`.
    void unpaidCheck(std::uint32_t transId, std::uint32_t employee, const char* wcGross)
    {
        // Two rows make up the check, joined by TransID: the check itself and the detail that
        // carries its gross amounts.
        data::Table<data::PRTRANS>& checks = company.session().access<data::PRTRANS>();
        ASSERT_EQ(checks.open(), 0);
        checks.clear();
        checks.rec().TransID = transId;
        checks.rec().EmployeeID = employee;
        ASSERT_EQ(checks.tryInsert(), 0);
        data::Table<data::PRDETAIL>& details = company.session().access<data::PRDETAIL>();
        ASSERT_EQ(details.open(), 0);
        details.clear();
        details.rec().TransID = transId;
        details.rec().EmployeeID = static_cast<std::int32_t>(employee);
        details.rec().WCGross = dec(wcGross);
        // The liability gross gets the same amount, so the check would count against a liability
        // cap as well.
        details.rec().LBGross = dec(wcGross);
        ASSERT_EQ(details.tryPrimeAutoInc(), 0);
        ASSERT_EQ(details.tryInsert(), 0);
    }

    PayComputationCompany company;
};

// One compensation method with its rate and add-on, the charge expected on the state and the gross
// expected on the employee's state row.
struct CompensationMethodCase {
    const char* name;
    std::uint8_t method;
    double employerRate;
    // Set on the run before the check is computed; it may be negative.
    const char* addOn; // the check's workers' compensation gross add-on
    const char* charge;
    const char* gross;
};

TEST_F(StateChargesTest, WorkersCompensationByMethodWithAddOn)
{
    // Methods 0 to 2 charge 5 % of a gross that includes the add-on: 1150.00, then 44 x 25.00 =
    // 1100.00, then 40 x 25.00 = 1000.00. Method 3 charges 44 x 0.75 = 33.00 and puts the add-on
    // on the charge, 133.00, leaving the gross at 1150.00. Method 4 charges nothing but still
    // records 1150.00 + 100 as gross. An add-on that would turn the result negative brings it to
    // 0.00.
    const std::vector<CompensationMethodCase> cases = {
        {"share by percent", 0, 5.0, "0", "57.50", "1150.00"},
        {"share with add-on", 0, 5.0, "100", "62.50", "1250.00"},
        {"add-on turning the gross negative", 0, 5.0, "-2000", "0.00", "0.00"},
        {"all hours at the rate of pay", 1, 5.0, "0", "55.00", "1100.00"},
        {"regular hours at the rate of pay", 2, 5.0, "0", "50.00", "1000.00"},
        {"regular hours, add-on changing the sign", 2, 5.0, "-1500", "0.00", "0.00"},
        {"per hour", 3, 0.75, "0", "33.00", "1150.00"},
        {"per hour with add-on", 3, 0.75, "100", "133.00", "1150.00"},
        {"per hour, add-on changing the sign", 3, 0.75, "-2000", "0.00", "1150.00"},
        {"no charge", 4, 5.0, "100", "0.00", "1250.00"},
    };
    std::uint32_t employee = 100;
    for (const CompensationMethodCase& c : cases) {
        // A new employee for each case, so that the employee's state row holds the gross of this
        // case alone.
        ++employee;
        company.addEmployee(employee, [](data::PREMP::Record& row) { row.PayPeriods = Decimal(52); });
        company.changeState("TX", [&](data::PRSTATE::Record& state) {
            state.WCMethod = c.method;
            // The state row is shared by all cases, and its total would otherwise carry the
            // charges of the earlier ones.
            state.WCEmplrTotal = 0;
        });
        const std::int32_t sheet = company.addTimesheet(employee);
        chargedLine(sheet, [&](data::PRTIMDET::Record& line) { line.WCEmplrRate = c.employerRate; });
        company.newPayroll();
        const Decimal addOn = dec(c.addOn);
        // The add-on must be in the run before the computation, hence the callback. The employee
        // number doubles as the last argument to give each case a check of its own.
        ASSERT_EQ(company.compute(employee, {sheet}, [&](PayrollRun& payroll) { payroll.CheckWCGrossAdd = addOn; }, employee),
                  0);
        EXPECT_EQ(exactReal(company.state("TX").WCEmplrTotal), dec(c.charge)) << c.name;
        EXPECT_EQ(Decimal(company.employeeState(employee, "TX").WCGross), dec(c.gross)) << c.name;
    }
}

TEST_F(StateChargesTest, EmployeeWorkersCompensationIsWithheldOnTheCheck)
{
    company.changeState("TX", [](data::PRSTATE::Record& state) { state.AddWCEmpleRate = 0.05; });
    const std::int32_t sheet = company.addTimesheet(Worker);
    chargedLine(sheet, [](data::PRTIMDET::Record& line) {
        line.WCEmplrRate = 5.0;
        line.WCEmpleRate = 1.0;
    });
    ASSERT_EQ(company.compute(Worker, {sheet}), 0);
    // 1 % of 1150.00 and 44 hours at 0.05.
    EXPECT_EQ(company.check().WCWithheld, dec("13.70"));
    // The check holds only the sum, 11.50 + 2.20 = 13.70; the employee's state row keeps the
    // percentage part and the per-hour part separately.
    EXPECT_EQ(exactReal(company.employeeState(Worker, "TX").WCEmpleAmount), dec("11.50"));
    EXPECT_EQ(exactReal(company.employeeState(Worker, "TX").AddWCEmpleAmount), dec("2.20"));
}

TEST_F(StateChargesTest, MethodWithoutChargeDoesNotWithholdThePerHourChargeTwice)
{
    company.changeState("TX", [](data::PRSTATE::Record& state) {
        state.WCMethod = 4;
        state.AddWCEmpleRate = 0.05;
    });
    const std::int32_t sheet = company.addTimesheet(Worker);
    chargedLine(sheet, [](data::PRTIMDET::Record& line) { line.WCEmpleRate = 1.0; });
    ASSERT_EQ(company.compute(Worker, {sheet}), 0);
    // 44 hours x 0.05 = 2.20. Counted twice it would be 4.40.
    EXPECT_EQ(company.check().WCWithheld, dec("2.20")); // the per-hour charge alone
    // The line's 1 % is ignored under method 4, so the percentage part stays at 0.
    EXPECT_EQ(exactReal(company.employeeState(Worker, "TX").WCEmpleAmount), dec("0"));
}

// A yearly limit, the wages already counted towards it, and the gross and charge expected for one
// more line of 1150.00.
struct WageLimitCase {
    const char* name;
    const char* wageLimit;
    const char* toDate;
    const char* gross;
    const char* charge;
};

TEST_F(StateChargesTest, YearlyWageLimitOfWorkersCompensation)
{
    // What is left of the year caps the gross: 7000 - 6800 = 200.00, and 5 % of that is 10.00.
    // With a limit of 0 the whole 1150.00 is charged, 57.50, however high the wages to date are.
    const std::vector<WageLimitCase> cases = {
        {"limit reached: no charge", "7000", "7000", "0.00", "0.00"},
        {"200 left under the limit", "7000", "6800", "200.00", "10.00"},
        {"limit 0 is none", "0", "99000", "1150.00", "57.50"},
    };
    std::uint32_t employee = 200;
    for (const WageLimitCase& c : cases) {
        ++employee;
        company.addEmployee(employee, [](data::PREMP::Record& row) { row.PayPeriods = Decimal(52); });
        stateYearRow(employee, "TX", c.toDate, "0");
        company.changeState("TX", [&](data::PRSTATE::Record& state) {
            state.WCWageLimit = dec(c.wageLimit);
            state.WCEmplrTotal = 0;
            // Charged beside the percentage on all 44 hours, giving 4.40 in each case, even where
            // the limit leaves no gross.
            state.AddWCEmplrRate = 0.10;
            state.AddWCEmplrTotal = Decimal(0);
        });
        const std::int32_t sheet = company.addTimesheet(employee);
        chargedLine(sheet, [](data::PRTIMDET::Record& line) { line.WCEmplrRate = 5.0; });
        company.newPayroll();
        ASSERT_EQ(company.compute(employee, {sheet}, {}, employee), 0);
        const data::PRSTATE::Record state = company.state("TX");
        EXPECT_EQ(Decimal(company.employeeState(employee, "TX").WCGross), dec(c.gross)) << c.name;
        EXPECT_EQ(exactReal(state.WCEmplrTotal), dec(c.charge)) << c.name;
        EXPECT_EQ(Decimal(state.AddWCEmplrTotal), dec("4.40")) << c.name; // per hour: no limit
    }
}

TEST_F(StateChargesTest, WeeklyCapAgainstTheEmployeesUnpaidChecks)
{
    company.changeState("TX", [](data::PRSTATE::Record& state) { state.WCWeeklyCap = dec("1000"); });
    company.changeEmployee(Worker, [](data::PREMP::Record& employee) { employee.PayPeriods = Decimal(26); });
    // Uses up 1500 of the cap. Without this check the whole 700.00 of the new line would fit under
    // it.
    unpaidCheck(400, Worker, "1500");
    unpaidCheck(401, Worker + 1, "9000"); // another employee's check counts for nothing
    const std::int32_t sheet = company.addTimesheet(Worker);
    company.addHours(sheet, "28", "25.00", [](data::PRTIMDET::Record& line) {
        line.WCState = "TX";
        line.WCEmplrRate = 5.0;
    });
    ASSERT_EQ(company.compute(Worker, {sheet}), 0);
    // The cap of a check of 26 a year is 2000.00; 1500 are on the unpaid check: 500 of 700.
    EXPECT_EQ(Decimal(company.employeeState(Worker, "TX").WCGross), dec("500.00"));
    // The cap in use is kept as the weekly figure of the state, not as the 2000.00 it comes to for
    // a check covering two weeks.
    EXPECT_EQ(Decimal(company.payroll->check.WCCapInUse), dec("1000"));
    // 28 x 25.00: the cap cuts the compensation gross only, never the pay.
    EXPECT_EQ(company.check().GROSSPAY, dec("700.00")); // the check read back whole
}

TEST_F(StateChargesTest, NoPayPeriodsIsWeekly)
{
    company.changeState("TX", [](data::PRSTATE::Record& state) { state.WCWeeklyCap = dec("1000"); });
    // Zero counts as 52 periods, so the cap for the check stays at 1000.00. The unpaid check takes
    // 600 of it, which leaves 400.00 of the line's 700.00.
    company.changeEmployee(Worker, [](data::PREMP::Record& employee) { employee.PayPeriods = Decimal(0); });
    unpaidCheck(400, Worker, "600");
    const std::int32_t sheet = company.addTimesheet(Worker);
    company.addHours(sheet, "28", "25.00", [](data::PRTIMDET::Record& line) { line.WCState = "TX"; });
    ASSERT_EQ(company.compute(Worker, {sheet}), 0);
    EXPECT_EQ(Decimal(company.employeeState(Worker, "TX").WCGross), dec("400.00"));
    // The assumed 52 is also stored on the employee's row, so computing a check changes the
    // employee here.
    EXPECT_EQ(Decimal(company.employee(Worker).PayPeriods), dec("52"));
}

TEST_F(StateChargesTest, MissingCompensationCodeHasNoCapOfItsOwn)
{
    company.addCompensationCode("TX", "5403", "100");
    const std::int32_t sheet = company.addTimesheet(Worker);
    // The order matters: the code with a cap is read first, so its row is the one that could be
    // mistaken for the missing code's.
    for (const char* code : {"5403", "9999"}) {
        company.addHours(sheet, "28", "25.00", [&](data::PRTIMDET::Record& line) {
            line.WCState = "TX";
            line.WCID = code;
        });
    }
    ASSERT_EQ(company.compute(Worker, {sheet}), 0);
    // The first line is capped at its code's 100.00 a week; the second, whose code is not set
    // up, is not capped by the code read before it.
    EXPECT_EQ(Decimal(company.employeeState(Worker, "TX").WCGross), dec("800.00"));
}

// A code the run found missing is known missing only while the codes' table stands: one set up
// between two checks of the run caps the next check, one set up in a transaction that was
// undone does not.
TEST_F(StateChargesTest, ACodeFoundMissingIsReadAgainOnceTheCodesChange)
{
    // What happens between two checks of one run, and the compensation gross both checks together
    // should then have.
    struct Case {
        const char* name;
        std::function<void(PayComputationCompany&)> betweenChecks;
        const char* grossOfBothChecks;
    };
    // Each check has two lines of 14 x 25.00 = 350.00, so uncapped the two checks come to 1400.00.
    // Once the code is set up, the second check's lines count 100.00 each: 700.00 + 200.00 =
    // 900.00.
    const std::vector<Case> cases = {
        {"NothingChanges", [](PayComputationCompany&) {}, "1400.00"},
        {"CodeSetUp", [](PayComputationCompany& c) { c.addCompensationCode("TX", "9999", "100"); }, "900.00"},
        {"CodeSetUpAndUndone",
         [](PayComputationCompany& c) {
             // Opens the transaction that the rollback undoes, so the code exists for a moment and
             // is gone again before the second check.
             ASSERT_EQ(c.session().logout(1, {&data::PRSTWC::def()}), 0);
             c.addCompensationCode("TX", "9999", "100");
             ASSERT_EQ(c.session().rollback(), 0);
         },
         "1400.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A company of its own for each case, as a code set up in one case would otherwise still
        // be there in the next.
        PayComputationCompany checks;
        const auto missingCodeLines = [&](std::int32_t sheet) {
            // Two lines with the same missing code, so the second one meets a code that was
            // already looked for within the check.
            for (int line = 0; line < 2; ++line) {
                checks.addHours(sheet, "14", "25.00", [](data::PRTIMDET::Record& row) {
                    row.WCState = "TX";
                    row.WCID = "9999";
                });
            }
        };
        const std::int32_t first = checks.addTimesheet(Worker);
        missingCodeLines(first);
        const std::int32_t second = checks.addTimesheet(Worker);
        missingCodeLines(second);
        ASSERT_EQ(checks.compute(Worker, {first}), 0);
        c.betweenChecks(checks);
        // No new payroll is started in between: what the run remembers about the code from the
        // first check is still there, which is the situation under test.
        ASSERT_EQ(checks.compute(Worker, {second}, {}, FirstCheck + 1), 0);
        EXPECT_EQ(Decimal(checks.employeeState(Worker, "TX").WCGross), dec(c.grossOfBothChecks));
    }
}

TEST_F(StateChargesTest, LiabilityInsuranceWithWageLimitAndWeeklyCap)
{
    company.changeState("TX", [](data::PRSTATE::Record& state) {
        state.LiabWageLimit = dec("5000");
        state.LiabWeeklyCap = dec("1000");
    });
    // 4900 of the 5000 are used up. The 100.00 left is tighter than the weekly cap of 1000, so the
    // yearly limit decides the result.
    stateYearRow(Worker, "TX", "0", "4900");
    const std::int32_t sheet = company.addTimesheet(Worker);
    chargedLine(sheet, [](data::PRTIMDET::Record& line) {
        line.LBEmplrRate = 2.0;
        line.LBEmpleRate = 0.5;
    });
    ASSERT_EQ(company.compute(Worker, {sheet}), 0);
    // Liability by hours at the regular rate: 44 x 25.00, cut to the 100.00 left of the year.
    EXPECT_EQ(Decimal(company.employeeState(Worker, "TX").LiabGross), dec("100.00"));
    // Both parts are taken from the cut gross: 2 % of 100.00 for the employer and 0.5 % for the
    // employee.
    EXPECT_EQ(exactReal(company.state("TX").LiabEmplrTotal), dec("2.00"));
    EXPECT_EQ(company.check().LiabWithheld, dec("0.50"));
}

TEST_F(StateChargesTest, StateUnemploymentCarryReleasesWholeCents)
{
    const std::int32_t sheet = company.addTimesheet(Worker);
    // Each line owes 28.87 x 3.1 % = 0.89497. Only whole cents are released and the rest is
    // carried: 0.89 leaves 0.00497, the second 0.89 leaves 0.00994, and the third line reaches
    // 0.90491 and releases 0.90. Without the carry the total would be 2.67.
    for (int line = 0; line < 3; ++line) {
        company.addHours(sheet, "1", "28.87", [](data::PRTIMDET::Record& row) {
            row.UnempState = "TX";
            row.UnempEmplrRate = 3.1;
        });
    }
    ASSERT_EQ(company.compute(Worker, {sheet}), 0);
    EXPECT_EQ(company.check().SUTAEmployer, dec("2.68")); // 0.89, 0.89 and 0.90
    EXPECT_EQ(exactReal(company.employeeState(Worker, "TX").SUTAEmplrAmount), dec("2.68"));
    EXPECT_EQ(Decimal(company.employee(Worker).UnempWagesRun), dec("86.61"));
}

TEST_F(StateChargesTest, StateUnemploymentMaximum)
{
    // Sets the maximum for the employer part alone. With 6900 already earned, 100.00 of the line's
    // 500.00 remains under it.
    company.changeState("TX", [](data::PRSTATE::Record& state) { state.UnempEmplrLimit = dec("7000"); });
    company.changeEmployee(Worker, [](data::PREMP::Record& employee) { employee.UnempWagesYTD = dec("6900"); });
    const std::int32_t sheet = company.addTimesheet(Worker);
    company.addHours(sheet, "20", "25.00", [](data::PRTIMDET::Record& line) {
        line.UnempState = "TX";
        line.UnempEmplrRate = 2.7;
        line.UnempEmpleRate = 0.5;
    });
    ASSERT_EQ(company.compute(Worker, {sheet}), 0);
    const data::PRTRANS::Record check = company.check();
    EXPECT_EQ(check.SUTAEmployer, dec("2.70"));  // on the 100.00 left under the maximum
    // Taken from the full 20 x 25.00 = 500.00 at 0.5 %.
    EXPECT_EQ(check.SUTAWithheld, dec("2.50"));  // the employee part has no maximum here
    // Only the wages under the employer's maximum are added to the run's unemployment wages, not
    // the whole 500.00.
    EXPECT_EQ(Decimal(company.employee(Worker).UnempWagesRun), dec("100.00"));
}

TEST_F(StateChargesTest, ChargeStatesOtherThanTheTaxState)
{
    company.addState("NM", [](data::PRSTATE::Record& state) { state.AddWCEmplrRate = 0.25; });
    company.addDeduction(11);
    const std::int32_t sheet = company.addTimesheet(Worker);
    company.addHours(sheet, "8", "25.00", [](data::PRTIMDET::Record& line) { line.LBState = "NM"; }); // rates 0
    // A deduction line without hours, so it can make the employee's row for the state but adds
    // nothing to the per-hour total checked at the end.
    company.addLine(sheet, [](data::PRTIMDET::Record& line) {
        line.RecordType = 5;
        line.Deduction = 11;
        line.Amount = dec("10.00");
        line.WCState = "NM";
    });
    // The only line whose hours count for the NM per-hour charge: 8 x 0.25 = 2.00.
    company.addHours(sheet, "8", "25.00", [](data::PRTIMDET::Record& line) {
        line.State = "";
        line.WCState = "NM";
    });
    ASSERT_EQ(company.compute(Worker, {sheet}), 0);
    data::Table<data::PREMPS>& rows = company.session().access<data::PREMPS>();
    // Cleared before the key is filled in, so the row found can only come from the fetch by
    // employee and state.
    rows.clear();
    rows.rec().EmployeeID = static_cast<std::int32_t>(Worker);
    rows.rec().STATEID = "NM";
    // Made by the deduction line, whose compensation state is not its tax state.
    EXPECT_EQ(rows.tryFetch(data::PREMPS::KeyEmployeeState), 0);
    // The line without a tax state still has the charges of its compensation state: 8 hours.
    EXPECT_EQ(Decimal(company.state("NM").AddWCEmplrTotal), dec("2.00"));
}

TEST_F(StateChargesTest, LiabilityStateWithoutRatesMakesNoRow)
{
    company.addState("NM", [](data::PRSTATE::Record&) {});
    const std::int32_t sheet = company.addTimesheet(Worker);
    // The line names NM for liability alone and both its liability rates are 0, so there is
    // nothing to record for that state.
    company.addHours(sheet, "8", "25.00", [](data::PRTIMDET::Record& line) { line.LBState = "NM"; });
    ASSERT_EQ(company.compute(Worker, {sheet}), 0);
    data::Table<data::PREMPS>& rows = company.session().access<data::PREMPS>();
    rows.clear();
    rows.rec().EmployeeID = static_cast<std::int32_t>(Worker);
    rows.rec().STATEID = "NM";
    // The fetch must fail. A line naming NM as its compensation state does make the row, as the
    // test before this one shows.
    EXPECT_NE(rows.tryFetch(data::PREMPS::KeyEmployeeState), 0);
}

TEST_F(StateChargesTest, UnknownTaxStateIsNotWrittenOverTheStateReadBefore)
{
    company.changeState("TX", [](data::PRSTATE::Record& state) { state.AddWCEmplrRate = 0.25; });
    const std::int32_t sheet = company.addTimesheet(Worker);
    // Comes first so that the TX row has been read by the time the lookup of ZZ fails.
    company.addHours(sheet, "8", "25.00", [](data::PRTIMDET::Record& line) { line.WCState = "TX"; });
    company.addHours(sheet, "8", "25.00", [](data::PRTIMDET::Record& line) { line.State = "ZZ"; });
    // An unknown tax state does not fail the computation: the result is 0 and the trouble appears
    // only in the log.
    ASSERT_EQ(company.compute(Worker, {sheet}), 0);
    EXPECT_EQ(company.logged("can't find State ID: ZZ").size(), 2u); // once in each pass
    // The write for the unknown state is refused and logged, so the log shows more than the failed
    // lookups.
    EXPECT_FALSE(company.logged(": PRState Write Error").empty());
    const data::PRSTATE::Record texas = company.state("TX");
    // The TX row must still be found under its own key, with the first line's charge of 8 x 0.25
    // intact.
    EXPECT_EQ(texas.StateID.str(), "TX");
    EXPECT_EQ(Decimal(texas.AddWCEmplrTotal), dec("2.00")); // the first line's 8 hours
}

} // namespace
} // namespace corlane::cormisc::payroll::testing
