#pragma once
// PaycheckWithholding: the withholding block of a regular paycheck, between the pre-tax and the
// post-tax deduction passes. The check is split into its special pays and its regular wages;
// each part gets its federal tax ("S" pays bring theirs, "C" pays are taxed spread over their
// periods, an "X" target-net payment is grossed up until its net equals the target); the
// employee's additional federal withholding is added; then the states and localities withhold,
// each capped at the net left, and the check's net pay is set. Answers the stop byte, always 0;
// a cancelled posting leaves run state 4.

#include <cstdint>

namespace corlane::cormisc {
class RunControl;
}

namespace corlane::cormisc::payroll {

class PayrollRun;

std::uint8_t PaycheckWithholding(PayrollRun& payroll, RunControl& control);

} // namespace corlane::cormisc::payroll
