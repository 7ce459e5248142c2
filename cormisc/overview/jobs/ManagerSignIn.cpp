/*
 * Lists the employees who hold a manager role, finds the one linked to the signed-on user and
 * checks an employee's password. The lookups share the session's PREMP buffer: readSignInEmployee
 * fills it, and its callers then take the role, name or password from there. A stored password is
 * either a hash, recognized by its prefix, or clear text, which is replaced by a hash once it has
 * matched.
 */
#include "cormisc/overview/jobs/ManagerSignIn.h"

#include "cormisc/overview/company/OverviewTables.h"
#include "cordata/ErrorCodes.h"
#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "cordata/Transaction.h"
#include "cordata/View.h"
#include "cordata/tables/PREMP.h"
#include "cordata/tables/USERFILE.h"
#include "cormisc/posting/engine/PasswordHash.h"
#include "runtime/Strings.h"

namespace corlane::cormisc {

namespace {

// The prefix that marks a stored value as a hash; it must agree with what hashPassword writes, or
// a converted password would be compared as clear text.
constexpr std::string_view StoredHashScheme = "pbkdf2-sha256$";

bool holdsManagerRole(const data::PREMP::Record& employee, ManagerRole role)
{
    return (role == ManagerRole::Superintendent ? employee.Superintendent : employee.ProjectManager) == 1;
}

RoleEmployee roleEmployeeOf(const data::PREMP::Record& employee)
{
    // The name is clipped first and then cut to 40 characters.
    return {static_cast<std::int32_t>(employee.EmployeeID), clip(employee.FullName.str()).substr(0, 40)};
}

// On success the employee is in the session's PREMP buffer, where the next PREMP read replaces it.
bool readSignInEmployee(data::Session& session, std::int32_t id)
{
    data::Table<data::PREMP>& employees = readyTable<data::PREMP>(session);
    employees.clear();
    employees.rec().EmployeeID = static_cast<std::uint32_t>(id);
    return employees.tryFetch(data::PREMP::KeyEmployeeID) == 0;
}

// A clear password that matched is kept from now on as its hash, written in a transaction of
// its own; a write that fails leaves the clear value to be hashed at the next match.
void hashStoredClearPassword(data::Session& session, std::int32_t id, const std::string& typed)
{
    const std::string hashed = hashPassword(typed, PasswordCase::Insensitive);
    // An empty hash is not stored, since an empty password would shut the employee out.
    if (hashed.empty())
        return;
    data::Transaction transaction(session);
    // The employee is read again once the transaction holds the table, so that the update applies
    // to the row as it is now. The first argument is the wait in seconds.
    if (transaction.begin(1, {&data::PREMP::def()}) != 0 || !readSignInEmployee(session, id))
        return;
    data::Table<data::PREMP>& employees = readyTable<data::PREMP>(session);
    employees.rec().Password = hashed;
    // Limits the write to the password, leaving the employee's other fields alone.
    const int fields[] = {data::PREMP::F::Password};
    if (employees.tryUpdateFields(fields) == 0)
        transaction.commit();
}

} // namespace

int roleEmployees(data::Session& session, ManagerRole role, std::vector<RoleEmployee>& employees)
{
    using namespace data::filter;
    const data::TableDef& PREMP = data::PREMP::def();
    // The list is emptied before the read, so after an error it holds the employees read up to
    // that point and not the earlier ones.
    employees.clear();
    data::View view(session, PREMP);
    view.setOrder(data::PREMP::KeyEmployeeName);
    view.setFilter(field(PREMP, role == ManagerRole::Superintendent ? "Superintendent" : "ProjectManager") == 1 &&
                   field(PREMP, "Status") == 1);
    // The view delivers each row into this session buffer, so the reference is current after every
    // successful next.
    const data::PREMP::Record& employee = session.rec<data::PREMP>();
    int code = view.open();
    while (code == 0 && (code = view.next()) == 0)
        employees.push_back(roleEmployeeOf(employee));
    view.close();
    return code == data::ErrorCode::RecordNotAvailable ? 0 : code;
}

bool linkedRoleEmployee(data::Session& session, ManagerRole role, RoleEmployee& employee)
{
    data::Table<data::USERFILE>& users = readyTable<data::USERFILE>(session);
    users.clear();
    users.rec().UserID = session.globals().USERID.str();
    // A user record with employee id 0 has no linked employee, and the answer is false without a
    // PREMP read.
    if (users.tryFetch(data::USERFILE::KeyUserID) != 0 || users.rec().EmployeeID == 0)
        return false;
    if (!readSignInEmployee(session, users.rec().EmployeeID))
        return false;
    const data::PREMP::Record& found = session.rec<data::PREMP>();
    if (!holdsManagerRole(found, role))
        return false;
    // `employee` is set only on success; on false the caller's value is unchanged.
    employee = roleEmployeeOf(found);
    return true;
}

bool employeePasswordMatches(data::Session& session, std::int32_t employeeId, const std::string& typed)
{
    if (!readSignInEmployee(session, employeeId))
        return false;
    const std::string stored = clip(session.rec<data::PREMP>().Password.str());
    if (stored.empty())
        return false; // an employee without a password cannot sign in
    // The hash is checked with the same Insensitive setting that hashStoredClearPassword uses to
    // create it, so a password goes on matching after its conversion.
    if (stored.starts_with(StoredHashScheme))
        return passwordMatches(stored, clip(typed), PasswordCase::Insensitive);
    if (upper(stored) != upper(clip(typed)))
        return false;
    // The match is already decided here; whether the new hash could be written does not change the
    // answer.
    hashStoredClearPassword(session, employeeId, clip(typed));
    return true;
}

} // namespace corlane::cormisc
