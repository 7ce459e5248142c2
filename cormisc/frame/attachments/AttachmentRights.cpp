#include "cormisc/frame/attachments/AttachmentRights.h"

#include "cordata/ErrorCodes.h"
#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "cordata/tables/USERFILE.h"
#include "runtime/MessagePort.h"
#include "runtime/Strings.h"

#include <string>

namespace corlane::cormisc {

bool mayEditAttachments(data::Session& session)
{
    data::TableManager& users = session.manager(data::USERFILE::def());
    if (users.tryOpen() != data::ErrorCode::Ok)
        return false;
    data::USERFILE::Record& user = session.rec<data::USERFILE>();
    user.UserID = session.globals().USERID.str();
    // A missing row must not lend the right of whichever user the buffer held before.
    return users.tryFetch(data::USERFILE::KeyUserID) == data::ErrorCode::Ok && user.EditAttachments != 0;
}

void tellNotAllowedToEditAttachments(data::Session& session, std::string_view what)
{
    Message message;
    message.text = "User " + clip(session.globals().USERID.str()) + " is not allowed to " + std::string(what) +
                   " attachments.";
    message.caption = "Insufficient Access";
    message.icon = MessageIcon::Exclamation;
    session.context().messages().ask(message);
}

bool checkMayEditAttachments(data::Session& session, std::string_view what)
{
    if (mayEditAttachments(session))
        return true;
    tellNotAllowedToEditAttachments(session, what);
    return false;
}

} // namespace corlane::cormisc
