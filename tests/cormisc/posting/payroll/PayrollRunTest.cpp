// The payroll run's figures: cleared per employee and per line, the run's totals kept, and held
// wide enough for what a run adds up.

#include "PayrollCompany.h"

#include <gtest/gtest.h>

namespace corlane::cormisc::testing {
namespace {

// The company setup comes from PayrollCompany; the test base only adds the gtest hooks, so each
// test builds its own run with newPayrollRun.
class PayrollRunTest : public PayrollCompany, public ::testing::Test {};

TEST_F(PayrollRunTest, ClearsTheCheckButKeepsTheRun)
{
    auto payroll = newPayrollRun();
    payroll::PayrollRun& pr = *payroll;
    pr.CheckGrossPass1 = dec("1234.567");
    pr.CheckWCGrossAdd = dec("12.50");
    pr.PayKinds = 3;
    pr.NoAccrual2 = 1;
    // One exemption is set, so the comparison with NoExemptions below fails if the reset leaves
    // the flags alone.
    pr.ExemptFlags = "0000100000000  ";
    pr.WCBaseCarry = dec("0.004");
    pr.check.TargetNet = dec("500");
    pr.line.LineGross = dec("80");
    pr.StateLocalQ.buffer.STID = "CA";
    pr.StateLocalQ.add();
    pr.RunFUTA = dec("42.00");
    pr.TipsQue.buffer.TIPSACCNO = "2150";
    pr.TipsQue.add();
    pr.HoursQ.buffer.EmployeeID = HourlyEmployee;
    pr.HoursQ.add();

    pr.resetCheckFigures();
    EXPECT_EQ(Decimal(pr.CheckGrossPass1), dec("0"));
    EXPECT_EQ(Decimal(pr.CheckWCGrossAdd), dec("0"));
    EXPECT_EQ(pr.PayKinds, 0);
    EXPECT_EQ(pr.NoAccrual2, 0);
    // The cleared state of this flag is 1, not 0, so a reset that simply zeroed the check figures
    // would fail here.
    EXPECT_EQ(pr.LocalityAllowsState, 1);
    EXPECT_EQ(pr.ExemptFlags, payroll::NoExemptions);
    EXPECT_EQ(Decimal(pr.WCBaseCarry), dec("0"));
    EXPECT_EQ(pr.check.TargetNet, dec("0"));
    EXPECT_EQ(pr.line.LineGross, dec("0"));
    // The entry added for CA belonged to the check, so the emptied queue has no first entry to
    // find.
    EXPECT_EQ(pr.StateLocalQ.get(1), QueueEntryNotFound);
    // The run's totals and queues stay.
    EXPECT_EQ(Decimal(pr.RunFUTA), dec("42.00"));
    EXPECT_EQ(pr.TipsQue.get(1), 0);
    EXPECT_EQ(pr.HoursQ.get(1), 0);
    EXPECT_EQ(pr.CurrentEmployeeID, HourlyEmployee);
}

TEST_F(PayrollRunTest, ClearsTheLineAndItsExemptions)
{
    auto payroll = newPayrollRun();
    payroll->line.LineFringe = dec("3.25");
    payroll->ExemptFlags = "1111111111111  ";
    // Regular pay adds up over the check's lines, so clearing one line must leave it at 1040.
    payroll->CheckRegularPay = dec("1040");
    payroll->resetLine();
    EXPECT_EQ(Decimal(payroll->line.LineFringe), dec("0"));
    EXPECT_EQ(payroll->ExemptFlags, payroll::NoExemptions);
    EXPECT_EQ(payroll->CheckRegularPay, dec("1040"));
}

// Totals that a 7.2, 9.2 or 11.2 figure could not hold, and a half cent rounded away from zero.
TEST_F(PayrollRunTest, HoldsRunTotalsWideAndToTheCent)
{
    auto payroll = newPayrollRun();
    // Each amount alone stays below 99999.99; only the sum, 197530.86, passes it, so the adding is
    // tested as well as the storing.
    payroll::addTo(payroll->RunFUTA, dec("98765.43"));
    payroll::addTo(payroll->RunFUTA, dec("98765.43"));
    payroll::addTo(payroll->CheckLocalWageSub, dec("123456789.005"));
    payroll->FieldFICAQue.buffer.Amount = dec("987654321.10");
    payroll->FieldFICAQue.add();
    payroll->HoursQ.buffer.RegularHours = dec("123456.25");
    payroll->HoursQ.add();

    EXPECT_EQ(Decimal(payroll->RunFUTA), dec("197530.86"));
    EXPECT_EQ(Decimal(payroll->CheckLocalWageSub), dec("123456789.01"));
    EXPECT_EQ(payroll->FieldFICAQue.get(1), 0);
    // The get above has loaded the entry back into the buffer, so this reads what the queue kept.
    EXPECT_EQ(Decimal(payroll->FieldFICAQue.buffer.Amount), dec("987654321.10"));
    // No get comes before this one: it checks the width of the buffer field itself.
    EXPECT_EQ(Decimal(payroll->HoursQ.buffer.RegularHours), dec("123456.25"));
}

} // namespace
} // namespace corlane::cormisc::testing
