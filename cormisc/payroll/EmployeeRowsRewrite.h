/*
 * Updates the current row of table T from its buffer and logs a non-zero code with the employee,
 * `what`, the code and `tag`; the caller gets no answer about the failure.
 */
#pragma once
// rewriteEmployeeRow<T> of EmployeeRows.h.

#include "cordata/Session.h"
#include "cormisc/posting/RunLog.h"

#include <string>
#include <string_view>

namespace corlane::cormisc::payroll {

template <class T>
void rewriteEmployeeRow(PayrollRun& payroll, std::string_view what, std::string_view tag)
{
    if (const int code = payroll.run.session.access<T>().tryUpdate()) {
        logError(payroll.run,
                 "Emp#" + employeeText(payroll) + std::string(what) + std::to_string(code) + ", " + std::string(tag), tag);
    }
}

} // namespace corlane::cormisc::payroll
