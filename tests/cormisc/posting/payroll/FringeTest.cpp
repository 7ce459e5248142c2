// The union fringes of timesheet lines through both passes: the amount of each basis, what an
// employer fringe books on the check, the union row, the employee's fringe year and the union's
// liability and payable, a flat fringe shared over a check's lines, and employee fringes
// before and after tax.

#include "FringeCompany.h"

#include "cordata/tables/PREMPD.h"
#include "cordata/tables/PRHCKDET.h"
#include "cordata/tables/PRUNDET.h"

#include <string>
#include <utility>

namespace corlane::cormisc::payroll::testing {
namespace {

// Runs timesheet lines under one fringe table through both passes and checks what each fringe rule
// leaves behind. A test adds rules to the table, adds lines that name it and calls compute; the
// amounts are then read from the union rows, the fringe year, the liability, the check and the
// payroll queues. Figures per line come from the company's recording pass 2, which must be
// installed before compute. Liabilities and fringe years add up within a company, so tests that
// loop over cases build a new one for each case.
constexpr std::int16_t UnionTable = 3;
constexpr std::int16_t Pension = 21;

// 8 regular hours at 20.00 and 2 overtime hours at 30.00: a gross of 220.00, 11 straight time
// hours.
std::int32_t addUnionLineTo(FringeCompany& company, std::int32_t sheet, const char* regular = "8")
{
    return company.addLine(sheet, [&](data::PRTIMDET::Record& line) {
        line.RegHours = dec(regular);
        line.RegRate = 20;
        // At 30.00 against a regular 20.00, 2 overtime hours weigh 2 x 1.5 = 3 straight time
        // hours, which with the 8 regular hours makes 11.
        line.OvtHours = dec("2");
        line.OvtRate = 30;
        // The table number is the line's only link to the rules; it must equal the one given to
        // addRule.
        line.FRTable = UnionTable;
    });
}

// Holds a company with the Pension definition and the recording pass 2 ready. Rules are left to
// the tests, which add them after the run objects exist but before compute.
class FringeTest : public ::testing::Test {
protected:
    FringeTest()
    {
        company.addFringe(Pension, "Pension", "2310");
        // The vector of line figures is filled by the pass 2 routine installed here.
        company.newFringePayroll();
    }

    std::int32_t addUnionLine(std::int32_t sheet, const char* regular = "8")
    {
        return addUnionLineTo(company, sheet, regular);
    }

    FringeCompany company;
};

// One rule and the amount it should give for the standard line. For W and P the first rate applies
// to the regular part and the second to the overtime part.
struct BasisCase {
    const char* basis;
    double rate1;
    double rate2;
    const char* amount; // nullptr: the rule books nothing
};

TEST_F(FringeTest, EachBasisGivesItsAmountAndBooksItOnTheUnionRowTheYearAndTheLiability)
{
    // The unknown basis carries rates of 7 and 7, so its empty result comes from the letter and
    // not from a zero rate.
    const BasisCase cases[] = {
        {"W", 1.50, 2.25, "16.50"}, // 8 x 1.50 + 2 x 2.25
        {"h", 2.00, 0, "22.00"},    // 11 straight time hours x 2.00, the letter upper-cased
        {"R", 10, 0, "20.00"},      // 10 % of the regular rate 20.00 for 10 hours
        {"F", 40, 0, "40.00"},      // flat per check
        {"P", 5, 10, "14.00"},      // 5 % of 160.00 regular pay + 10 % of 60.00 overtime pay
        {"X", 7, 7, nullptr},       // no such basis
    };
    for (const BasisCase& c : cases) {
        SCOPED_TRACE(c.basis);
        // A shared company would add each case's amount to the liability and fringe year of the
        // case before.
        FringeCompany fresh;
        fresh.addFringe(Pension, "Pension", "2310");
        fresh.addRule(UnionTable, Pension, c.basis, c.rate1, c.rate2);
        const std::int32_t sheet = fresh.addTimesheet(Worker);
        addUnionLineTo(fresh, sheet);
        fresh.newFringePayroll();
        ASSERT_EQ(fresh.compute(Worker, {sheet}), 0);

        const std::vector<data::PRUNTRAN::Record> rows = fresh.unionRows();
        ASSERT_EQ(fresh.lines.size(), 1u);
        // An unknown basis doesn't fail the check: compute still returns 0, and no row, liability
        // or line cost appears.
        if (c.amount == nullptr) {
            EXPECT_TRUE(rows.empty());
            EXPECT_TRUE(fresh.liability(Pension).isZero());
            EXPECT_TRUE(fresh.lines[0].union_.isZero());
            continue;
        }
        const Decimal amount = dec(c.amount);
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(Decimal(rows[0].Amount), amount);
        EXPECT_EQ(rows[0].TransID, static_cast<std::int32_t>(FirstCheck));
        EXPECT_EQ(rows[0].UnionID, UnionTable);
        EXPECT_EQ(rows[0].FringeID, Pension);
        EXPECT_EQ(rows[0].EmployeeID, static_cast<std::int32_t>(Worker));
        EXPECT_EQ(Decimal(rows[0].RegHours), dec("8"));
        EXPECT_EQ(Decimal(rows[0].OvtHours), dec("2"));
        // The amount spread over the rates by the hours: 220.00 of pay weighs the rates.
        EXPECT_NEAR(rows[0].RegRate * 8 + rows[0].OvtRate * 2, amount.toDouble(), 1e-9);
        const data::PRPRIORF::Record year = fresh.fringeYear(Pension);
        EXPECT_EQ(Decimal(year.YtdAmount), amount);
        EXPECT_EQ(Decimal(year.YtdAmount2), amount);
        EXPECT_EQ(Decimal(year.Q1Amount), amount);
        EXPECT_EQ(fresh.liability(Pension), amount);
        // A fringe that is not taxable and not paid to the employee costs the employer only.
        EXPECT_EQ(fresh.lines[0].union_, amount);
        EXPECT_EQ(fresh.lines[0].gross, dec("220.00"));
        EXPECT_EQ(fresh.check().GROSSPAY, dec("220.00"));
    }
}

// A fringe table's rules are read once and kept while the rules table has had no write: a rule
// changed and a rule added between two checks of one run both count on the second check.
TEST_F(FringeTest, RulesChangedBetweenTwoChecksOfARunCountOnTheNextCheck)
{
    // The definition exists from the start, but its rule comes only after the first check, so that
    // check books nothing for it.
    constexpr std::int16_t Training = 22;
    company.addFringe(Training, "Training", "2320");
    company.addRule(UnionTable, Pension, "W", 1.50, 2.25);
    const std::int32_t first = company.addTimesheet(Worker);
    addUnionLine(first);
    ASSERT_EQ(company.compute(Worker, {first}), 0);
    EXPECT_EQ(company.liability(Pension), dec("16.50"));

    data::Table<data::PRUNDET>& rules = company.session().access<data::PRUNDET>();
    rules.clear();
    rules.rec().TableID = UnionTable;
    // Positions on the rules of this table by the first key field. Pension's is still the only
    // one, so the first tryNext must return it; adding the Training rule earlier would make that
    // depend on key order.
    ASSERT_EQ(rules.setPrefix(data::PRUNDET::KeyTableID, 1), 0);
    ASSERT_EQ(rules.tryNext(), 0);
    rules.rec().Rate1 = 2.00;
    rules.rec().Rate2 = 3.00;
    ASSERT_EQ(rules.tryUpdate(), 0);
    company.addRule(UnionTable, Training, "H", 0.50);
    const std::int32_t second = company.addTimesheet(Worker);
    addUnionLine(second);
    // The empty argument stands where a step between the passes could go. The next check number
    // keeps this check apart from the first.
    ASSERT_EQ(company.compute(Worker, {second}, {}, FirstCheck + 1), 0);

    // The liability runs on across checks, so the second check adds 22.00 at the new rates and
    // leaves the first check's 16.50 as booked.
    EXPECT_EQ(company.liability(Pension), dec("38.50")); // 16.50 + 8 x 2.00 + 2 x 3.00
    EXPECT_EQ(company.liability(Training), dec("5.50")); // 11 straight time hours x 0.50
}

// The fringe of 8 x 1.50 + 2 x 2.25 = 16.50 is paid by the employer yet counts as wages, so the
// gross goes from 220.00 to 236.50 on both the check and the line.
TEST_F(FringeTest, ATaxableEmployerFringeRaisesTheGrossAndTheWorkersCompensationOfTheLine)
{
    company.addRule(UnionTable, Pension, "W", 1.50, 2.25, 0, [](data::PRUNDET::Record& rule) {
        rule.Taxable = 1;
        rule.WorkersComp = 1;
    });
    const std::int32_t sheet = company.addTimesheet(Worker);
    const std::int32_t line = addUnionLine(sheet);
    ASSERT_EQ(company.compute(Worker, {sheet}), 0);

    const data::PRTRANS::Record check = company.check();
    EXPECT_EQ(check.TaxableFringe, dec("16.50"));
    EXPECT_EQ(check.GROSSPAY, dec("236.50"));
    EXPECT_EQ(company.payroll->CheckWageBase, dec("236.50"));
    EXPECT_EQ(Decimal(company.payroll->TaxableFringeTotal), dec("16.50"));
    // The added wage is held as a negative exempt amount, the opposite sign to the exempt amounts
    // a pre-tax deduction leaves.
    EXPECT_EQ(company.employee(Worker).OtherExemptDed, dec("-16.50"));
    ASSERT_EQ(company.lines.size(), 1u);
    EXPECT_EQ(company.lines[0].fringe, dec("16.50"));
    EXPECT_EQ(company.lines[0].gross, dec("236.50"));
    EXPECT_EQ(company.lines[0].fringeOffset, dec("16.50"));
    ASSERT_EQ(company.payroll->WCfosQue.records(), 1u);
    const WCFringeEntry offsets = company.payroll->WCfosQue.entries()[0];
    // The workers' compensation entry is tied to its timesheet line by the detail id, which is why
    // the id from addUnionLine is kept.
    EXPECT_EQ(offsets.FOSDID, line);
    EXPECT_EQ(Decimal(offsets.Offset1), dec("16.50"));
    // An employer fringe moves the first offset only; a pre-tax employee fringe moves both.
    EXPECT_TRUE(Decimal(offsets.Offset2).isZero());
}

// Two lines under one rule must merge into one union row and one payable. The row adds up hours as
// well as money: 8 + 30 = 38 regular hours.
TEST_F(FringeTest, UnionLiabilitiesOfAFringeGatherInOnePayable)
{
    // Payables to the union are switched on in setup, and the rule names the vendor they go to.
    company.changeSetup([](data::SYSTEMS::Record& setup) { setup.UnionAP = 1; });
    company.addRule(UnionTable, Pension, "W", 1.00, 1.00, 0, [](data::PRUNDET::Record& rule) {
        rule.VendorID = 77;
        rule.VendorSeq = 2;
    });
    const std::int32_t sheet = company.addTimesheet(Worker);
    addUnionLine(sheet);
    addUnionLine(sheet, "30");
    ASSERT_EQ(company.compute(Worker, {sheet}), 0);

    // 10 hours and 32 hours at 1.00.
    EXPECT_EQ(company.liability(Pension), dec("42.00"));
    ASSERT_EQ(company.unionRows().size(), 1u);
    EXPECT_EQ(Decimal(company.unionRows()[0].Amount), dec("42.00"));
    EXPECT_EQ(Decimal(company.unionRows()[0].RegHours), dec("38"));
    ASSERT_EQ(company.payroll->PRcreateAPQue.records(), 1u);
    const CreateAPEntry payable = company.payroll->PRcreateAPQue.entries()[0];
    EXPECT_EQ(payable.VendorID, 77);
    EXPECT_EQ(payable.VendorSeq, 2);
    EXPECT_EQ(payable.Account.str(), "2310");
    EXPECT_EQ(payable.Description.str(), "Pension");
    EXPECT_EQ(Decimal(payable.Amount), dec("42.00"));
}

TEST_F(FringeTest, AFlatFringeIsBookedOnceAndSharedByHoursWithTheLastLineTakingTheRest)
{
    company.addRule(UnionTable, Pension, "F", 40);
    const std::int32_t sheet = company.addTimesheet(Worker);
    for (const char* hours : {"8", "8", "4"}) {
        company.addLine(sheet, [&](data::PRTIMDET::Record& line) {
            line.RegHours = dec(hours);
            line.RegRate = 20;
            line.FRTable = UnionTable;
        });
    }
    ASSERT_EQ(company.compute(Worker, {sheet}), 0);

    const std::vector<data::PRUNTRAN::Record> rows = company.unionRows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(Decimal(rows[0].Amount), dec("40.00"));
    // Although the amount is booked once, the row still gathers the hours of all three lines: 8 +
    // 8 + 4.
    EXPECT_EQ(Decimal(rows[0].RegHours), dec("20"));
    EXPECT_EQ(company.liability(Pension), dec("40.00"));
    EXPECT_EQ(Decimal(company.fringeYear(Pension).YtdAmount), dec("40.00"));
    ASSERT_EQ(company.lines.size(), 3u);
    EXPECT_EQ(company.lines[0].union_, dec("16.00"));
    EXPECT_EQ(company.lines[1].union_, dec("16.00"));
    EXPECT_EQ(company.lines[2].union_, dec("8.00"));
}

// Each line's third is 3.333, which rounds to 3.33. Rounding all three would share only 9.99, so
// the last line gets 10.00 - 6.66 = 3.34.
TEST_F(FringeTest, AFlatFringeOfThirdsLeavesNoCentUnshared)
{
    company.addRule(UnionTable, Pension, "F", 10);
    const std::int32_t sheet = company.addTimesheet(Worker);
    for (int line = 0; line < 3; ++line) {
        company.addLine(sheet, [&](data::PRTIMDET::Record& row) {
            row.RegHours = dec("8");
            row.RegRate = 20;
            row.FRTable = UnionTable;
        });
    }
    ASSERT_EQ(company.compute(Worker, {sheet}), 0);
    ASSERT_EQ(company.lines.size(), 3u);
    EXPECT_EQ(company.lines[0].union_, dec("3.33"));
    EXPECT_EQ(company.lines[1].union_, dec("3.33"));
    EXPECT_EQ(company.lines[2].union_, dec("3.34"));
}

// One setting of the rule's Taxable flag. For a fringe the employee pays, 0 takes the deduction
// before tax and 1 takes it after.
struct EmployeeFringeCase {
    const char* name;
    std::uint8_t taxable;
    const char* exempt; // what every exempt amount of the check gains
};

// The deduction is 8 x 1.00 + 2 x 1.00 = 10.00 in both cases, and the gross stays 220.00. Only the
// exempt amounts and the workers' compensation offsets depend on the flag.
TEST_F(FringeTest, AnEmployeeFringeIsADeductionThatBeforeTaxLowersEveryTaxableWage)
{
    const EmployeeFringeCase cases[] = {
        {"pre-tax", 0, "10.00"},
        {"after tax", 1, "0"},
    };
    for (const EmployeeFringeCase& c : cases) {
        SCOPED_TRACE(c.name);
        FringeCompany fresh;
        fresh.addFringe(Pension, "Pension", "2310");
        fresh.addDeduction(12);
        fresh.addRule(UnionTable, Pension, "W", 1.00, 1.00, 0, [&](data::PRUNDET::Record& rule) {
            rule.PaidBy = "Employee";
            // Names the deduction the fringe is taken under; it has to match the number given to
            // addDeduction, and the same number finds the worker's deduction row below.
            rule.Deduction = 12;
            rule.Taxable = c.taxable;
        });
        const std::int32_t sheet = fresh.addTimesheet(Worker);
        addUnionLineTo(fresh, sheet);
        fresh.newFringePayroll();
        ASSERT_EQ(fresh.compute(Worker, {sheet}), 0);

        const Decimal exempt = dec(c.exempt);
        const data::PRTRANS::Record check = fresh.check();
        EXPECT_EQ(check.FringeDeductions, dec("10.00"));
        // Stays zero even with Taxable set to 1: on an employee fringe the flag adds no wages,
        // unlike on an employer fringe.
        EXPECT_TRUE(Decimal(check.TaxableFringe).isZero());
        EXPECT_EQ(check.GROSSPAY, dec("220.00"));
        const data::PREMPD::Record deduction = fresh.fetched<data::PREMPD>(
            [](data::PREMPD::Record& r) {
                r.EmployeeID = static_cast<std::int32_t>(Worker);
                r.DedNumber = 12;
            },
            data::PREMPD::KeyEmployeeDed);
        EXPECT_EQ(Decimal(deduction.WTDAmount), dec("10.00"));
        const data::PREMP::Record employee = fresh.employee(Worker);
        for (const Decimal& figure : {Decimal(employee.CheckSSExempt), Decimal(employee.CheckMCExempt),
                                      Decimal(employee.CheckFUTAExempt), Decimal(employee.CheckSUTAExempt),
                                      Decimal(employee.CheckLiabExempt), Decimal(employee.PreTaxExempt2),
                                      exactReal(employee.CheckFedExemptDed)}) {
            EXPECT_EQ(figure, exempt);
        }
        EXPECT_EQ(Decimal(employee.CheckWCExempt), exempt);
        EXPECT_EQ(exactReal(fresh.employeeState(Worker, "TX").CheckExemptDed), exempt);
        // The union is owed the deduction; the employer's cost of the line holds none of it.
        EXPECT_EQ(fresh.liability(Pension), dec("10.00"));
        ASSERT_EQ(fresh.lines.size(), 1u);
        EXPECT_TRUE(fresh.lines[0].union_.isZero());
        // Before tax, the deduction also lowers the line's workers' compensation wages, so both
        // offsets are negative. After tax there is nothing to correct and no entry is queued.
        if (c.taxable == 0) {
            ASSERT_EQ(fresh.payroll->WCfosQue.records(), 1u);
            EXPECT_EQ(Decimal(fresh.payroll->WCfosQue.entries()[0].Offset1), dec("-10.00"));
            EXPECT_EQ(Decimal(fresh.payroll->WCfosQue.entries()[0].Offset2), dec("-10.00"));
        } else {
            EXPECT_EQ(fresh.payroll->WCfosQue.records(), 0u);
        }
    }
}

// The amount entered on the timesheet, 15.00, is set against the computed 10 x 1.00 = 10.00. The
// check takes the computed amount as its fringe deduction, and the remaining 5.00 becomes the
// offset.
TEST_F(FringeTest, AnEnteredFringeDeductionOfAnAmountPayCheckLeavesWhatDiffersAsTheFringeOffset)
{
    company.addDeduction(12);
    company.addRule(UnionTable, Pension, "W", 1.00, 0, 0, [](data::PRUNDET::Record& rule) {
        rule.PaidBy = "Employee";
        rule.Deduction = 12;
        rule.Taxable = 1;
    });
    const std::int32_t sheet = company.addTimesheet(Worker);
    company.addLine(sheet, [](data::PRTIMDET::Record& line) {
        // Type 2 makes this an amount-pay line: its pay is the Amount, while the hours still count
        // for the hourly fringe.
        line.RecordType = 2;
        line.Amount = dec("200.00");
        line.RegHours = dec("10");
        line.FRTable = UnionTable;
    });
    // An entered deduction of another kind, taken already (0.00), stands before the fringe's.
    data::Table<data::PRHCKDET>& entered = company.session().access<data::PRHCKDET>();
    ASSERT_EQ(entered.tryOpen(), 0);
    // Number 9 goes in first with nothing left to take, so the run has to pass over it to reach
    // the entry for deduction 12.
    for (const auto& [number, amount] : {std::pair<std::uint16_t, const char*>{9, "0.00"}, {12, "15.00"}}) {
        entered.clear();
        entered.rec().TimesheetID = sheet;
        entered.rec().DedNumber = number;
        entered.rec().Amount = dec(amount);
        // The automatic number is primed after clear, because clear resets the record it is put
        // into.
        ASSERT_EQ(entered.tryPrimeAutoInc(), 0);
        ASSERT_EQ(entered.tryInsert(), 0);
    }
    ASSERT_EQ(company.compute(Worker, {sheet}), 0);

    // 15.00 entered, 10 hours x 1.00 computed.
    EXPECT_EQ(Decimal(company.payroll->FringeOffset), dec("5.00"));
    EXPECT_EQ(company.check().FringeDeductions, dec("10.00"));
    entered.clear();
    entered.rec().TimesheetID = sheet;
    ASSERT_EQ(entered.setPrefix(data::PRHCKDET::KeyTimesheetID, 1), 0);
    // The run uses up what was entered: the 15.00 reads back as zero, not as the 5.00 that
    // differed.
    while (entered.tryNext() == 0)
        EXPECT_TRUE(Decimal(entered.rec().Amount).isZero()) << entered.rec().DedNumber;
}

// An hourly fringe of an amount-pay line counts the line's hours at its straight-time rate: 500.00
// for 40 regular and 5 premium hours pays 10.00 and 20.00 an hour, 50 straight-time hours.
TEST_F(FringeTest, AnHourlyFringeOfAnAmountPayLineCountsItsStraightTimeHours)
{
    struct Case {
        const char* name;
        const char* overtime;
        const char* premium;
        const char* amount; // 2.00 a straight-time hour
    };
    // An overtime hour weighs 1.5 and a premium hour 2 straight-time hours. With 4 overtime hours
    // that makes 40 + 6 = 46 hours, or 92.00 at 2.00 each; with 5 premium hours it makes 50 hours,
    // or 100.00.
    const Case cases[] = {
        {"regular hours only", "0", "0", "80.00"},
        {"premium hours", "0", "5", "100.00"},
        {"overtime hours", "4", "0", "92.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FringeCompany fresh;
        fresh.addFringe(Pension, "Pension", "2310");
        fresh.addRule(UnionTable, Pension, "H", 2.00);
        const std::int32_t sheet = fresh.addTimesheet(Worker);
        fresh.addLine(sheet, [&](data::PRTIMDET::Record& line) {
            line.RecordType = 2;
            // The pay is the same in each case, so more weighted hours mean a lower hourly rate:
            // 500.00 / 40 = 12.50, but 500.00 / 50 = 10.00.
            line.Amount = dec("500.00");
            line.RegHours = dec("40");
            line.OvtHours = dec(c.overtime);
            line.PremiumHours = dec(c.premium);
            line.FRTable = UnionTable;
        });
        fresh.newFringePayroll();
        ASSERT_EQ(fresh.compute(Worker, {sheet}), 0);
        const std::vector<data::PRUNTRAN::Record> rows = fresh.unionRows();
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(Decimal(rows[0].Amount).toString(2), c.amount);
        EXPECT_EQ(Decimal(fresh.fringeYear(Pension).YtdAmount).toString(2), c.amount);
    }
}

} // namespace
} // namespace corlane::cormisc::payroll::testing
