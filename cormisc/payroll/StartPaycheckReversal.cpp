// Where the reversal of one paycheck row starts, whatever the void kind. Each check of a check
// posting starts with no deduction left unplaced; so does each reversal. A deduction of the
// reversal before that found no state or locality row of the employee stays out of this one's
// lines, as it stays out of a reversal run on its own.

#include "cormisc/payroll/VoidPassSteps.h"

namespace corlane::cormisc::payroll {

void startPaycheckReversal(PayrollRun& payroll)
{
    payroll.UnplacedStateDeductions = Decimal(0);
    payroll.UnplacedLocalDeductions = Decimal(0);
}

} // namespace corlane::cormisc::payroll
