// The course of the timesheet computation: a timesheet whose employee cannot be read, the
// cancel question between lines, the pass-2 shares with their rounding carries, the deduction
// line's run state, and what a railroad employer's line distribution reads.

#include "PayComputationCompany.h"

namespace corlane::cormisc::payroll::testing {
namespace {

// Timesheets are put through the payroll computation of a small company and judged by what it
// leaves behind: the written check, the run state, the log and the values that pass 2 hands to its
// routines. A test first stores timesheets with their lines, then starts a payroll with newPayroll
// and then calls compute, so the lines exist before the run reads them. Where the outcome of pass
// 2 matters, the test passes its own routines to newPayroll and collects what they see. The
// company belongs to the fixture, so no rows, log entries or figures carry over from one test to
// the next.
class TimesheetComputationTest : public ::testing::Test {
protected:
    PayComputationCompany company;
};

TEST_F(TimesheetComputationTest, TimesheetOfAnEmployeeThatCannotBeReadIsNotComputed)
{
    // No employee is added under this number, so reading employee 99 fails in both passes.
    constexpr std::uint32_t Missing = 99;
    const std::int32_t own = company.addTimesheet(Worker);
    // 10 hours at 20.00 give the 200.00 expected below; the stray sheet would give 600.00 if it
    // were computed.
    company.addHours(own, "10", "20.00");
    const std::int32_t stray = company.addTimesheet(Missing);
    company.addHours(stray, "30", "20.00");
    company.newPayroll();
    ASSERT_EQ(company.compute(Worker, {own}), 0);
    // The second computation takes the next check number, so its zero gross can be told from the
    // first employee's check. It returns 0 too: the failed read shows in the log and in the empty
    // check, not in the result.
    ASSERT_EQ(company.compute(Missing, {stray}, {}, FirstCheck + 1), 0);
    EXPECT_EQ(company.logged("PREmp Read Error").size(), 2u); // once in each pass
    EXPECT_EQ(company.logged("PRdetail01 - Emp#99").size(), 2u);
    // The employee read before keeps its own row and figures.
    const data::PREMP::Record worker = company.employee(Worker);
    // A failed read must not leave the worker's row under another number or with changed figures,
    // since the worker was the last employee read successfully.
    EXPECT_EQ(worker.EmployeeID, Worker);
    EXPECT_EQ(exactReal(worker.CheckGross), dec("200.00"));
    EXPECT_EQ(company.check(FirstCheck + 1).GROSSPAY, dec("0"));
}

TEST_F(TimesheetComputationTest, CancelBetweenLinesStopsWithRunState4)
{
    const std::int32_t sheet = company.addTimesheet(Worker);
    for (int line = 0; line < 3; ++line)
        company.addHours(sheet, "8", "20.00");
    company.newPayroll();
    // The cancel request comes at the second check between lines, when the first line has been
    // computed and two are still to come.
    company.control->requestAtCheck = 2;
    // The question is answered through the port, and the expected answer has to be in place before
    // compute asks it.
    company.company.port.expect("Do you wish to cancel the posting?", "Yes");
    // A cancelled computation still returns 0; the run state is what tells it from a finished one.
    ASSERT_EQ(company.compute(Worker, {sheet}), 0);
    EXPECT_EQ(company.run->runState, PayrollRunState::Cancelled);
    EXPECT_EQ(company.check().GROSSPAY, dec("0")); // the check is not written
    // 8 hours at 20.00 are 160.00. A base of 320.00 would mean that a second line was computed
    // after the cancel.
    EXPECT_EQ(company.payroll->CheckWageBase, dec("160.00")); // one line computed
}

TEST_F(TimesheetComputationTest, DecliningTheCancelGoesOn)
{
    const std::int32_t sheet = company.addTimesheet(Worker);
    for (int line = 0; line < 3; ++line)
        company.addHours(sheet, "8", "20.00");
    company.newPayroll();
    // This is the same request at the same moment as in the cancel test, so the answer alone makes
    // the difference.
    company.control->requestAtCheck = 2;
    company.company.port.expect("Do you wish to cancel the posting?", "No");
    ASSERT_EQ(company.compute(Worker, {sheet}), 0);
    EXPECT_EQ(company.run->runState, PayrollRunState::Distributing);
    // Three lines of 160.00 give 480.00, so the line at which the question was asked is neither
    // skipped nor counted twice.
    EXPECT_EQ(company.check().GROSSPAY, dec("480.00"));
}

// The bases of each line as pass 2 hands them to the line distribution.
struct LineBases {
    std::string unemployment;
    std::string compensation;
    std::string liability;
    std::string unemploymentWages;
    bool operator==(const LineBases&) const = default;
};

TEST_F(TimesheetComputationTest, PassTwoBasesCarryTheirRoundingAsTheyShould)
{
    // Three lines of 100.00: the check's unemployment add-on of 0.01 and its workers'
    // compensation exempt amount of -0.01 make each exact base 100.00333.
    const std::int32_t sheet = company.addTimesheet(Worker);
    for (int line = 0; line < 3; ++line)
        company.addHours(sheet, "4", "25.00", [](data::PRTIMDET::Record& row) { row.UnempState = "TX"; });
    std::vector<LineBases> bases;
    // The first routine receives the line distribution of pass 2. It copies the line's figures at
    // each call, because the next line replaces them, and returns 0 so that the run goes on.
    company.newPayroll(PassTwoRoutines{[&](PayrollRun& payroll) {
                                           bases.push_back({payroll.line.LineUnempBase.toString(2),
                                                            payroll.line.LineWCBase.toString(2),
                                                            payroll.line.LineLiabBase.toString(2),
                                                            payroll.line.LineUnempWages.toString(2)});
                                           return std::uint8_t{0};
                                       },
                                       {},
                                       {}});
    ASSERT_EQ(company.compute(Worker, {sheet},
                              [](PayrollRun& payroll) {
                                  // The hook's changes to the check reach pass 2 and are shared
                                  // over the three lines: 0.01 / 3 adds 0.00333 to each 100.00. An
                                  // exempt amount is taken off, so the -0.01 below raises the
                                  // compensation base by the same 0.00333.
                                  payroll.CheckUnempWageAdd = dec("0.01");
                                  payroll.CheckLiabGrossAdd = dec("0.01");
                                  data::Table<data::PREMP>& employees = payroll.run.session.access<data::PREMP>();
                                  employees.rec().CheckWCExempt = dec("-0.01");
                                  // An ASSERT inside a lambda leaves the lambda and not the test;
                                  // compute would still go on after a failed update.
                                  ASSERT_EQ(employees.tryUpdate(), 0);
                              }),
              0);
    // Unemployment: share and carry rounded apart. Compensation: rounded with the carry added.
    const std::vector<LineBases> expected = {
        {"100.00", "100.00", "100.00", "100.00"},
        {"100.00", "100.01", "100.00", "100.00"},
        {"100.01", "100.00", "100.00", "100.00"},
    };
    EXPECT_EQ(bases, expected);
}

TEST_F(TimesheetComputationTest, RailroadLineDistributionReadsUnemploymentWagesBeforeTheLine)
{
    // The setting is changed before the payroll starts, so that the run computes for a railroad
    // employer from its first line.
    company.changeSetup([](data::SYSTEMS::Record& setup) { setup.RailroadRetirement = 1; });
    const std::int32_t sheet = company.addTimesheet(Worker);
    for (const char* hours : {"4", "8"}) {
        company.addHours(sheet, hours, "25.00", [](data::PRTIMDET::Record& line) {
            line.WCState = "TX";
            line.UnempState = "TX";
            // The liability state and rate give the lines a liability charge, so a gross to date
            // left behind in WorkAmount would show up in the values compared.
            line.LBState = "TX";
            line.LBEmplrRate = 1.0;
        });
    }
    std::vector<std::string> before;
    company.newPayroll(PassTwoRoutines{[&](PayrollRun& payroll) {
                                           // WorkAmount is a working field that several steps use,
                                           // so its value is taken at the moment of the call.
                                           before.push_back(payroll.WorkAmount.toString(2));
                                           return std::uint8_t{0};
                                       },
                                       {},
                                       {}});
    ASSERT_EQ(company.compute(Worker, {sheet},
                              [](PayrollRun& payroll) {
                                  payroll.PeriodUnempWages = dec("1000.00");
                                  data::Table<data::PREMP>& employees = payroll.run.session.access<data::PREMP>();
                                  // The exempt amount is shared by wages: of 30.00 the first line,
                                  // 100.00 of 300.00, takes 10.00. That makes the second reading
                                  // 1000.00 + 100.00 - 10.00 = 1090.00.
                                  employees.rec().CheckFUTAExempt = dec("30.00");
                                  ASSERT_EQ(employees.tryUpdate(), 0);
                              }),
              0);
    // Not the liability gross to date that the charge steps left there: the period's wages,
    // then with the first line's 100.00 less its 10.00 exempt.
    EXPECT_EQ(before, (std::vector<std::string>{"1000.00", "1090.00"}));
}

TEST_F(TimesheetComputationTest, DeductionLineBooksWithRunState99AndLeaves2)
{
    company.addDeduction(11);
    const std::int32_t sheet = company.addTimesheet(Worker);
    company.addHours(sheet, "8", "25.00");
    company.addLine(sheet, [](data::PRTIMDET::Record& line) {
        // A line of record type 5 is a deduction: it carries its amount and the number of the
        // deduction row added above, and no hours.
        line.RecordType = 5;
        line.Deduction = 11;
        line.Amount = dec("15.00");
    });
    std::vector<std::string> handed;
    // The deduction routine is the second one. The first is left empty, as the hours line is here
    // only to give the check some pay.
    company.newPayroll(PassTwoRoutines{{},
                                       [&](PayrollRun& payroll) {
                                           // Amount, deduction number and DetailCall are joined
                                           // into one text, so that a single comparison covers
                                           // both the values and the number of calls.
                                           handed.push_back(Decimal(payroll.WorkDecimal).toString(2) + " " +
                                                            std::to_string(payroll.DeductionNumber) + " " +
                                                            std::to_string(payroll.DetailCall));
                                           return std::uint8_t{0};
                                       },
                                       {}});
    ASSERT_EQ(company.compute(Worker, {sheet}), 0);
    EXPECT_EQ(handed, (std::vector<std::string>{"15.00 11 1"}));
    EXPECT_EQ(company.run->runState, PayrollRunState::Distributing);
    // DetailCall is 1 while the routine runs and must be back at 0 afterwards.
    EXPECT_EQ(company.payroll->DetailCall, 0);
    // The deduction is fetched by its number, so the amounts checked are those stored in the
    // table.
    const auto deduction = company.fetched<data::PRDED>([](data::PRDED::Record& r) { r.DedNumber = 11; },
                                                        data::PRDED::KeyDedNumber);
    EXPECT_EQ(Decimal(deduction.WTDAmount), dec("15.00"));
    EXPECT_EQ(Decimal(deduction.WTDOtherPay), dec("15.00")); // taken while the state was 99
}

} // namespace
} // namespace corlane::cormisc::payroll::testing
