// The union fringes of a timesheet line: none are booked yet.

#include "cormisc/payroll/PRFringe.h"

#include "cormisc/payroll/PayrollRun.h"

namespace corlane::cormisc::payroll {

std::uint8_t PRFringe(PayrollRun& pay)
{
    pay.line.LineFringe = Decimal();
    pay.line.LineFringeForRate = Decimal();
    pay.line.LineFringePerHour = Decimal();
    return 0;
}

} // namespace corlane::cormisc::payroll
