/*
 * Answers 0 and changes neither the run nor the work.
 */
#include "cormisc/payroll/PRTransVoid.h"

namespace corlane::cormisc::payroll {

std::int32_t PRTransVoid(PayrollRun&, PayrollVoidWork&)
{
    return 0;
}

} // namespace corlane::cormisc::payroll
