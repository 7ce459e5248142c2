// A posted check added to the employee's month, quarter and year figures (PRaddQTD), a new
// fiscal month starting the month figures over (ClearMTDfields), the month column of a
// deduction's year row (PRPriorDMonth, SaveMonthToDate) and a deduction line added to the
// deduction, state and local figures (PREmpDupdateQTD).

#include "PeriodTotalsCompany.h"

#include "cormisc/posting/payroll/PayrollRunRoutines.h"
#include "cormisc/posting/payroll/PeriodTotals.h"

#include <gtest/gtest.h>

#include <vector>

namespace corlane::cormisc::testing {
namespace {

using payroll::ClearMTDfields;
using payroll::PRaddQTD;
using payroll::PREmpDupdateQTD;
using payroll::PRPriorDMonth;
using payroll::SaveMonthAndUpdateQTD;
using payroll::SaveMonthToDate;

// Returns the check buffer itself, not a copy, so a test can change a figure after this call and
// the next posting sees it. PREMIUMHOURS and OvertimePay are not filled here, so tests that need
// them set them afterwards.
data::PRTRANS::Record& fillCheck(PeriodTotalsCompany& company, Date checkDate)
{
    company.setCheck(checkDate, "1000.00");
    data::PRTRANS::Record& check = company.session().rec<data::PRTRANS>();
    check.REGHOURS = dec("40.00");
    check.NONTAXPAY = dec("25.00");
    check.FEDERAL = dec("90.00");
    check.SSWITHHELD = dec("62.00");
    check.MCWITHHELD = dec("14.50");
    check.OtherAmount1 = dec("7.00");
    check.OtherAmount2 = dec("8.00");
    check.EIC = dec("3.00");
    check.REPORTEDTIPS = dec("20.00");
    check.OtherTips = dec("5.00");
    check.SSWages = dec("1000.00");
    check.MedicareWages = dec("1000.00");
    check.VACATIONHOURS = dec("8.00");
    check.VACATIONPAY = dec("160.00");
    check.SICKHOURS = dec("4.00");
    check.SICKPAY = dec("80.00");
    return check;
}

// Gives a copy of the row as it stands at the call, so it has to be called after the posting under
// test. A missing row is reported by a non-fatal failure, and the empty record returned lets the
// caller's comparisons run on and fail one by one.
data::PRPRIOR::Record yearRow(PeriodTotalsCompany& company)
{
    for (const data::PRPRIOR::Record& row : company.allRows<data::PRPRIOR>())
        if (row.EmployeeID == HourlyEmployee && row.EarningsYear == 2024)
            return row;
    ADD_FAILURE() << "no year row";
    return {};
}

// One check date and the quarter its figures must land in. Quarter 0 means that no quarter may
// receive them, which is the case of a check without a date.
struct CheckQuarterCase {
    const char* name;
    Date checkDate;
    int quarter;
};

TEST(PRaddQTD, TheCheckGoesToTheQuarterOfItsDateAndToTheYear)
{
    // April 1 and December 31 stand on the edges of their quarters, so a boundary shifted by one
    // day or one month shows up here. The date 0 is a check with no date at all.
    for (const CheckQuarterCase& c : {CheckQuarterCase{"March15", makeDate(3, 15, 2024), 1},
                                      CheckQuarterCase{"April1", makeDate(4, 1, 2024), 2},
                                      CheckQuarterCase{"August", makeDate(8, 9, 2024), 3},
                                      CheckQuarterCase{"December31", makeDate(12, 31, 2024), 4},
                                      CheckQuarterCase{"NoDate", 0, 0}}) {
        SCOPED_TRACE(c.name);
        // A new company for each case keeps the figures of one date from adding to those of the
        // next. The expected amounts are therefore the amounts of a single check.
        PeriodTotalsCompany company;
        fillCheck(company, c.checkDate);
        EXPECT_EQ(PRaddQTD(*company.pay), 0);
        const data::PRPRIOR::Record year = yearRow(company);
        const Decimal gross[4] = {year.Q1FEDGROSS, year.Q2FEDGROSS, year.Q3FEDGROSS, year.Q4FEDGROSS};
        // The fourth entry is read from Q4FEDERALUSER, while the first three come from members
        // without that ending. Keep this in mind when adding another figure by copying the
        // pattern.
        const Decimal federal[4] = {year.Q1FEDERAL, year.Q2FEDERAL, year.Q3FEDERAL, year.Q4FEDERALUSER};
        const Decimal otherAmount1[4] = {year.Q1OTHERAMOUNT1, year.Q2OTHERAMOUNT1, year.Q3OTHERAMOUNT1,
                                         year.Q4OTHERAMOUNT1};
        // Each quarter is checked, not just the expected one, so an amount that also leaked into a
        // neighbour fails. For April 1 the gross must read 0, 1000.00, 0, 0; for the check without
        // a date all four must be 0.
        for (int q = 1; q <= 4; ++q) {
            EXPECT_EQ(gross[q - 1], q == c.quarter ? dec("1000.00") : dec("0")) << q;
            EXPECT_EQ(federal[q - 1], q == c.quarter ? dec("90.00") : dec("0")) << q;
            EXPECT_EQ(otherAmount1[q - 1], q == c.quarter ? dec("7.00") : dec("0")) << q;
        }
        // The year figures hold in every case, the undated one included: such a check still counts
        // in the 2024 row although no quarter takes it.
        EXPECT_EQ(Decimal(year.YTDFEDGROSS), dec("1000.00"));
        EXPECT_EQ(Decimal(year.YTDFEDGROSSUSER), dec("1000.00"));
        // Reported and other tips are added together for the year: 20.00 + 5.00 = 25.00.
        EXPECT_EQ(Decimal(year.YTDTIPS), dec("25.00"));
        EXPECT_EQ(Decimal(year.YTDEIC), dec("3.00"));
        EXPECT_EQ(Decimal(year.YTDOTHERAMOUNT2), dec("8.00"));
        EXPECT_EQ(Decimal(year.YTDSSWAGES), dec("1000.00"));
        EXPECT_EQ(Decimal(year.YTDVACATIONPAY), dec("160.00"));
        EXPECT_EQ(Decimal(year.YTDSICKHOURSUSER), dec("4.00"));
        // A missing date is logged once but does not stop the posting, since PRaddQTD is expected
        // to return 0 for it as well.
        EXPECT_EQ(company.logged("Check Date Error").size(), c.quarter == 0 ? 1U : 0U);
    }
}

TEST(PRaddQTD, OutsideThePostingPeriodOnlyTheVacationMonthFiguresRise)
{
    // The check and its date are the same in both runs, so the fiscal period loaded with the
    // employee alone decides which month figures rise. Period 3 is the one that counts as open
    // here.
    for (const std::uint16_t monthPeriod : {3, 2}) {
        SCOPED_TRACE(monthPeriod);
        PeriodTotalsCompany company;
        company.loadEmployee(HourlyEmployee, monthPeriod);
        fillCheck(company, makeDate(11, 15, 2024));
        // Set after fillCheck, which gives the check no premium hours of its own.
        company.session().rec<data::PRTRANS>().PREMIUMHOURS = dec("2.00");
        EXPECT_EQ(PRaddQTD(*company.pay), 0);
        // This is the employee buffer as the posting leaves it; the stored row is not read again
        // here.
        const data::PREMP::Record& employee = company.session().rec<data::PREMP>();
        const bool open = monthPeriod == 3;
        // The vacation month figures rise by 8.00 and 160.00 in both runs, while the sick pay two
        // lines down depends on the open period. The two kinds of leave must not be folded into
        // one condition.
        EXPECT_EQ(Decimal(employee.MTDVACATIONHOURS), dec("8.00"));
        EXPECT_EQ(Decimal(employee.MTDVACATIONPAY), dec("160.00"));
        EXPECT_EQ(Decimal(employee.MTDSICKPAY), open ? dec("80.00") : dec("0"));
        EXPECT_EQ(Decimal(employee.MTDFEDGROSS), open ? dec("1000.00") : dec("0"));
        EXPECT_EQ(Decimal(employee.MTDPREMIUMHOURS), open ? dec("2.00") : dec("0"));
        EXPECT_EQ(Decimal(employee.MTDSOCIALSECURITY), open ? dec("62.00") : dec("0"));
        // The figures for this check are set whether or not the month is open, for vacation and
        // sick pay alike.
        EXPECT_EQ(Decimal(employee.VacHoursThisCheck), dec("8.00"));
        EXPECT_EQ(Decimal(employee.SickPayThisCheck), dec("80.00"));
    }
}

// A vacation balance unit and what one check takes from the balance: the 160.00 of vacation pay
// for dollars, the 8.00 vacation hours otherwise.
struct BalanceCase {
    const char* name;
    const char* unit;
    double taken; // from a balance of 100
};

// In dollars the balance goes from 100 to 100 - 160 = -60, so it may fall below zero and is not
// held at 0. In hours, or with a blank unit, it goes to 100 - 8 = 92.
TEST(PRaddQTD, ABalanceInDollarsGivesUpThePayAndAnyOtherTheHours)
{
    for (const BalanceCase& c : {BalanceCase{"Dollars", "D", 160}, BalanceCase{"Hours", "H", 8},
                                 BalanceCase{"Blank", "", 8}}) {
        SCOPED_TRACE(c.name);
        PeriodTotalsCompany company;
        data::PREMP::Record& employee = company.session().rec<data::PREMP>();
        employee.VACTYPE = c.unit;
        employee.VACEARNED = 100;
        // The sick balance stays in hours while the vacation unit changes, which shows that each
        // balance follows its own unit: 10 - 4 = 6 in all three cases.
        employee.SICKTYPE = "H";
        employee.SICKEARNED = 10;
        fillCheck(company, makeDate(11, 15, 2024));
        EXPECT_EQ(PRaddQTD(*company.pay), 0);
        EXPECT_DOUBLE_EQ(company.session().rec<data::PREMP>().VACEARNED, 100 - c.taken);
        EXPECT_DOUBLE_EQ(company.session().rec<data::PREMP>().SICKEARNED, 6);
    }
}

// The hours of a check whose own lines keep their hours out stay out of the hour figures; the
// half-time premium of its overtime counts from its own lines.
TEST(PRaddQTD, TheHoursRuleAndThePremiumComeFromTheChecksOwnLines)
{
    // With the flag at 1 the 40.00 regular hours must stay out of the quarter, with 0 they count.
    // The premium is expected in both runs, so the flag governs hours and not the premium amount.
    for (const std::uint8_t hoursFlag : {0, 1}) {
        SCOPED_TRACE(int(hoursFlag));
        PeriodTotalsCompany company;
        data::Table<data::PRDETAIL>& details = company.session().access<data::PRDETAIL>();
        // Both checks get a line with the same overtime and rate. If the line of check 78 were
        // counted too, the premium would come to 40.00 instead of 20.00.
        for (const std::uint32_t check : {77U, 78U}) {
            details.clear();
            ASSERT_EQ(details.tryPrimeAutoInc(), 0);
            details.rec().TransID = check;
            details.rec().OVTHOURS = dec("2.00");
            details.rec().REGRATE = 20;
            // The line of check 78 keeps the flag at 0 in both runs. When check 77 has it at 1, a
            // rule taken from the wrong line would let the 40.00 hours in.
            details.rec().HoursFlag = check == 77U ? hoursFlag : 0;
            ASSERT_EQ(details.tryInsert(), 0);
        }
        // Another check's line, last read, must not decide for this check.
        details.clear();
        details.rec().TransID = 78;
        // Positions on the lines sharing the first key field, the check id, and the following
        // tryNext loads one. That leaves a line of check 78 in the detail buffer when the posting
        // starts.
        ASSERT_EQ(details.setPrefix(data::PRDETAIL::KeyTransID, 1), 0);
        ASSERT_EQ(details.tryNext(), 0);
        fillCheck(company, makeDate(11, 15, 2024));
        company.session().rec<data::PRTRANS>().OvertimePay = dec("60.00");
        EXPECT_EQ(PRaddQTD(*company.pay), 0);
        // Two overtime hours at a regular rate of 20 give a half-time part of 2 x 20 / 2 = 20.00.
        // The 60.00 of overtime pay is the same two hours at one and a half times the rate.
        EXPECT_EQ(company.pay->TimesheetPremiumAmount, dec("20.00"));
        const data::PRPRIOR::Record year = yearRow(company);
        EXPECT_EQ(Decimal(year.Q4REGHOURS), hoursFlag == 0 ? dec("40.00") : dec("0"));
        EXPECT_EQ(Decimal(year.YTDPREMIUMHALFTIME), dec("20.00"));
    }
}

// Posts a check and then the same check with its signs turned. PRaddQTD must treat negative
// amounts as plain additions, with no test for sign, for the totals to return exactly to where
// they began.
TEST(PRaddQTD, ANegatedCheckTakesTheFiguresBackAndTheBalancesRise)
{
    PeriodTotalsCompany company;
    data::PREMP::Record& employee = company.session().rec<data::PREMP>();
    employee.VACTYPE = "H";
    employee.VACEARNED = 40;
    fillCheck(company, makeDate(5, 10, 2024));
    EXPECT_EQ(PRaddQTD(*company.pay), 0);
    data::PRTRANS::Record& check = company.session().rec<data::PRTRANS>();
    // The list covers the gross pay from setCheck and all the amounts fillCheck sets. An amount
    // added to fillCheck has to be added here too, or the second posting would raise its figures
    // again instead of taking them back.
    for (Decimal* amount : {&check.GROSSPAY, &check.REGHOURS, &check.NONTAXPAY, &check.FEDERAL, &check.SSWITHHELD,
                            &check.MCWITHHELD, &check.OtherAmount1, &check.OtherAmount2, &check.EIC,
                            &check.REPORTEDTIPS, &check.OtherTips, &check.SSWages, &check.MedicareWages,
                            &check.VACATIONHOURS, &check.VACATIONPAY, &check.SICKHOURS, &check.SICKPAY})
        *amount = -*amount;
    EXPECT_EQ(PRaddQTD(*company.pay), 0);
    const data::PRPRIOR::Record year = yearRow(company);
    for (const Decimal& figure : {Decimal(year.Q2FEDGROSS), Decimal(year.YTDFEDGROSSUSER), Decimal(year.Q2OTHERAMOUNT1),
                                  Decimal(year.YTDTIPS), Decimal(year.YTDVACATIONHOURS), Decimal(year.Q2REGHOURS)})
        EXPECT_EQ(figure, Decimal(0));
    // The first posting takes 8 hours, 40 - 8 = 32, and the negated one gives them back, 32 + 8 =
    // 40.
    EXPECT_DOUBLE_EQ(company.session().rec<data::PREMP>().VACEARNED, 40);
    EXPECT_EQ(Decimal(company.session().rec<data::PREMP>().MTDFEDGROSS), Decimal(0));
}

// The employee has no year row before the first check: the first check adds it with its figures,
// the second raises that same row.
TEST(PRaddQTD, TheFirstCheckAddsTheYearRowWithItsFiguresAndTheNextRaisesIt)
{
    PeriodTotalsCompany company;
    // Reads the table anew at each call, so the same lambda shows the state before the first check
    // and after each posting.
    const auto yearRows = [&] {
        std::vector<data::PRPRIOR::Record> rows;
        for (const data::PRPRIOR::Record& row : company.allRows<data::PRPRIOR>())
            if (row.EmployeeID == HourlyEmployee && row.EarningsYear == 2024)
                rows.push_back(row);
        return rows;
    };
    // The test means nothing if a row for 2024 already exists, because the first posting would
    // then raise it instead of adding one.
    ASSERT_TRUE(yearRows().empty());
    // The loop value is the running total expected after the posting, not the gross of the check.
    // Both passes post 1000.00, giving 1000.00 and then 2000.00.
    for (const char* gross : {"1000.00", "2000.00"}) {
        SCOPED_TRACE(gross);
        fillCheck(company, makeDate(8, 9, 2024));
        EXPECT_EQ(PRaddQTD(*company.pay), 0);
        const std::vector<data::PRPRIOR::Record> rows = yearRows();
        // One row after the second pass shows that the posting found the row it had added; a
        // second row would split the year between them.
        ASSERT_EQ(rows.size(), 1U);
        EXPECT_NE(rows.front().RecordID, 0);
        EXPECT_EQ(Decimal(rows.front().Q3FEDGROSS), dec(gross));
        EXPECT_EQ(Decimal(rows.front().YTDFEDGROSSUSER), dec(gross));
    }
    // Finding no year row is the normal start for an employee, so it must leave no entry in the
    // log.
    EXPECT_TRUE(company.logged("GrabPRPrior").empty());
}

// The period the employee's month figures belong to, the period chosen for posting and the current
// one, with whether the month figures must start over.
struct NewMonthCase {
    const char* name;
    std::uint16_t employeePeriod;
    int selected;
    int current;
    bool clears;
};

// Clearing is expected when the employee stands at 2 and both the selected and current periods are
// 3. In the past period case the employee's 2 also differs from the current 3, yet nothing is
// cleared, because the posting goes to period 2.
TEST(ClearMTDfields, TheFirstPostingOfANewMonthStartsEveryMonthFigureOver)
{
    for (const NewMonthCase& c : {NewMonthCase{"NewCurrentPeriod", 2, 3, 3, true},
                                  NewMonthCase{"SamePeriod", 3, 3, 3, false},
                                  NewMonthCase{"PastPeriod", 2, 2, 3, false}}) {
        SCOPED_TRACE(c.name);
        PeriodTotalsCompany company;
        company.globals().SELECTEDFISCALPERIOD = c.selected;
        company.globals().CURRENTFISCALPERIOD = c.current;
        company.loadEmployee(HourlyEmployee, c.employeePeriod);
        // Month figures on the employee and on every state, locality and deduction row of it.
        company.setLine(1, "100.00").StateWith = 4;
        company.session().rec<data::PRDETAIL>().Locality = "SF1";
        company.session().rec<data::PRDETAIL>().LocWith = 1;
        company.session().rec<data::PRDETAIL>().UnempEmplrWages = dec("100.00");
        // The employee is loaded with the selected period first, so that the state and locality
        // month figures are filled in each case. The period under test is loaded further down,
        // once those rows hold something to clear.
        company.loadEmployee(HourlyEmployee, static_cast<std::uint16_t>(company.globals().SELECTEDFISCALPERIOD));
        EXPECT_EQ(payroll::PREmpSLupdateQTD(*company.pay), 0);
        data::Table<data::PREMPD>& deductions = company.session().access<data::PREMPD>();
        deductions.clear();
        ASSERT_EQ(deductions.setStored(), 0);
        // Walks the deduction rows in stored order until tryNext gives a non-zero code, and writes
        // each one back, so that both month columns hold amounts in the table itself.
        while (deductions.tryNext() == 0) {
            deductions.rec().MONTH = dec("12.00");
            deductions.rec().QTDMatch = dec("6.00");
            ASSERT_EQ(deductions.tryUpdate(), 0);
        }
        company.loadEmployee(HourlyEmployee, c.employeePeriod);
        // These figures are set after the last loadEmployee, since they live in the employee
        // buffer that the call fills.
        data::PREMP::Record& employee = company.session().rec<data::PREMP>();
        employee.MTDFEDGROSS = dec("500.00");
        employee.MTDPREMIUMHOURS = dec("3.00");
        employee.MTDVACATIONPAY = dec("40.00");

        EXPECT_EQ(ClearMTDfields(*company.pay), 0);
        const data::PREMP::Record& after = company.session().rec<data::PREMP>();
        EXPECT_EQ(Decimal(after.MTDFEDGROSS), c.clears ? dec("0") : dec("500.00"));
        EXPECT_EQ(Decimal(after.MTDPREMIUMHOURS), c.clears ? dec("0") : dec("3.00"));
        EXPECT_EQ(Decimal(after.MTDVACATIONPAY), c.clears ? dec("0") : dec("40.00"));
        // Clearing also moves the employee to period 3. That is what makes the next posting in the
        // same month fall under the same-period case and keep what has built up.
        EXPECT_EQ(after.MTDFiscalPeriod, c.clears ? 3 : c.employeePeriod);
        // Rows the check touched and rows it did not (NV, the second deduction) alike.
        const Decimal stateGross = company.stateRow("CA")->MTDSTATEGROSS;
        EXPECT_EQ(stateGross, c.clears ? dec("0") : dec("100.00"));
        EXPECT_EQ(Decimal(company.stateRow("CA")->MTDUNEMPLOYMENTWAGES), c.clears ? dec("0") : dec("100.00"));
        EXPECT_EQ(Decimal(company.localityRow("SF1")->MTDLOCALTAX), c.clears ? dec("0") : dec("1.00"));
        for (const data::PREMPD::Record& row : company.allRows<data::PREMPD>())
            if (row.EmployeeID == HourlyEmployee) {
                EXPECT_EQ(Decimal(row.MONTH), c.clears ? dec("0") : dec("12.00"));
                EXPECT_EQ(Decimal(row.QTDMatch), c.clears ? dec("0") : dec("6.00"));
            }
    }
}

// A posting month and the deduction month amount expected after loading. The months 0 and 13 have
// no column, and the amount then keeps its earlier value.
struct MonthColumnCase {
    const char* name;
    std::uint8_t month;
    const char* loaded; // the deduction month amount after PRPriorDMonth, from 99.00
};

TEST(PRPriorDMonth, TheMonthColumnOfThePostingMonthIsLoadedAndStoredBack)
{
    for (const MonthColumnCase& c : {MonthColumnCase{"January", 1, "11.00"}, MonthColumnCase{"December", 12, "22.00"},
                                     MonthColumnCase{"None", 0, "99.00"}, MonthColumnCase{"Thirteen", 13, "99.00"}}) {
        SCOPED_TRACE(c.name);
        PeriodTotalsCompany company;
        data::Table<data::PRPRIORD>& years = company.session().access<data::PRPRIORD>();
        years.clear();
        ASSERT_EQ(years.tryPrimeAutoInc(), 0);
        years.rec().EmployeeID = HourlyEmployee;
        years.rec().DEDNUMBER = Decimal(Retirement401K);
        years.rec().EarningsYear = 2024;
        // The columns count from 0, so January is entry 0 and December entry 11. Using the first
        // and last entries catches an index off by one at either end.
        years.rec().MonthAmount[0] = dec("11.00");
        years.rec().MonthAmount[11] = dec("22.00");
        ASSERT_EQ(years.tryInsert(), 0);
        company.pay->PostingMonth = c.month;
        // This value matches neither column, so finding it again after the load proves that
        // nothing was loaded.
        company.pay->DedMonthAmount = dec("99.00");
        EXPECT_EQ(PRPriorDMonth(*company.pay), 0);
        EXPECT_EQ(company.pay->DedMonthAmount, dec(c.loaded));
        // Half a cent is there to show the rounding on storing: 33.335 becomes 33.34 in January's
        // column.
        company.pay->DedMonthAmount = dec("33.335");
        years.rec().Q1Amount = dec("1.00"); // the row is written in every case
        EXPECT_EQ(SaveMonthToDate(*company.pay), 0);
        const data::PRPRIORD::Record stored = company.allRows<data::PRPRIORD>().at(0);
        EXPECT_EQ(Decimal(stored.Q1Amount), dec("1.00"));
        if (c.month == 1) {
            EXPECT_EQ(Decimal(stored.MonthAmount[0]), dec("33.34"));
        }
        // With no valid month both columns must keep their amounts, although the row itself is
        // still written.
        if (c.month == 0 || c.month == 13) {
            EXPECT_EQ(Decimal(stored.MonthAmount[0]), dec("11.00"));
            EXPECT_EQ(Decimal(stored.MonthAmount[11]), dec("22.00"));
        }
    }
}

// The deduction line of the check and the employee's row of the deduction in their buffers.
void setDeductionLine(PeriodTotalsCompany& company, std::uint16_t number, const char* amount, const char* match,
                      const char* state, const char* locality)
{
    // Fills the three buffers PREmpDupdateQTD works from and leaves the PRPRIORD buffer alone,
    // which SaveMonthAndUpdateQTD relies on below. An ASSERT failing in here ends this helper but
    // not the test that called it.
    data::Table<data::PRDED>& definitions = company.session().access<data::PRDED>();
    definitions.clear();
    definitions.rec().DedNumber = number;
    ASSERT_EQ(definitions.tryFetch(data::PRDED::KeyDedNumber), 0);
    data::Table<data::PREMPD>& rows = company.session().access<data::PREMPD>();
    rows.clear();
    rows.rec().EmployeeID = HourlyEmployee;
    rows.rec().DedNumber = number;
    ASSERT_EQ(rows.tryFetch(data::PREMPD::KeyEmployeeDed), 0);
    // The pending amounts are put in the buffer without a write. They reach the table with the
    // posting's own update of the row, which is how a void can be seen to leave 5.00 and 6.00
    // there.
    rows.rec().PendingAmount1 = dec("5.00");
    rows.rec().PendingAmount2 = dec("6.00");
    data::PRTDED::Record& line = company.session().rec<data::PRTDED>();
    line = data::PRTDED::Record{};
    line.TransID = 77;
    line.DedNumber = number;
    line.Amount = dec(amount);
    line.Match = dec(match);
    line.State = state;
    line.Locality = locality;
}

// A missing row is an ordinary answer here and no failure, so callers must test the result before
// using it. DEDNUMBER is compared as a Decimal because this table keeps the number in that form.
std::optional<data::PRPRIORD::Record> deductionYear(PeriodTotalsCompany& company, std::uint16_t number)
{
    for (const data::PRPRIORD::Record& row : company.allRows<data::PRPRIORD>())
        if (row.EmployeeID == HourlyEmployee && Decimal(row.DEDNUMBER) == Decimal(number) && row.EarningsYear == 2024)
            return row;
    return std::nullopt;
}

TEST(PREmpDupdateQTD, TheDeductionGoesToItsQuarterAndYearAndPendingAmountsEndOutsideAVoid)
{
    // Kind 0 is an ordinary posting and ends the pending amounts; kind 1 is a void and keeps them.
    // The quarter and year figures are expected to be the same for both.
    for (const std::uint8_t voidKind : {0, 1}) {
        SCOPED_TRACE(int(voidKind));
        PeriodTotalsCompany company;
        company.setCheck(makeDate(8, 2, 2024), "1000.00");
        company.pay->VoidKind = voidKind;
        setDeductionLine(company, UnionDues, "22.50", "2.25", "CA", "");
        EXPECT_EQ(PREmpDupdateQTD(*company.pay), 0);
        const auto year = deductionYear(company, UnionDues);
        ASSERT_TRUE(year.has_value());
        EXPECT_EQ(Decimal(year->Q3Amount), dec("22.50"));
        EXPECT_EQ(Decimal(year->Q3AmountUser), dec("22.50"));
        EXPECT_EQ(Decimal(year->Q3Match), dec("2.25"));
        EXPECT_EQ(Decimal(year->YearAmountUser), dec("22.50"));
        EXPECT_EQ(Decimal(year->YearMatch), dec("2.25"));
        // August belongs to the third quarter, so the second must stay empty.
        EXPECT_EQ(Decimal(year->Q2Amount), dec("0"));
        for (const data::PREMPD::Record& row : company.allRows<data::PREMPD>())
            if (row.EmployeeID == HourlyEmployee && row.DedNumber == UnionDues) {
                EXPECT_EQ(Decimal(row.PendingAmount1), voidKind == 0 ? dec("0") : dec("5.00"));
                EXPECT_EQ(Decimal(row.PendingAmount2), voidKind == 0 ? dec("0") : dec("6.00"));
            }
        // Union dues count in no state or local figure.
        EXPECT_FALSE(company.stateYear("CA").has_value());
    }
}

// The month amount of a year row in the PRPRIORD buffer is stored with the deduction's quarter
// and year figures: on the deduction's own row both land on it in one write; the row of another
// deduction keeps its month amount, and the deduction's own row takes the figures.
TEST(SaveMonthAndUpdateQTD, TheMonthAmountIsStoredWithTheQuarterAndYearFigures)
{
    // The first run has the deduction's own year row in the buffer, the second the row of the
    // other deduction, where month amount and quarter figures belong to different rows.
    for (const std::uint16_t inBuffer : {UnionDues, Retirement401K}) {
        SCOPED_TRACE(inBuffer);
        PeriodTotalsCompany company;
        company.setCheck(makeDate(8, 2, 2024), "1000.00");
        data::Table<data::PRPRIORD>& years = company.session().access<data::PRPRIORD>();
        // Both rows start alike with 10.00 in August and in the third quarter, so a later
        // difference between them comes from the call under test.
        for (const std::uint16_t number : {UnionDues, Retirement401K}) {
            years.clear();
            ASSERT_EQ(years.tryPrimeAutoInc(), 0);
            years.rec().EmployeeID = HourlyEmployee;
            years.rec().DEDNUMBER = Decimal(number);
            years.rec().EarningsYear = 2024;
            years.rec().MonthAmount[7] = dec("10.00");
            years.rec().Q3Amount = dec("10.00");
            ASSERT_EQ(years.tryInsert(), 0);
        }
        years.clear();
        years.rec().EmployeeID = HourlyEmployee;
        years.rec().DEDNUMBER = Decimal(inBuffer);
        years.rec().EarningsYear = 2024;
        ASSERT_EQ(years.tryFetch(data::PRPRIORD::KeyEmployeeDedYear), 0);
        company.pay->PostingMonth = 8;
        ASSERT_EQ(PRPriorDMonth(*company.pay), 0);
        // The load gave 10.00, and 10.00 + 22.505 = 32.505 is what waits to be stored. It must
        // come out as 32.51 on the row that was in the buffer.
        company.pay->DedMonthAmount += dec("22.505");
        setDeductionLine(company, UnionDues, "22.50", "2.25", "CA", "");

        EXPECT_EQ(SaveMonthAndUpdateQTD(*company.pay), 0);

        const auto buffered = deductionYear(company, inBuffer);
        ASSERT_TRUE(buffered.has_value());
        EXPECT_EQ(Decimal(buffered->MonthAmount[7]), dec("32.51"));
        const auto dues = deductionYear(company, UnionDues);
        ASSERT_TRUE(dues.has_value());
        // The quarter takes the line's amount and not the month amount: 10.00 + 22.50 = 32.50.
        // When both land on one row, neither write may undo the other.
        EXPECT_EQ(Decimal(dues->Q3Amount), dec("32.50"));
        EXPECT_EQ(Decimal(dues->YearMatch), dec("2.25"));
        if (inBuffer != UnionDues) {
            EXPECT_EQ(Decimal(dues->MonthAmount[7]), dec("10.00"));
        }
        EXPECT_TRUE(company.logged("PRPriorD").empty());
    }
}

// The state and locality on a deduction line of 75.00, and where that amount must end up: on the
// employee's rows or among the unplaced amounts of the check.
struct JurisdictionCase {
    const char* name;
    const char* state;
    const char* locality;
    const char* stateFigure;     // CA or the unplaced amount
    const char* localFigure;     // SF1
    const char* unplacedState;
    const char* unplacedLocal;
};

// The 401K counts in state and local figures. A state or locality the employee has no row for
// leaves the amount to the check's unplaced deductions; the local figures follow the line's
// locality, whatever its state.
TEST(PREmpDupdateQTD, AStateOrLocalDeductionGoesToTheEmployeesRowOrWaitsUnplaced)
{
    // A blank state and a blank locality are not treated alike. Without a state the 75.00 waits
    // among the unplaced state deductions, but without a locality nothing is left unplaced.
    for (const JurisdictionCase& c :
         {JurisdictionCase{"StateAndLocality", "CA", "SF1", "75.00", "75.00", "0", "0"},
          JurisdictionCase{"NoStateRow", "AZ", "SF1", "0", "75.00", "75.00", "0"},
          JurisdictionCase{"NoLocalityRow", "CA", "PHX", "75.00", "0", "0", "75.00"},
          JurisdictionCase{"LocalityWithoutState", "", "SF1", "0", "75.00", "75.00", "0"},
          JurisdictionCase{"StateWithoutLocality", "CA", "", "75.00", "0", "0", "0"}}) {
        SCOPED_TRACE(c.name);
        PeriodTotalsCompany company;
        // The match of 37.50 differs from the amount, so a figure that took the match, or added
        // it, would not read 75.00.
        setDeductionLine(company, Retirement401K, "75.00", "37.50", c.state, c.locality);
        EXPECT_EQ(PREmpDupdateQTD(*company.pay), 0);
        EXPECT_EQ(Decimal(company.stateRow("CA")->MTDExemptDed), dec(c.stateFigure));
        const auto stateYear = company.stateYear("CA");
        // A missing year row counts as 0, because a case that places nothing need not have created
        // one.
        EXPECT_EQ(stateYear ? Decimal(stateYear->Q4ExemptDedUser) : Decimal(0), dec(c.stateFigure));
        EXPECT_EQ(Decimal(company.localityRow("SF1")->MTDExemptDed), dec(c.localFigure));
        const auto localYear = company.localityYear("SF1");
        EXPECT_EQ(localYear ? Decimal(localYear->YearExemptDed) : Decimal(0), dec(c.localFigure));
        EXPECT_EQ(company.pay->UnplacedStateDeductions, dec(c.unplacedState));
        EXPECT_EQ(company.pay->UnplacedLocalDeductions, dec(c.unplacedLocal));
        // An unknown state must not be given a row by the posting; its amount stays with the
        // check.
        EXPECT_FALSE(company.stateRow("AZ").has_value());
    }
}

} // namespace
} // namespace corlane::cormisc::testing
