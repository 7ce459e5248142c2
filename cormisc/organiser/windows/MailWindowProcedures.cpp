/*
 * Binds four names in the procedure registry to the organiser's mail and contact windows, so that
 * other code can open them by name with a session and a window environment. No window opens here.
 */
#include "cormisc/organiser/windows/MailWindowProcedures.h"

#include "cormisc/organiser/windows/SendEmailMessage.h"
#include "cormisc/organiser/windows/SetupEmailMessage.h"
#include "cormisc/organiser/windows/UpdateContact.h"
#include "cormisc/organiser/windows/UpdatePhone.h"
#include "framework/core/ProcedureRegistry.h"

namespace corlane::cormisc {

void registerMailWindowProcedures(fw::ProcedureRegistry& registry, std::shared_ptr<fw::PopupMenu> menu)
{
    // SendEmailMessage is overloaded, so the lambda settles on the form that uses the default key
    // file.
    registry.add("SENDEMAILMESSAGE", "Send an Email Message",
                 [](data::Session& session, fw::WindowEnvironment& environment) {
                     SendEmailMessage(session, environment);
                 });
    registry.add("SETUPEMAILMESSAGE", "Mail Server Settings",
                 [](data::Session& session, fw::WindowEnvironment& environment) {
                     SetupEmailMessage(session, environment);
                 });
    // The entry holds its own share of the menu, which therefore lives as long as the entry does.
    // The menu must not be null, as it is dereferenced on each call.
    registry.add("UPDATECONTACT", "Contact", [menu](data::Session& session, fw::WindowEnvironment& environment) {
        UpdateContact(session, environment, *menu);
    });
    registry.add("UPDATEPHONE", "Phone Number", UpdatePhone);
}

} // namespace corlane::cormisc
