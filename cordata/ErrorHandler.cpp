/*
 * Builds one line of text from a failed table operation and hands it to the message port, leaving
 * out the numeric code and ignoring the answer.
 */
#include "cordata/ErrorHandler.h"

#include "runtime/MessagePort.h"

#include <string>

namespace corlane::data {

void MessageErrorHandler::tableError(const TableDef& table, int /*code*/, std::string_view operation,
                                     std::string_view errorText)
{
    Message message;
    // A definition without a messageName is shown by its table name.
    message.text = std::string(errorText) + " " + std::string(operation) + " "
                   + std::string(table.messageName.empty() ? table.name : table.messageName);
    message.icon = MessageIcon::Exclamation;
    message.buttons = "&OK";
    port_.ask(message);
}

} // namespace corlane::data
