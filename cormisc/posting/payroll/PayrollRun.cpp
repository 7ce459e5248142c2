/*
 * Puts the line's figures and exemptions back to their defaults; the leave flags outlast that
 * until cleared separately.
 */
#include "cormisc/posting/payroll/PayrollRun.h"

namespace corlane::cormisc::payroll {

void PayrollRun::resetLine()
{
    line = PayrollLineFigures{};
    ExemptFlags = NoExemptions;
}

void PayrollRun::clearAccrualFlags()
{
    NoAccrual1 = 0;
    NoAccrual2 = 0;
    NoAccrual3 = 0;
}

} // namespace corlane::cormisc::payroll
