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
