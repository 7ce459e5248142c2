/*
 * Wraps a data transaction with the messages a utility shows when taking tables, committing or
 * writing a row goes wrong. A utility opens its tables, calls begin() with those it will write,
 * reports each failed write through reportFailure(), and ends with commit() or rollback(). The
 * wrapper does not roll back on a failed write; it only counts it, and the caller decides.
 */
#include "cormisc/utilities/UtilityTransaction.h"

#include "cordata/Dictionary.h"
#include "cordata/ErrorCodes.h"
#include "cordata/Session.h"
#include "runtime/MessagePort.h"

namespace corlane::cormisc {

void tellUtilityProblem(data::Session& session, const std::string& text, const std::string& caption)
{
    Message message;
    message.text = text;
    message.caption = caption;
    message.icon = MessageIcon::Exclamation;
    message.failure = true;
    session.context().messages().ask(message);
}

// The separator goes before every name but the first, and is " and " when the name is the last:
// three tables give "A, B and C", two give "A and B", one stands alone and an empty list gives an
// empty text.
std::string utilityTableNames(const std::vector<const data::TableDef*>& tables)
{
    std::string names;
    for (std::size_t at = 0; at < tables.size(); ++at) {
        if (at > 0)
            names += at + 1 == tables.size() ? " and " : ", ";
        names += std::string(tables[at]->messageName);
    }
    return names;
}

// Stops at the first table that cannot be opened; those opened before it are not closed here.
bool openUtilityTables(data::Session& session, const std::vector<const data::TableDef*>& tables)
{
    for (const data::TableDef* table : tables)
        if (session.manager(*table).open() != 0)
            return false;
    return true;
}

UtilityTransaction::UtilityTransaction(data::Session& session, std::string caption)
    : session_(session), caption_(std::move(caption)), transaction_(session)
{
}

bool UtilityTransaction::begin(const std::vector<const data::TableDef*>& tables)
{
    if (transaction_.begin(UtilityWaitSeconds, tables) == 0)
        return true;
    // An empty text means that setRefusedMessage() was not used, and the usual message naming the
    // tables follows.
    if (!refusedText_.empty()) {
        tellUtilityProblem(session_, refusedText_, refusedCaption_);
        return false;
    }
    tellUtilityProblem(session_,
         "Another station is using the " + utilityTableNames(tables) + " tables.|Nothing was changed. "
         "Please try again when the other station is done.",
         caption_);
    return false;
}

bool UtilityTransaction::commit()
{
    if (transaction_.commit() == 0)
        return true;
    // The database server's session went after the commit was sent: the server may have kept
    // the changes or not, and the user is not told either.
    if (session_.errorCode() == data::ErrorCode::CommitNotConfirmed) {
        tellUtilityProblem(session_,
                           "Whether the changes were saved is not known: the connection to the database server was "
                           "lost while they were being committed.|Look at the records this changes once the server "
                           "can be reached again, before you run it again.",
                           caption_);
        return false;
    }
    tellUtilityProblem(session_, session_.errorText() + " Committing|Nothing was changed.", caption_);
    return false;
}

// The error text has to be read before another data call replaces it, so call this directly after
// the failed write.
void UtilityTransaction::reportFailure(std::string_view tag)
{
    ++failures_;
    tellUtilityProblem(session_, session_.errorText() + std::string(tag), caption_);
}

} // namespace corlane::cormisc
