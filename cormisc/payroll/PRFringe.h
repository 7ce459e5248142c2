#pragma once
// The union fringes of a timesheet line. No fringe table is computed yet: a line carries no
// fringe, so its gross and rates are its pay alone.

#include <cstdint>

namespace corlane::cormisc::payroll {

class PayrollRun;

// Sets the line's fringe figures (LineFringe, LineFringeForRate, LineFringePerHour) to zero;
// answers 0 (go on).
std::uint8_t PRFringe(PayrollRun& pay);

} // namespace corlane::cormisc::payroll
