/*
 * Zeroes the per-check figures in the employee record passed in, changing memory only; storing the
 * row is left to the caller.
 */
#include "cormisc/posting/payroll/EmployeeCheckFigures.h"

namespace corlane::cormisc::payroll {

void resetEmployeeCheckFigures(data::PREMP::Record& employee)
{
    // Without this, amounts from the employee's previous check would still stand in the record.
    employee.CheckGross = 0;
    employee.CheckFedExemptDed = 0;
    employee.CheckRegHours = 0;
    employee.CheckOvtHours = 0;
    employee.CheckPremiumHours = 0;
    employee.CheckSSExempt = Decimal(0);
    employee.CheckMCExempt = Decimal(0);
    employee.CheckFUTAExempt = Decimal(0);
    employee.CheckSUTAExempt = Decimal(0);
    employee.CheckWCExempt = Decimal(0);
    employee.CheckLiabExempt = Decimal(0);
}

} // namespace corlane::cormisc::payroll
