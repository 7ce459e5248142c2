#pragma once
// The employee of a payroll ledger line, as the payroll ledger summaries name it: the clipped
// last name and the first letter of the first name (leading blanks removed), both blank when the
// employee is not on file, so that no name read earlier stands for a missing one.

#include "cordata/tables/PREMP.h"

#include <cstdint>
#include <string>
#include <unordered_map>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

struct PayrollLineEmployee {
    std::string lastName; // clipped
    std::string initial;  // one letter, or blank
};

PayrollLineEmployee payrollLineEmployee(data::Session& session, std::int64_t employeeId);

// The names of an employee row already read; a blank row (an employee not on file) gives blank
// names, as payrollLineEmployee does.
PayrollLineEmployee payrollLineEmployeeOf(const data::PREMP::Record& employee);

// The names of the employees a report has read already, by employee id, for a report that
// follows it in the same run and would otherwise read the same rows again.
using PayrollLineEmployees = std::unordered_map<std::int64_t, PayrollLineEmployee>;

} // namespace corlane::cormisc
