#pragma once
// The sign-in of a superintendent or project manager to the own jobs: the employees who hold the
// role, the employee linked to the signed-on user, and the check of the employee's password.
// Passwords are kept as salted hashes of the upper-cased text; a clear value an older set-up
// stored is hashed at its first match, and an empty stored password never matches.

#include <cstdint>
#include <string>
#include <vector>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

enum class ManagerRole { Superintendent, ProjectManager };

struct RoleEmployee {
    std::int32_t id = 0;
    std::string name; // the first 40 characters of PRE:FullName
};

// The active employees who hold the role, by name.
int roleEmployees(data::Session& session, ManagerRole role, std::vector<RoleEmployee>& employees);

// The employee linked to the signed-on user (USR:EmployeeID) when that employee holds the role,
// whatever the employee's status; false otherwise.
bool linkedRoleEmployee(data::Session& session, ManagerRole role, RoleEmployee& employee);

// Whether `typed` is the employee's password, compared upper-cased as the entry types it.
bool employeePasswordMatches(data::Session& session, std::int32_t employeeId, const std::string& typed);

} // namespace corlane::cormisc
