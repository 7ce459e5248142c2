#pragma once
// ConfirmEmployeeDelete, the window "Confirm Delete of Employees": the employees a payroll purge
// left without payroll checks, and the question whether to delete them. It changes nothing
// itself; the answer goes back to the purge.

#include "cormisc/utilities/purge/PurgePayroll.h"

#include <vector>

namespace corlane::data {
class Session;
}
namespace corlane::fw {
class WindowEnvironment;
}

namespace corlane::cormisc {

inline constexpr const char* ConfirmEmployeeDeleteName = "ConfirmEmployeeDelete";

// True when the user answered "Yes"; "&No" and any other way of closing answer false.
bool ConfirmEmployeeDelete(data::Session& session, fw::WindowEnvironment& environment,
                           const std::vector<EmployeeToDelete>& employees);

} // namespace corlane::cormisc
