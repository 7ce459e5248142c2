#pragma once
// The employee totals a pre-tax deduction raises once it is taken: the check's exempt amounts of
// the employee row by the bases the deduction is exempt from, and the state and local exempt
// amounts of the employee's state and locality rows, shared by the check's wages there.

#include "runtime/Decimal.h"

namespace corlane::cormisc::payroll {

class PayrollRun;

void raiseExemptTotals(PayrollRun& payroll, const Decimal& amount);

} // namespace corlane::cormisc::payroll
