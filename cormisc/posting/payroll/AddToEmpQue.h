#pragma once
// AddToEmpQue: marks the timesheet's employee in EmpQue as having typical taxable pay, adding
// the employee's entry when there is none.

namespace corlane::cormisc::payroll {

class PayrollRun;

void AddToEmpQue(PayrollRun& payroll);

} // namespace corlane::cormisc::payroll
