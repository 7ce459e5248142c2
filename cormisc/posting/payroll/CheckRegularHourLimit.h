#pragma once
// CheckRegularHourLimit: moves the regular hours of the line in the PRTIMDET buffer that pass
// the company's regular-hour limit into overtime and rewrites the line, by check (the limit of
// the pay period counted line by line) or by employee (the employee's HoursQ totals spread over
// the lines by their hours, the last line taking the rest). Leave lines keep their hours.
// `checkHoursSoFar` carries over the employee's lines (regular hours by check, all hours by
// employee). Failures are logged and leave the line's hours as they were. Answers 0.

#include "cormisc/posting/payroll/PayrollAmounts.h"

#include <cstdint>

namespace corlane::cormisc::payroll {

class PayrollRun;

std::uint8_t CheckRegularHourLimit(PayrollRun& payroll, Exact& checkHoursSoFar);

} // namespace corlane::cormisc::payroll
