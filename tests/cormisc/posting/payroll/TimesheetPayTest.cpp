// The pay of a timesheet's lines by kind through both passes: hourly pay rounded pay by pay,
// amount pay with its derived rates, other pay, deductions and salary, and what each adds to
// the check and the employee.

#include "PayComputationCompany.h"

#include "cordata/tables/PRDETAIL.h"

namespace corlane::cormisc::payroll::testing {
namespace {

// Builds a timesheet in a test company, runs its lines through both payroll passes, and checks
// where each kind of pay lands. A test adds the sheet first, since lines are attached by its
// number, and fills each line in a callback. After compute has returned 0, the results are read
// from the check, the running totals and queues of the payroll object, the employee, state and
// locality rows, the timesheet itself, and the log. Cases that loop take a new payroll object or a
// whole new company for each round, because totals and queues would otherwise run on from the
// round before.
class TimesheetPayTest : public ::testing::Test {
protected:
    // GoogleTest constructs the fixture anew for each test, so no timesheet or total carries over
    // from one test to the next.
    PayComputationCompany company;
};

// Regular pay is 8 x 10.4444 = 83.5552, kept as 83.56; overtime is 2 x 15.6666 = 31.3332, kept as
// 31.33; premium is 20.8889, kept as 20.89. The gross is the sum of the three rounded pays,
// 135.78.
TEST_F(TimesheetPayTest, HourlyPayRoundsEachPayBeforeAddingThem)
{
    const std::int32_t sheet = company.addTimesheet(Worker);
    company.addLine(sheet, [](data::PRTIMDET::Record& line) {
        line.RegHours = dec("8.00");
        line.RegRate = 10.4444;
        line.OvtHours = dec("2.00");
        line.OvtRate = 15.6666;
        line.PremiumHours = dec("1.00");
        line.PremiumRate = 20.8889;
    });
    ASSERT_EQ(company.compute(Worker, {sheet}), 0);
    const data::PRTRANS::Record check = company.check();
    EXPECT_EQ(check.RegularPay, dec("83.56"));
    EXPECT_EQ(check.OvertimePay, dec("31.33"));
    EXPECT_EQ(check.PremiumPay, dec("20.89"));
    EXPECT_EQ(check.GROSSPAY, dec("135.78"));
    EXPECT_EQ(company.payroll->CheckWageBase, dec("135.78"));
    EXPECT_EQ(company.payroll->EmployeeGross, dec("135.78"));
    EXPECT_EQ(exactReal(company.employee(Worker).CheckGross), dec("135.78"));
    EXPECT_EQ(exactReal(company.employeeState(Worker, "TX").CheckGross), dec("135.78"));
    EXPECT_EQ(company.payroll->PayKinds, 1);
    EXPECT_EQ(company.payroll->TypicalTaxablePay, 1);
    // Hourly pay is counted once in each pass, so both pass totals equal the check's gross.
    EXPECT_EQ(Decimal(company.payroll->CheckGrossPass1), dec("135.78"));
    EXPECT_EQ(Decimal(company.payroll->CheckGrossPass2), dec("135.78"));
}

// The rate comes from dividing the amount by weighted hours: 500.00 / (40 + 1.5 x 4) = 500 / 46,
// about 10.87. Overtime and premium rates are then multiples of that rate, and premium gets one
// even though the line has no premium hours.
TEST_F(TimesheetPayTest, AmountPayDerivesItsRatesFromTheAmount)
{
    const std::int32_t sheet = company.addTimesheet(Worker);
    company.addLine(sheet, [](data::PRTIMDET::Record& line) {
        line.RecordType = 2;
        line.Amount = dec("500.00");
        line.RegHours = dec("40");
        line.OvtHours = dec("4");
        // Differs from the derived 10.87 on purpose of the check below: had the entered rate been
        // kept, the REGRATE comparison would fail.
        line.RegRate = 9.0;
    });
    ASSERT_EQ(company.compute(Worker, {sheet}), 0);
    // This is the session's current detail record, not a fresh fetch, so nothing that moves
    // PRDETAIL may come between compute and these reads.
    const data::PRDETAIL::Record& detail = company.session().rec<data::PRDETAIL>();
    EXPECT_NEAR(detail.REGRATE, 500.0 / 46.0, 1e-12);
    // Exact equality holds here because both sides multiply the same stored REGRATE; the division
    // above needs a tolerance.
    EXPECT_EQ(detail.OVTRATE, detail.REGRATE * 1.5);
    EXPECT_EQ(detail.PREMIUMRATE, detail.REGRATE * 2.0);
    EXPECT_EQ(company.payroll->PayKinds, 2);
    EXPECT_EQ(Decimal(company.payroll->CheckGrossPass1), dec("1000.00")); // both passes add amount pay
    EXPECT_EQ(company.check().GROSSPAY, dec("0"));                         // no check gross of its own
    EXPECT_EQ(Decimal(company.payroll->AmountPayNoStateTax), dec("0"));   // TX withholds tax
    const auto timesheet = company.fetched<data::PRTIMHD>(
        [&](data::PRTIMHD::Record& r) { r.TimesheetID = static_cast<std::uint32_t>(sheet); },
        data::PRTIMHD::KeyTimesheetID);
    // The timesheet's own total takes the amount once, although the pass 1 total above holds it
    // twice.
    EXPECT_EQ(timesheet.AmountPayTotal, dec("500.00"));
}

// The hours weigh the rate that pays the amount: overtime at 1.5 and premium at 2 times it.
TEST(TimesheetPayRates, AmountPayWithPremiumHoursDerivesEachRate)
{
    // Hours are kept as text so that dec can turn them into exact decimals; regular is the
    // expected regular rate, which comes to 10.0 in both cases.
    struct Case {
        const char* name;
        const char* overtime;
        const char* premium;
        double regular;
    };
    const Case cases[] = {
        {"premium hours", "0", "5", 10.0},             // 500.00 / (40 + 2 x 5)
        {"overtime and premium hours", "4", "2", 500.0 / 50.0}, // 500.00 / (40 + 1.5 x 4 + 2 x 2)
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case has its own company, so the detail row read below can belong to no other case.
        PayComputationCompany company;
        const std::int32_t sheet = company.addTimesheet(Worker);
        company.addLine(sheet, [&](data::PRTIMDET::Record& line) {
            line.RecordType = 2;
            line.Amount = dec("500.00");
            line.RegHours = dec("40");
            line.OvtHours = dec(c.overtime);
            line.PremiumHours = dec(c.premium);
            line.RegRate = 9.0;
        });
        ASSERT_EQ(company.compute(Worker, {sheet}), 0);
        const data::PRDETAIL::Record& detail = company.session().rec<data::PRDETAIL>();
        EXPECT_NEAR(detail.REGRATE, c.regular, 1e-12);
        // The expected rate is worked out from the case's own figure instead of the stored
        // REGRATE, so the last bits may differ and a tolerance is needed.
        EXPECT_NEAR(detail.OVTRATE, c.regular * 1.5, 1e-12);
        EXPECT_NEAR(detail.PREMIUMRATE, c.regular * 2.0, 1e-12);
    }
}

// Either condition alone keeps the entered rates. The first round is piecework with 10 hours,
// where dividing would have given 300.00 / 10 = 30.00; the second is not piecework but has no
// hours to divide by.
TEST_F(TimesheetPayTest, AmountPayKeepsItsRatesOnPieceworkOrWithoutHours)
{
    for (const std::uint8_t pieceWork : {std::uint8_t{1}, std::uint8_t{0}}) {
        const std::int32_t sheet = company.addTimesheet(Worker, pieceWork);
        company.addLine(sheet, [&](data::PRTIMDET::Record& line) {
            line.RecordType = 2;
            line.Amount = dec("300.00");
            line.RegHours = pieceWork == 1 ? dec("10") : dec("0");
            line.RegRate = 12.5;
            line.OvtRate = 18.0;
            line.PremiumRate = 24.0;
            line.State = "ZZ"; // a state that withholds no tax
        });
        // Without a new payroll object the second round would add to the first round's
        // AmountPayNoStateTax, and the 600.00 expected in each round would not hold.
        company.newPayroll();
        ASSERT_EQ(company.compute(Worker, {sheet}), 0);
        const data::PRDETAIL::Record& detail = company.session().rec<data::PRDETAIL>();
        // The cast makes a failure message print 1 or 0; a uint8_t would be streamed as a
        // character.
        EXPECT_EQ(detail.REGRATE, 12.5) << int(pieceWork);
        EXPECT_EQ(detail.OVTRATE, 18.0) << int(pieceWork);
        EXPECT_EQ(detail.PREMIUMRATE, 24.0) << int(pieceWork);
        // Both passes add the amount here too: 2 x 300.00.
        EXPECT_EQ(Decimal(company.payroll->AmountPayNoStateTax), dec("600.00")) << int(pieceWork);
    }
}

// The two other pays, 35.00 + 12.40, make the 47.40 that is nontaxable and net pay, and they stay
// out of the gross. The hourly line gives 10 x 20.00 = 200.00, which joins the 1000.00 salary.
TEST_F(TimesheetPayTest, OtherKindsAddToTheirCheckFigures)
{
    company.addOtherPayKind(3, "Per diem");
    company.addOtherPayKind(4, "Social Security Withholding Adjustment");
    company.addDeduction(11, [](data::PRDED::Record& deduction) { deduction.FedExempt = 1; });
    const std::int32_t sheet = company.addTimesheet(Worker);
    company.addHours(sheet, "10", "20.00");
    company.addLine(sheet, [](data::PRTIMDET::Record& line) {
        line.RecordType = 4;
        line.Amount = dec("35.00");
        line.OtherPayID = 3;
    });
    // This line has the same RecordType as the per diem line, so it is the pay kind it points to
    // that makes it also change the social security withheld.
    company.addLine(sheet, [](data::PRTIMDET::Record& line) {
        line.RecordType = 4;
        line.Amount = dec("12.40");
        line.OtherPayID = 4;
    });
    company.addLine(sheet, [](data::PRTIMDET::Record& line) {
        line.RecordType = 5;
        line.Amount = dec("25.00");
        line.Deduction = 11;
    });
    company.addLine(sheet, [](data::PRTIMDET::Record& line) {
        line.RecordType = 6;
        line.Amount = dec("1000.00");
    });
    ASSERT_EQ(company.compute(Worker, {sheet}), 0);
    const data::PRTRANS::Record check = company.check();
    EXPECT_EQ(check.NONTAXPAY, dec("47.40"));
    EXPECT_EQ(check.NETPAY, dec("47.40"));
    EXPECT_EQ(check.SSWITHHELD, dec("-12.40")); // the adjustment lowers what was withheld
    EXPECT_EQ(Decimal(company.payroll->CheckSSAdjustment), dec("-12.40"));
    EXPECT_EQ(check.RegularPay, dec("1200.00")); // hourly 200 and salary 1000
    EXPECT_EQ(check.GROSSPAY, dec("1200.00"));
    // The deduction lowers the wage base, 1200.00 - 25.00, but leaves the gross at 1200.00.
    EXPECT_EQ(company.payroll->CheckWageBase, dec("1175.00")); // less the exempt deduction
    const data::PREMP::Record employee = company.employee(Worker);
    EXPECT_EQ(exactReal(employee.CheckFedExemptDed), dec("25.00"));
    EXPECT_EQ(exactReal(employee.CheckOtherPay), dec("47.40"));
    EXPECT_EQ(exactReal(employee.CheckGross), dec("1200.00"));
    // Five lines of one employee share a single queue row.
    EXPECT_EQ(company.payroll->EmpQue.records(), 1u);
}

TEST_F(TimesheetPayTest, TipsAndSpecialPays)
{
    company.addOtherPayKind(5, "Tips", [](data::PROTHER::Record& kind) {
        kind.Tips = 1;
        kind.ExemptSocSec = 1;
    });
    const std::int32_t sheet = company.addTimesheet(Worker);
    company.addLine(sheet, [](data::PRTIMDET::Record& line) {
        line.RecordType = 3;
        line.OtherPayID = 5;
        line.Amount = dec("40.00");
        line.Tips = dec("60.00");
        line.GLAccount = "2300";
    });
    // The specified taxes are 80.00 + 30.00 = 110.00 against an amount of 100.00, which is what
    // brings on the warning checked below.
    company.addLine(sheet, [](data::PRTIMDET::Record& line) {
        line.RecordType = 3;
        line.SpecialType = "S";
        line.Amount = dec("100.00");
        line.FedWithholdingAmount = dec("80.00");
        line.StateWithholdingAmount = dec("30.00");
    });
    const std::int32_t bonus = company.addLine(sheet, [](data::PRTIMDET::Record& line) {
        line.RecordType = 3;
        line.SpecialType = "C";
        line.Amount = dec("250.00");
        line.ProjectedAnnual = dec("52000.00");
    });
    ASSERT_EQ(company.compute(Worker, {sheet}), 0);
    EXPECT_EQ(Decimal(company.payroll->CollectedA), dec("40.00"));
    EXPECT_EQ(Decimal(company.payroll->CollectedB), dec("60.00"));
    // The count is asserted before get so that the buffer is read only when a row exists to fill
    // it.
    ASSERT_EQ(company.payroll->TipsQue.records(), 1u);
    company.payroll->TipsQue.get(1);
    EXPECT_EQ(Decimal(company.payroll->TipsQue.buffer.TIPSAMT), dec("60.00"));
    EXPECT_EQ(company.payroll->CheckSocSecExempt, dec("100.00")); // the tips line with its tips
    // The 'S' line's taxes pass its amount: a warning, taxed as normal pay, its state tax dropped.
    EXPECT_EQ(company.logged("specified taxes exceeded").size(), 1u);
    // The tips line counts with its tips, 40.00 + 60.00, and the 'S' line adds its 100.00; the
    // 250.00 of the 'C' line is kept apart in the special pay queue.
    EXPECT_EQ(company.payroll->CheckNormalOtherPay, dec("200.00"));
    ASSERT_EQ(company.payroll->EmployeeSpecialPayQ.records(), 1u);
    company.payroll->EmployeeSpecialPayQ.get(1);
    EXPECT_EQ(company.payroll->EmployeeSpecialPayQ.buffer.SPECIALPAYTYPEQ.str(), "C");
    EXPECT_EQ(Decimal(company.payroll->EmployeeSpecialPayQ.buffer.SPECIALPAYGROSSQ), dec("250.00"));
    ASSERT_EQ(company.payroll->EmpQue.records(), 1u);
    company.payroll->EmpQue.get(1);
    EXPECT_EQ(company.payroll->EmpQue.buffer.QWTDSPECIALPAYTAXABLEFED, dec("250.00"));
    EXPECT_EQ(company.payroll->EmpQue.buffer.QSPECIALTYPE, 1);
    EXPECT_EQ(Decimal(company.payroll->EmpQue.buffer.QPROJECTEDANNUAL), dec("52000.00"));
    // The 'S' line is found as the one numbered just before the bonus, so no line may be added
    // between those two.
    EXPECT_EQ(company.line(bonus - 1).StateWithholdingAmount, dec("0"));
}

// With no lines the run still succeeds, fills in the check's batch and period end, and logs
// nothing.
TEST_F(TimesheetPayTest, ATimesheetWithoutLinesChangesNoFigure)
{
    const std::int32_t sheet = company.addTimesheet(Worker);
    ASSERT_EQ(company.compute(Worker, {sheet}), 0);
    const data::PRTRANS::Record check = company.check();
    EXPECT_EQ(check.GROSSPAY, dec("0"));
    EXPECT_EQ(check.BatchID.str(), "1"); // copied in pass 2
    EXPECT_EQ(check.PERIODENDDATE, makeDate(11, 2, 2024));
    EXPECT_EQ(company.payroll->PayKinds, 0);
    EXPECT_EQ(company.runLog().size(), 0u);
}

TEST_F(TimesheetPayTest, LineWithoutTaxStateIsLoggedInPassOneButComputed)
{
    const std::int32_t sheet = company.addTimesheet(Worker);
    company.addHours(sheet, "8", "15.00", [](data::PRTIMDET::Record& line) { line.State = ""; });
    company.addLine(sheet, [](data::PRTIMDET::Record& line) {
        line.RecordType = 5;
        line.State = "";
        line.Amount = dec("5.00");
    });
    ASSERT_EQ(company.compute(Worker, {sheet}), 0);
    // One entry is expected although both lines lack a state.
    EXPECT_EQ(company.logged("ERROR: Tax State not specified in Timesheet Detail#").size(), 1u);
    // The hourly line is still paid, 8 x 15.00, and the 5.00 deduction does not reduce the gross.
    EXPECT_EQ(company.check().GROSSPAY, dec("120.00"));
}

// The line's 500.00 is a net to reach, not a gross. When the net reached equals it, pass 2
// replaces the amount with the gross found, 652.18; one cent short, at 499.99, the line keeps
// 500.00.
TEST_F(TimesheetPayTest, TargetNetLineTakesTheGrossFoundOnlyWhenTheTargetWasReached)
{
    struct Case {
        const char* name;
        const char* netReached;
        const char* expectedAmount;
    };
    const std::vector<Case> cases = {
        {"target reached", "500.00", "652.18"},
        {"target missed", "499.99", "500.00"},
    };
    std::uint32_t transId = FirstCheck;
    for (const Case& c : cases) {
        // Each case computes a check under its own number, so the second does not run into the
        // first one's row.
        ++transId;
        const std::int32_t sheet = company.addTimesheet(Worker);
        const std::int32_t net = company.addLine(sheet, [](data::PRTIMDET::Record& line) {
            line.RecordType = 3;
            line.SpecialType = "";
            line.TargetNet = 1;
            line.Amount = dec("500.00");
        });
        // The special pay queue must start empty, since the callback expects exactly one row in
        // each case.
        company.newPayroll();
        ASSERT_EQ(company.compute(Worker, {sheet},
                                  [&](PayrollRun& payroll) {
                                      // Pass 1 queued the net target and gave the line no gross.
                                      EXPECT_EQ(payroll.EmployeeSpecialPayQ.records(), 1u);
                                      EXPECT_EQ(payroll.run.session.rec<data::PRTRANS>().GROSSPAY, dec("0")) << c.name;
                                      // The callback runs between the passes and sets by hand the
                                      // figures on which pass 2 decides, so the outcome depends on
                                      // the case alone.
                                      payroll.check.TargetNet = dec("500.00");
                                      payroll.check.GrossFound = dec("652.18");
                                      payroll.check.NetReached = dec(c.netReached);
                                  },
                                  transId),
                  0);
        EXPECT_EQ(company.line(net).Amount, dec(c.expectedAmount)) << c.name;
    }
}

// Each line's pay goes to every locality it names: AUS gets 10 x 20.00 = 200.00, while TRV gets
// that and the second line's 5 x 20.00, 300.00 in all. The employee's local wages count each line
// once, so they are 300.00 and not 500.00.
TEST_F(TimesheetPayTest, LocalityPayAndALocalityThatKeepsStateTaxOff)
{
    company.addLocality("AUS", 1);
    company.addLocality("TRV", 0);
    const std::int32_t sheet = company.addTimesheet(Worker);
    company.addHours(sheet, "10", "20.00", [](data::PRTIMDET::Record& line) {
        line.Locality = "AUS";
        line.Locality2 = "TRV";
    });
    company.addHours(sheet, "5", "20.00", [](data::PRTIMDET::Record& line) { line.Locality2 = "TRV"; });
    // Other pay goes to the locality's nontaxable figure and leaves its gross at 300.00.
    company.addLine(sheet, [](data::PRTIMDET::Record& line) {
        line.RecordType = 4;
        line.Amount = dec("30.00");
        line.Locality2 = "TRV";
    });
    ASSERT_EQ(company.compute(Worker, {sheet}), 0);
    // The first line's locality keeps state tax off it: only the second line's pay is state pay.
    EXPECT_EQ(exactReal(company.employeeState(Worker, "TX").CheckGross), dec("100.00"));
    // Both the employee and the locality are set because the key used for the fetch spans the two.
    const auto locality = [&](const char* id) {
        return company.fetched<data::PREMPL>(
            [&](data::PREMPL::Record& r) {
                r.EmployeeID = static_cast<std::int32_t>(Worker);
                r.LOCALITYID = id;
            },
            data::PREMPL::KeyEmployeeLocality);
    };
    EXPECT_EQ(exactReal(locality("AUS").CheckGross), dec("200.00"));
    EXPECT_EQ(exactReal(locality("TRV").CheckGross), dec("300.00"));
    EXPECT_EQ(exactReal(locality("TRV").CheckNontaxablePay), dec("30.00"));
    // The first locality's pay, and the second's of the line that has no first locality.
    EXPECT_EQ(Decimal(company.employee(Worker).CheckLocalWages), dec("300.00"));
    // Three lines leave two rows; the second and third lines name the same localities, the first a
    // different pair.
    EXPECT_EQ(company.payroll->StateLocalQ.records(), 2u);
}

} // namespace
} // namespace corlane::cormisc::payroll::testing
