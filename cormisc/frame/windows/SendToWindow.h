#pragma once
// The send-to kit's window (SendTo_Window): a list's contents, in the list's order, sent to the
// printer, to a file or to an e-mail message. A file is a CSV file or a spreadsheet workbook
// named by the list's title in the list's own folder; the printed list and the workbook carry
// the title and the description line. E-mail writes the file and opens the composer with it
// attached; a user who mails through the outside e-mail program (mail server type "None") is
// told where the file is instead, as that program takes no attachment. The window keeps
// nothing: every send starts from the list it was given.

#include "framework/kits/SendTo.h"

#include <filesystem>
#include <string>

namespace corlane::data {
class Session;
}

namespace corlane::fw {
class ProcedureRegistry;
class ReportPrintPort;
class WindowEnvironment;
} // namespace corlane::fw

namespace corlane::cormisc {

// What a list hands the kit (the kit's SendToWindowParametersType).
struct SendToWindowParameters {
    kits::SendToList list;        // the title, the description line, the headers and the rows
    std::string sortOrder;        // the list's order as its click-to-sort header gives it
    std::filesystem::path folder; // where a file goes
};

// What the window sends through: no printer leaves Printer disabled, no registry E-mail.
struct SendToPorts {
    fw::ReportPrintPort* printer = nullptr;
    const fw::ProcedureRegistry* procedures = nullptr;
};

void SendTo_Window(data::Session& session, fw::WindowEnvironment& environment, const SendToWindowParameters& parameters,
                   SendToPorts ports = {});

} // namespace corlane::cormisc
