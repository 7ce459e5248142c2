/*
 * Finds an employee by id through the shared table buffer and reduces the row to the two name
 * parts; the id lookup ends in the row-based function, so both follow the same name rules.
 */
#include "cormisc/postingreports/PayrollLineEmployee.h"

#include "cordata/Session.h"
#include "cordata/tables/PREMP.h"
#include "runtime/Strings.h"

namespace corlane::cormisc {

PayrollLineEmployee payrollLineEmployee(data::Session& session, std::int64_t employeeId)
{
    PayrollLineEmployee found;
    data::Table<data::PREMP>& employees = session.access<data::PREMP>();
    if (employees.tryOpen() != 0)
        return found;
    employees.clear();
    employees.rec().EmployeeID = static_cast<std::uint32_t>(employeeId);
    if (employees.tryFetch(data::PREMP::KeyEmployeeID) != 0) {
        // The buffer still holds the id set for the search, so a miss blanks it.
        employees.clear();
        return found;
    }
    return payrollLineEmployeeOf(employees.rec());
}

PayrollLineEmployee payrollLineEmployeeOf(const data::PREMP::Record& employee)
{
    PayrollLineEmployee found;
    found.lastName = clip(employee.LastName.str());
    const std::string firstName = employee.FirstName.str();
    const std::size_t first = firstName.find_first_not_of(' ');
    // "  Ann" gives "A"; a first name of blanks alone has no first letter and leaves the initial
    // empty.
    if (first != std::string::npos)
        found.initial = firstName.substr(first, 1);
    return found;
}

} // namespace corlane::cormisc
