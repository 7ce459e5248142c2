#pragma once
// The employee of a payroll ledger line, as the payroll ledger summaries name it: the clipped
// last name and the first letter of the first name (leading blanks removed), both blank when the
// employee is not on file, so that no name read earlier stands for a missing one.

#include <cstdint>
#include <string>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

struct PayrollLineEmployee {
    std::string lastName; // clipped
    std::string initial;  // one letter, or blank
};

PayrollLineEmployee payrollLineEmployee(data::Session& session, std::int64_t employeeId);

} // namespace corlane::cormisc
