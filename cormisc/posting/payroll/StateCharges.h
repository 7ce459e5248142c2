#pragma once
// The state charges of a timesheet line in pass 2: the per-hour workers' compensation charge,
// workers' compensation, state unemployment and liability insurance, each of the state the line
// names for it, capped by yearly wage limits and weekly caps, and added to the employee's state
// row, the state's totals, the check and the detail row.
//
// They work on the line's figures (PayrollRun::line), the run's WorkDecimal (the employee part
// of a charge) and WorkAmount (the year-to-date figure in use), and on the buffers of PRTIMDET,
// PRTIMHD, PREMP, PREMPS (the employee's row of the charge's state), PRSTATE (that state),
// PRPRIORS (the employee's row of that state and year), PRTRANS and PRDETAIL. Failures are
// logged and the computation goes on.

#include "runtime/Decimal.h"

namespace corlane::cormisc::payroll {

class PayrollRun;

// The gross of the line by hours under methods 1 and 2, with the add-on (LineWCGross with
// LineWCAddOn, LineLiabGross with LineLiabAddOn).
void WorkCompGrossByHours(PayrollRun& payroll);
void LiabilityGrossByHours(PayrollRun& payroll);
// The employer (LineWorkComp, LineLiability) and employee (WorkDecimal) charge by the method.
void WorkCompAmounts(PayrollRun& payroll);
void LiabilityAmounts(PayrollRun& payroll);
// Caps the line's gross by the weekly cap of the pay period against what the employee's unpaid
// checks already hold; the check row is rewritten first and read back at the end.
void LimitWCPayPeriod(PayrollRun& payroll);
void LimitLiabPayPeriod(PayrollRun& payroll);
// The detail row in the PRDETAIL buffer, just added to the check being built, joins what the
// caps keep of the employee's unpaid checks (PayrollRun::PayCapGross).
void noteCheckDetailAdded(PayrollRun& payroll);

// The charges of the line for the state in the PRSTATE buffer. `taxState`: the state is the
// line's tax state (the liability's state-year row then has the tags of the tax-state step).
void LineWorkersCompensation(PayrollRun& payroll);
// Answers the employee part's wages (LineUnempEmpleWages).
Decimal LineStateUnemployment(PayrollRun& payroll);
void LineLiabilityInsurance(PayrollRun& payroll, bool taxState);

// The charges of the line's workers' compensation, unemployment and liability states that are
// not blank and differ from its tax state.
void ChargesOfOtherStates(PayrollRun& payroll);

} // namespace corlane::cormisc::payroll
