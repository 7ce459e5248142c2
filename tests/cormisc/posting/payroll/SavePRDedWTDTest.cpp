// A deduction's week-to-date totals: the amount and match in hand added to its PRDED row.

#include "PayrollCompany.h"
#include "PayrollTestSupport.h"

#include "cordata/tables/PRDED.h"
#include "cormisc/posting/payroll/SavePRDedWTD.h"

#include <gtest/gtest.h>

namespace corlane::cormisc::testing {
namespace {

// Puts a deduction number, amount and match into a payroll run, calls payroll::SavePRDedWTD and
// reads the deduction's PRDED row back to compare its week-to-date totals. The run state set
// beforehand decides whether WTDOtherPay rises along with WTDAmount. The call returns 0 even when
// a read or write fails, so the failure tests look at the run log, the error count and the rows
// left untouched.
class SavePRDedWTDTest : public PayrollCompany, public ::testing::Test {
protected:
    data::PRDED::Record deduction(std::uint16_t number)
    {
        data::Table<data::PRDED>& table = session().access<data::PRDED>();
        // The buffer is shared with the code under test. It is copied here and put back below, so
        // that looking at a row does not disturb a later check of what SavePRDedWTD left in it.
        data::PRDED::Record kept = table.rec();
        table.rec().DedNumber = number;
        EXPECT_EQ(table.tryFetch(data::PRDED::KeyDedNumber), 0);
        data::PRDED::Record found = table.rec();
        table.rec() = kept;
        return found;
    }
};

struct WeekCase {
    const char* name;
    std::uint16_t number;
    const char* amount;
    const char* match;
    // Given as a number and copied into the run. In these cases it decides whether lineDeducted
    // rises: it does at 99 and does not at 2.
    std::uint8_t runState;
    const char* deducted;     // the totals afterwards
    const char* matched;
    // Expected WTDOtherPay, which takes the employee amount but not the match.
    const char* lineDeducted;
};

class SavePRDedWTDCases : public SavePRDedWTDTest, public ::testing::WithParamInterface<WeekCase> {};

TEST_P(SavePRDedWTDCases, RaisesTheTotalsItShould)
{
    const WeekCase& c = GetParam();
    auto payroll = newPayrollRun();
    payroll->run.runState = c.runState;
    payroll->DeductionNumber = c.number;
    payroll->WorkDecimal = dec(c.amount);
    payroll->CurrentMatchAmount = dec(c.match);

    EXPECT_EQ(payroll::SavePRDedWTD(*payroll), 0);
    // The 401K row is read in every case, also for deduction number 0, to show that nothing
    // strayed into it.
    const data::PRDED::Record row = deduction(Retirement401K);
    EXPECT_EQ(Decimal(row.WTDAmount), dec(c.deducted));
    EXPECT_EQ(Decimal(row.WTDMatch), dec(c.matched));
    EXPECT_EQ(Decimal(row.WTDOtherPay), dec(c.lineDeducted));
    // The count when nothing was logged; a failed read makes it 2 in the tests below. Deduction
    // number 0 therefore passes silently and is not treated as an unknown deduction.
    EXPECT_EQ(run->LogErrorCount, 1);
    EXPECT_EQ(payroll->run.runState, c.runState);
}

// Amount and match are rounded to cents separately: 10.005 adds 10.01 to both WTDAmount and
// WTDOtherPay, while a match of 0.004 adds nothing.
INSTANTIATE_TEST_SUITE_P(
    Deductions, SavePRDedWTDCases,
    ::testing::Values(WeekCase{"HandCheckAmountAndMatch", Retirement401K, "75.00", "37.50", 2, "75.00", "37.50", "0"},
                      WeekCase{"TimesheetLineCountsTwice", Retirement401K, "75.00", "37.50", 99, "75.00", "37.50", "75.00"},
                      WeekCase{"MatchAlone", Retirement401K, "0", "12.25", 2, "0", "12.25", "0"},
                      WeekCase{"HalfCentRoundsAway", Retirement401K, "10.005", "0.004", 99, "10.01", "0", "10.01"},
                      WeekCase{"NothingInHand", Retirement401K, "0", "0", 99, "0", "0", "0"},
                      WeekCase{"NoDeduction", 0, "75.00", "37.50", 99, "0", "0", "0"}),
    [](const ::testing::TestParamInfo<WeekCase>& caseInfo) { return std::string(caseInfo.param.name); });

TEST_F(SavePRDedWTDTest, AddsToWhatTheWeekAlreadyHolds)
{
    auto payroll = newPayrollRun();
    payroll->run.runState = payroll::PayrollRunState::DeductionLine;
    payroll->DeductionNumber = UnionDues;
    payroll->WorkDecimal = dec("22.50");
    EXPECT_EQ(payroll::SavePRDedWTD(*payroll), 0);
    // The totals belong to the deduction, not to the employee: another employee's 18.25 goes onto
    // the same row, 22.50 + 18.25 = 40.75.
    payroll->CurrentEmployeeID = SalariedEmployee;
    payroll->WorkDecimal = dec("18.25");
    EXPECT_EQ(payroll::SavePRDedWTD(*payroll), 0);

    const data::PRDED::Record row = deduction(UnionDues);
    EXPECT_EQ(Decimal(row.WTDAmount), dec("40.75"));
    EXPECT_EQ(Decimal(row.WTDOtherPay), dec("40.75"));
    EXPECT_EQ(Decimal(deduction(Retirement401K).WTDAmount), dec("0"));
}

TEST_F(SavePRDedWTDTest, LogsAnUnknownDeduction)
{
    auto payroll = newPayrollRun();
    startRunLog();
    payroll->run.runState = payroll::PayrollRunState::Distributing;
    payroll->DeductionNumber = 9;
    payroll->WorkDecimal = dec("5.00");

    // The result is 0 although deduction 9 does not exist; the caller learns of it through the log
    // alone.
    EXPECT_EQ(payroll::SavePRDedWTD(*payroll), 0);
    const auto lines = runLog();
    EXPECT_TRUE(logHolds(lines, " PRD:DedNumber=9 DedNum=9 Read PRDed, SavePRDedWTD01")) << ::testing::PrintToString(lines);
    EXPECT_EQ(run->LogErrorCount, 2);
}

// A deduction that cannot be read must not have its totals written over the row the buffer
// still holds from the deduction before it.
TEST_F(SavePRDedWTDTest, WritesNothingForADeductionItCannotRead)
{
    auto payroll = newPayrollRun();
    startRunLog();
    payroll->run.runState = payroll::PayrollRunState::DeductionLine;
    payroll->DeductionNumber = UnionDues;
    payroll->WorkDecimal = dec("22.50");
    // Leaves the union dues row in the table buffer, which is the row at risk when the next read
    // fails.
    EXPECT_EQ(payroll::SavePRDedWTD(*payroll), 0);

    payroll->DeductionNumber = 9;
    payroll->WorkDecimal = dec("5.00");
    payroll->CurrentMatchAmount = dec("2.00");
    EXPECT_EQ(payroll::SavePRDedWTD(*payroll), 0);

    // A write from the stale buffer would show here as 27.50 deducted and a match of 2.00.
    const data::PRDED::Record dues = deduction(UnionDues);
    EXPECT_EQ(Decimal(dues.WTDAmount), dec("22.50"));
    EXPECT_EQ(Decimal(dues.WTDMatch), dec("0"));
    EXPECT_EQ(Decimal(dues.WTDOtherPay), dec("22.50"));
    EXPECT_EQ(session().access<data::PRDED>().rec().DedNumber, 0) << "the buffer keeps no stale deduction";
    EXPECT_EQ(run->LogErrorCount, 2) << "only the read is logged, no write was tried";
}

TEST_F(SavePRDedWTDTest, LogsARowThatCannotBeRewritten)
{
    auto payroll = newPayrollRun();
    startRunLog();
    payroll->run.runState = payroll::PayrollRunState::Distributing;
    payroll->DeductionNumber = Retirement401K;
    payroll->WorkDecimal = dec("5.00");
    // Refuses updates only, so the deduction is still read and the failure comes at the write.
    refuseWrites(company.company(), "PRDED", "UPDATE");

    EXPECT_EQ(payroll::SavePRDedWTD(*payroll), 0);
    EXPECT_TRUE(logHolds(runLog(), " - Write PRDed, SavePRDedWTD"));
    EXPECT_EQ(Decimal(deduction(Retirement401K).WTDAmount), dec("0"));
}

} // namespace
} // namespace corlane::cormisc::testing
