#pragma once
// The figures of the hand check being posted (HandCheck): the check's deductions, the state,
// disability and local withholding already given to earlier pay lines, the liability add-on's
// rounding carry, the period end before the check's date moved on, the latest detail date, and
// the social security wage limit that the employer's share stops at. HandCheck sets them
// afresh for every hand check.

#include "cormisc/posting/payroll/PayrollAmounts.h"
#include "runtime/Dates.h"

namespace corlane::cormisc::payroll {

struct HandCheckFigures {
    Exact LineDeduction;     // the check's deductions
    Exact StateWHAssigned;   // state withholding given to earlier lines
    Exact SDIWHAssigned;     // state disability withholding given to earlier lines
    Exact LocalWHAssigned;   // local withholding given to earlier lines
    Exact LocalWagesAssigned; // locality gross of the lines given a local withholding share
    Exact LiabAddOnCarry;    // rounding carry of the liability add-on, line to line
    Date PeriodEndDateWork = 0; // PRTH:PeriodEndDate before the check's date moved on
    Date LatestDetailDate = 0;  // the latest detail date of the employee
    Cents SSWageLimit;          // the year's social security wage limit (0: none)
};

} // namespace corlane::cormisc::payroll
