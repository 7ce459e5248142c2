#pragma once
// The run values of the check that EmpFinalTrans reads: copied from the check by the caller just
// before the call, or summed over the rows a void reverses (PayrollVoidWork::Check).

#include "runtime/Decimal.h"

namespace corlane::cormisc::payroll {

struct CheckClosingValues {
    Decimal ReportedTips;
    Decimal EIC;
    Decimal StateWithholding;
    Decimal LocalWithholding;
};

} // namespace corlane::cormisc::payroll
