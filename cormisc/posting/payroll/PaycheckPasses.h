#pragma once
// The work of a regular paycheck around pass 2 of its timesheets, in the payroll run's order:
//
//   PaycheckBetweenPasses  the prevailing-wage top-up added to the check's pay, the tax year's figures, the employee's year row and unpaid checks, the pre-tax
//                          deductions, the withholding and the post-tax deductions; then
//                          the check figures pass 2 spreads over the lines
//   PaycheckAfterPasses    the percent-of-net deductions, then the check's net: its pay less
//                          every amount withheld and every deduction recorded on the check
//
// EmployeeCheckDriver runs them as its BetweenPasses and AfterPasses. A cancelled posting
// leaves run state 4 and the rest is not done.

namespace corlane::cormisc {
class RunControl;
}

namespace corlane::cormisc::payroll {

class PayrollRun;

void PaycheckBetweenPasses(PayrollRun& payroll, RunControl& control);
void PaycheckAfterPasses(PayrollRun& payroll, RunControl& control);

} // namespace corlane::cormisc::payroll
