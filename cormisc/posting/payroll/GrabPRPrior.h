#pragma once
// GrabPRPrior: puts the employee's year row of the payroll year (PRPRIOR of CurrentEmployeeID
// and PayrollYear) into the record buffer, adding an empty row when there is none; the caller
// changes and rewrites it. A row that cannot be numbered or added is logged and the buffer keeps
// the new row's keys. Answers 0. The row last read, added or written (PayrollRun::StoredPrior) is given
// again without a read while it is known to be the stored row, or while it is the row the lines
// of the check being distributed hold unwritten (see StoredPriorRow).

#include "cormisc/posting/payroll/PayrollRun.h"

#include <cstdint>

namespace corlane::cormisc::payroll {

std::uint8_t GrabPRPrior(PayrollRun& payroll);

} // namespace corlane::cormisc::payroll
