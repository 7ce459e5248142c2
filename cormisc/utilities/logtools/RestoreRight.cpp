/*
 * Lets a tool go on when the current user's record reads without error and its RestoreData is not
 * 0; in every other case, a failed read included, it shows the message and answers false.
 */
#include "cormisc/utilities/logtools/RestoreRight.h"

#include "cordata/Session.h"
#include "cordata/tables/USERFILE.h"
#include "cormisc/organiser/CurrentUser.h"
#include "runtime/MessagePort.h"

namespace corlane::cormisc {

bool userMayRestore(data::Session& session, const char* caption)
{
    if (ReadCurrentUser(session) == 0 && session.rec<data::USERFILE>().RestoreData != 0)
        return true;
    Message message;
    message.caption = caption;
    message.text = "You do not have the right to restore data.|Ask the administrator to give it to you.";
    message.icon = MessageIcon::Exclamation;
    message.failure = true;
    session.context().messages().ask(message);
    return false;
}

} // namespace corlane::cormisc
