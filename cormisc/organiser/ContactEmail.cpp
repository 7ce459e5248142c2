#include "cormisc/organiser/ContactEmail.h"

#include "cordata/Session.h"
#include "cormisc/organiser/MailPassword.h"
#include "cormisc/organiser/UserMailSettings.h"
#include "runtime/MessagePort.h"
#include "runtime/Strings.h"

namespace corlane::cormisc {

std::string contactName(std::string_view first, std::string_view last)
{
    if (clip(first).empty() && clip(last).empty())
        return {};
    return clip(sub(clip(first) + " " + clip(last), 1, 50));
}

std::string contactEmailFilter(std::string_view name, std::string_view address)
{
    if (clip(name).empty())
        return "Email to " + clip(address);
    return "Email to " + clip(name) + " <" + clip(address) + ">";
}

bool emailContact(data::Session& session, std::string_view first, std::string_view last, std::string_view address,
                  const std::function<void()>& compose,
                  const std::function<void(const std::string& address, const std::string& name)>& handOff)
{
    if (address.find('@') == std::string_view::npos) {
        Message message;
        message.text = "Please enter a valid email address.";
        message.caption = "Unable to Send Email";
        message.icon = MessageIcon::Information;
        session.context().messages().ask(message);
        return false;
    }
    const std::string name = contactName(first, last);
    session.globals().REPORTFILTER = contactEmailFilter(name, address);
    // Only the server type is read here: the password stays where it is.
    const UserMailSettings user = readUserMailSettings(session, {});
    if (usesOutsideMailProgram(user.serverType))
        handOff(clip(address), name);
    else
        compose();
    return true;
}

} // namespace corlane::cormisc
