#include "cormisc/frame/attachments/AttachmentPathLimit.h"

#include "cordata/Session.h"
#include "runtime/MessagePort.h"
#include "runtime/Utf8.h"

#include <string>

namespace corlane::cormisc {

bool checkAttachmentPathFits(data::Session& session, std::string_view path, int width)
{
    if (characterCount(path) <= width)
        return true;
    Message message;
    message.text = "The path " + std::string(path) + "|is longer than the " + std::to_string(width) +
                   " characters a file name may have here.|Nothing was changed: use a folder with a shorter path.";
    message.caption = "Path Too Long";
    message.icon = MessageIcon::Exclamation;
    session.context().messages().ask(message);
    return false;
}

} // namespace corlane::cormisc
