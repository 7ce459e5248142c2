/*
 * Answers 0 and touches neither the run nor the work.
 */
#include "cormisc/payroll/PayrollVoids.h"

namespace corlane::cormisc::payroll {

std::uint8_t PRLoopVoids(PayrollRun&, PayrollVoidWork&) { return 0; }

} // namespace corlane::cormisc::payroll
