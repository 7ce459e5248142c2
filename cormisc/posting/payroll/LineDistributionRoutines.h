#pragma once
// Pass 2's routines of the timesheet computation: each line distributed over the check
// (PRdetail2) and the deduction rows of a deduction line (FillDeduction, SavePREmpDWTD), with
// the tables they write made ready as the payroll run makes its tables ready.

#include "cormisc/posting/payroll/PRdetail.h"

namespace corlane::cormisc::payroll {

PassTwoRoutines lineDistributionRoutines();

} // namespace corlane::cormisc::payroll
