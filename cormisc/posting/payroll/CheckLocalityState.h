#pragma once
// CheckLocalityState: LocalityAllowsState is 1 unless the line's first locality is a locality
// of PRLOCAL that keeps state withholding off its lines (PRLO:ExcludesState).

namespace corlane::cormisc::payroll {

class PayrollRun;

void CheckLocalityState(PayrollRun& payroll);

} // namespace corlane::cormisc::payroll
