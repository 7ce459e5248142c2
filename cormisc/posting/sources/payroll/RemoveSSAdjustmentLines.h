#pragma once
// RemoveSSAdjustmentLines: for every entry of the Social Security correction list whose
// PRTRANSRBATCH is set, from the last to the first, deletes the lines of the entry's timesheet
// that carry only a Social Security adjustment (amount 0, an employee or employer adjustment not
// 0). A line that cannot be deleted is logged ("PRTimDet Delete Error", code,
// ", RemoveSSAdjustmentLines") and the others go on.

namespace corlane::cormisc::payroll {

class PayrollRun;

void RemoveSSAdjustmentLines(PayrollRun& payroll);

} // namespace corlane::cormisc::payroll
