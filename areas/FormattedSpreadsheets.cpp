/*
 * Registers four spreadsheet procedures from one table of names and titles. A call to any of them
 * shows an information message through the session's context and produces no spreadsheet.
 */
#include "areas/FormattedSpreadsheets.h"

#include "cordata/Session.h"
#include "framework/core/ProcedureRegistry.h"
#include "runtime/MessagePort.h"

#include <string>

namespace corlane::areas {

void registerFormattedSpreadsheets(fw::ProcedureRegistry& registry)
{
    struct Spreadsheet {
        const char* procedure;
        const char* title;
    };
    // A further spreadsheet of this kind needs only a row here, since the loop takes both strings
    // from the table.
    static constexpr Spreadsheet Spreadsheets[] = {
        {"ARINVOICESPREADSHEET", "Formatted Invoice Spreadsheet"},
        {"PRINTARSTATEMENTSPREADSHEET", "Formatted Statement Spreadsheet"},
        {"PURCHASEORDERSPREADSHEET", "Formatted Purchase Order Spreadsheet"},
        {"JCFORMSPREADSHEET", "Formatted Job Form Spreadsheet"},
    };
    // Each handler owns its title as a std::string, so that it can be joined with other text:
    // ARINVOICESPREADSHEET says "Formatted Invoice Spreadsheet started."
    for (const Spreadsheet& spreadsheet : Spreadsheets)
        registry.add(spreadsheet.procedure, spreadsheet.title,
                     [title = std::string(spreadsheet.title)](data::Session& session, fw::WindowEnvironment&) {
                         Message message;
                         message.text = title + " started.";
                         message.caption = title;
                         message.icon = MessageIcon::Information;
                         session.context().messages().ask(message);
                     });
}

} // namespace corlane::areas
