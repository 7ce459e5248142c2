#pragma once
// SavePRDedWTD: adds the amount in hand (WorkDecimal) and the employer match (CurrentMatchAmount)
// of deduction DeductionNumber to the week-to-date totals of its PRDED row, and while the run
// state is 99 (a timesheet deduction line) the amount also to the row's week-to-date total of
// timesheet lines. Nothing happens for deduction 0 or when both amounts are 0. Each total keeps
// its cents. A row that cannot be read or rewritten is logged. Answers 0.

#include "cormisc/payroll/PayrollRun.h"

#include <cstdint>

namespace corlane::cormisc::payroll {

std::uint8_t SavePRDedWTD(PayrollRun& payroll);

} // namespace corlane::cormisc::payroll
