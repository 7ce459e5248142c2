/*
 * Starts an email to the employee in the PREMP buffer: the address is settled first, with a
 * question if there are two, and then the user's own EmailServerType decides between the outside
 * mail client and the program's message window.
 */
#include "cormisc/overview/payroll/windows/PayrollEmployeeEmail.h"

#include "cordata/Session.h"
#include "cordata/tables/PREMP.h"
#include "cordata/tables/USERFILE.h"
#include "cormisc/organiser/EmailClientHandOff.h"
#include "cormisc/organiser/windows/SendEmailMessage.h"
#include "cormisc/overview/company/OverviewTables.h"
#include "cormisc/overview/payroll/PayrollNames.h"
#include "framework/core/ProcedureRegistry.h"
#include "runtime/MessagePort.h"
#include "runtime/RuntimeContext.h"
#include "runtime/Strings.h"

namespace corlane::cormisc {

void emailEmployee(data::Session& session, fw::WindowEnvironment& environment, const fw::ProcedureRegistry& registry)
{
    // Copied, so the name and addresses stay put whatever is read later.
    const data::PREMP::Record employee = session.rec<data::PREMP>();
    const EmployeeEmailChoice choice = employeeEmailChoice(employee);
    MessagePort& messages = session.context().messages();
    if (choice.valid == 0) {
        messages.ask({"This employee does not have a valid email address.", "Unable to Send Email",
                      MessageIcon::Information});
        return;
    }
    std::string address = choice.first;
    // With two valid addresses the user picks by button; any answer but 1 or 2 ends without
    // sending.
    if (choice.valid == 2) {
        const int answer = messages.ask({"1.   " + choice.first + "|2.   " + choice.second, "Send email to which address?",
                                         MessageIcon::Question, {}, "Email &1|Email &2|&Cancel", 1, 3});
        if (answer != 1 && answer != 2)
            return;
        address = answer == 1 ? choice.first : choice.second;
    }
    // Must be set before the registry call, which passes no recipient; the mail client gets the
    // address as an argument.
    session.globals().REPORTFILTER = employeeEmailRecipient(employee, address);
    data::Table<data::USERFILE>& users = readyTable<data::USERFILE>(session);
    users.clear();
    users.rec().UserID = session.globals().USERID.str();
    const bool found = users.tryFetch(data::USERFILE::KeyUserID) == 0;
    // A user without a row, or with any other setting, gets the message window.
    if (found && clip(users.rec().EmailServerType.str()) == "None")
        SENDVIAEMAILCLIENT(session, address, clip(employee.FullName.str()), startDetachedProgram);
    else
        registry.call(SendEmailMessageName, session, environment);
}

} // namespace corlane::cormisc
