#pragma once
// SavePRDedWTD: adds the employee amount in hand (WorkDecimal) and the employer match
// (CurrentMatchAmount) of deduction DeductionNumber to the week-to-date totals of its PRDED row
// (PRD:WTDAmount, PRD:WTDMatch); while the run state marks an other-pay line of a timesheet
// (99), the amount also to PRD:WTDOtherPay. Nothing happens for deduction 0 or when both amounts
// are 0. The row stays in the PRDED buffer for SaveAPDed. A row that cannot be read is logged
// and left alone (nothing is written over whatever the buffer held); a failed write is logged.
// Answers 0.

#include "cormisc/posting/payroll/PayrollRun.h"

#include <cstdint>

namespace corlane::cormisc::payroll {

std::uint8_t SavePRDedWTD(PayrollRun& payroll);

} // namespace corlane::cormisc::payroll
