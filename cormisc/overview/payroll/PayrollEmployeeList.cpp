/*
 * Lists employees for the payroll overview and decides whose pay the signed-on user may see. The
 * rights come from the user's row and serve two purposes: the list uses them to leave out gross
 * amounts, and the entry test uses them to refuse a record with a message. The show flags filter
 * the list by status and convert to and from a three-character text.
 */
#include "cormisc/overview/payroll/PayrollEmployeeList.h"

#include "cordata/ErrorCodes.h"
#include "cordata/Session.h"
#include "cordata/tables/PREMP.h"
#include "cordata/tables/PRPRIOR.h"
#include "cordata/tables/USERFILE.h"
#include "cormisc/overview/company/OverviewTables.h"
#include "cormisc/overview/payroll/PayrollNames.h"
#include "runtime/MessagePort.h"
#include "runtime/RuntimeContext.h"
#include "runtime/Strings.h"

namespace corlane::cormisc {

PayrollShowFlags parseShowFlags(const std::string& stored)
{
    // Blank text means nothing was stored and gives the defaults, all on. "101" shows active and
    // terminated employees, and "1" only active ones.
    if (clip(stored).empty())
        return {};
    auto flag = [&](std::size_t at) { return at < stored.size() && stored[at] == '1'; };
    return {flag(0), flag(1), flag(2)};
}

std::string showFlagsText(const PayrollShowFlags& flags)
{
    // All flags off gives "000", which is not blank and so reads back as all off rather than as
    // the defaults.
    return std::string(flags.active ? "1" : "0") + (flags.inactive ? "1" : "0") + (flags.terminated ? "1" : "0");
}

PayRights readPayRights(data::Session& session)
{
    data::Table<data::USERFILE>& users = readyTable<data::USERFILE>(session);
    users.clear();
    users.rec().UserID = session.globals().USERID.str();
    // A user without a row gets neither right.
    if (users.tryFetch(data::USERFILE::KeyUserID) != 0)
        return {};
    return {users.rec().ViewPayroll != 0, users.rec().PRExecutive != 0};
}

std::optional<std::string> payAccessDenied(const PayRights& rights, std::uint8_t executive, const std::string& user)
{
    // The executive test comes first, so a user with neither right gets the executive wording for
    // an executive's record. For other employees only the general right counts.
    if (executive == 1 && !rights.viewExecutives)
        return "User " + clip(user) + " is not authorized to view this executive payroll record.";
    if (!rights.viewPayroll)
        return "User " + clip(user) + " is not authorized to view this pay information.";
    return std::nullopt;
}

bool mayOpenPayRecord(data::Session& session, std::uint8_t executive)
{
    const auto denied = payAccessDenied(readPayRights(session), executive, session.globals().USERID.str());
    if (!denied)
        return true;
    Message message{*denied, AccessDeniedTitle, MessageIcon::Exclamation};
    message.failure = true; // the viewer was refused: a call that asked for it did not get it
    session.context().messages().ask(message);
    return false;
}

int readPayrollEmployeeList(data::Session& session, const PayrollShowFlags& flags, const PayRights& rights,
                            int year, std::vector<PayrollListRow>& rows)
{
    rows.clear();
    data::Table<data::PREMP>& employees = readyTable<data::PREMP>(session);
    employees.clear();
    // The name key sets the order of the list, which is not sorted afterwards.
    int code = employees.set(data::PREMP::KeyEmployeeName);
    while (code == 0 && (code = employees.tryNext()) == 0) {
        const data::PREMP::Record& employee = employees.rec();
        if (flags.shows(employee.Status))
            rows.push_back({employee.EmployeeID, employeeListName(employee), 0, employee.Status, employee.Executive});
    }
    // Only the normal end of the walk goes on to the amounts; a failure returns its code with the
    // rows read so far.
    if (code != data::ErrorCode::RecordNotAvailable)
        return code;
    data::Table<data::PRPRIOR>& prior = readyTable<data::PRPRIOR>(session);
    for (PayrollListRow& row : rows) {
        if (!rights.maySee(row.executive))
            continue; // masked: no year row is read
        prior.clear();
        prior.rec().EmployeeID = static_cast<std::int32_t>(row.employee);
        prior.rec().EarningsYear = static_cast<std::int16_t>(year);
        // An employee without a row for the year keeps a gross of 0, the same value a masked row
        // shows, so 0 alone does not tell the two apart.
        if (prior.tryFetch(data::PRPRIOR::KeyEmployeeYear) == 0)
            row.yearGross = prior.rec().YTDFEDGROSSUSER;
    }
    return 0;
}

} // namespace corlane::cormisc
