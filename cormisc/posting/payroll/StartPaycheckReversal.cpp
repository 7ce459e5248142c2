// Where the reversal of one paycheck row starts, whatever the void kind, as each check of a check
// posting starts. The row's employee is the current one: the steps that read the employee's rows
// by it (the deduction row whose payees the liabilities go to, among others) read this
// employee's, not those of the employee an earlier reversal left there. No deduction is left
// unplaced: a deduction of the reversal before that found no state or locality row of the
// employee stays out of this one's lines, as it stays out of a reversal run on its own.

#include "cormisc/posting/payroll/VoidPassSteps.h"

namespace corlane::cormisc::payroll {

void startPaycheckReversal(PayrollRun& payroll, std::int32_t employee)
{
    payroll.CurrentEmployeeID = employee;
    payroll.UnplacedStateDeductions = Decimal(0);
    payroll.UnplacedLocalDeductions = Decimal(0);
}

} // namespace corlane::cormisc::payroll
