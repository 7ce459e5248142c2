#pragma once
// CountLeaveHours: adds the line's hours to the employee's hour fields of the check, counts
// the leave hours taken by kind, and counts the worked hours from which each leave kind
// accrues, split by the kind's date. Works on the PRTIMDET, PREMP and SYSTEMS buffers and the
// check's hour counters (accrualHours); writes no row.

namespace corlane::cormisc::payroll {

class PayrollRun;

void CountLeaveHours(PayrollRun& payroll);

} // namespace corlane::cormisc::payroll
