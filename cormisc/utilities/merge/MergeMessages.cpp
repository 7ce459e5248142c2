#include "cormisc/utilities/merge/MergeMessages.h"

#include "cordata/Session.h"
#include "cormisc/utilities/UtilityTransaction.h"
#include "runtime/MessagePort.h"

namespace corlane::cormisc {

void tellMergeRefused(data::Session& session, const std::string& text)
{
    Message message;
    message.text = text;
    message.caption = std::string(MergeCaption);
    message.icon = MessageIcon::Exclamation;
    session.context().messages().ask(message);
}

bool mergePairAllowed(data::Session& session, std::string_view kind, std::int64_t first, std::int64_t second,
                      const std::function<bool(std::int64_t)>& onFile)
{
    std::string named(kind);
    if (first == second) {
        tellMergeRefused(session, "A " + named + " cannot be merged into itself.|Please choose two different " + named +
                                      "s.");
        return false;
    }
    named[0] = static_cast<char>(named[0] - 'a' + 'A');
    for (const std::int64_t id : {first, second})
        if (!onFile(id)) {
            tellMergeRefused(session, named + " " + std::to_string(id) + " is not on file.|Nothing was merged.");
            return false;
        }
    return true;
}

void useMergeRefusedMessage(UtilityTransaction& transaction)
{
    transaction.setRefusedMessage("One or more data files needed for this process |are in use by another user and "
                                  "cannot be logged|out for transaction processing. Please try again |when all files "
                                  "are accessible.",
                                  "Files in Use");
}

void tellMergeComplete(data::Session& session)
{
    Message message;
    message.text = "Process Complete";
    message.caption = "ProcessComplete";
    session.context().messages().ask(message);
}

} // namespace corlane::cormisc
