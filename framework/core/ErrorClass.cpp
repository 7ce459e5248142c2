/*
 * Builds warnings from failures and sends them through the message port. Standard messages and
 * failed reads get their wording from standardMessage(), while other table failures are worded in
 * tableError(); both routes end in show(). A stack of procedure names, pushed and popped by the
 * windows, supplies the caption for a message that has none.
 */
#include "framework/core/ErrorClass.h"

#include <string>

namespace corlane::fw {

namespace {

// "<error text> (<code>)", the runtime's error as the warnings quote it.
std::string quotedError(const MessageSubject& subject)
{
    return subject.errorText + " (" + std::to_string(subject.errorCode) + ")";
}

// The operation words that count as reads; the comparison is exact, so a caller using another word
// gets the general message instead.
bool isRead(std::string_view operation)
{
    return operation == "Fetching" || operation == "Reading";
}

} // namespace

// Needs no port and no window. Each case sets a caption of its own, which show() then leaves
// alone. With file GLTrans, code 5 and text "Denied", a failed write begins "Error: (Denied (5))
// attempting to change a record in the GLTrans file."
Message standardMessage(StandardMessage number, const MessageSubject& subject)
{
    Message message;
    message.icon = MessageIcon::Exclamation;
    message.buttons = "&OK";
    switch (number) {
    case StandardMessage::DeleteIllegal:
        message.text = "This window cannot delete a record.";
        message.caption = "Invalid Request";
        break;
    case StandardMessage::InsertIllegal:
        message.text = "This window cannot add a record.";
        message.caption = "Invalid Request";
        break;
    case StandardMessage::ChangeIllegal:
        message.text = "This window cannot change a record; it only shows it.";
        message.caption = "Invalid Request";
        break;
    case StandardMessage::PutFailed:
        message.text = "Error: (" + quotedError(subject) + ") attempting to change a record in the "
                       + subject.file + " file.";
        message.caption = "Record Update Error";
        break;
    case StandardMessage::RetrievalFailed:
        message.text = "Error: (" + quotedError(subject) + ") attempting to access a record from the "
                       + subject.file + " file.  Returning to previous window.";
        message.caption = "Record Retrieval Error";
        break;
    case StandardMessage::ViewOpenFailed:
        message.text = "Error: (" + quotedError(subject)
                       + ") attempting to open the current VIEW. Filter and Range Limits ignored.";
        message.caption = "View Open Error";
        break;
    }
    return message;
}

void ErrorClass::setProcedureName(std::string_view name)
{
    procedures_.emplace_back(name);
}

// Must pair with one call that gave a name, or the captions after it name the wrong window. With
// nothing on the stack it does nothing.
void ErrorClass::setProcedureName()
{
    if (!procedures_.empty())
        procedures_.pop_back();
}

std::string ErrorClass::procedureName() const
{
    return procedures_.empty() ? std::string() : procedures_.back();
}

int ErrorClass::throwMessage(StandardMessage number, const MessageSubject& subject)
{
    return show(standardMessage(number, subject));
}

// Only shows the failure and answers nothing; the button chosen is dropped.
void ErrorClass::tableError(const data::TableDef& table, int code, std::string_view operation,
                            std::string_view errorText)
{
    // The table's message name goes before its plain name where it has one.
    const std::string name(table.messageName.empty() ? table.name : table.messageName);
    if (isRead(operation)) {
        throwMessage(StandardMessage::RetrievalFailed, {name, code, std::string(errorText)});
        return;
    }
    Message message;
    // The caption stays empty here on purpose, so that show() fills in the innermost procedure's
    // name.
    message.text = std::string(errorText) + " " + std::string(operation) + " " + name;
    message.icon = MessageIcon::Exclamation;
    message.buttons = "&OK";
    show(std::move(message));
}

// Takes the message by value because it may fill in the caption. With no window open the caption
// stays blank.
int ErrorClass::show(Message message)
{
    // A message without a caption of its own names the window it came from.
    if (message.caption.empty())
        message.caption = procedureName();
    return port_.ask(message);
}

} // namespace corlane::fw
