#pragma once
// PasteFromSpreadsheet: the window "Paste Contents of Clipboard". It shows the rows the user
// copied from a spreadsheet under the headings of the caller's mode (ACCOUNTFIELD, "AR Invoice"
// for AR invoice lines) and answers in ACCOUNTFIELD: "Proceed" when the user pressed Proceed,
// blank otherwise. The clipboard's text comes through `clipboard`.

namespace corlane::data {
class Session;
}

namespace corlane::fw {
class WindowEnvironment;
}

namespace corlane::cormisc {

class ClipboardTextPort;

void PasteFromSpreadsheet(data::Session& session, fw::WindowEnvironment& environment, ClipboardTextPort& clipboard);

// The desktop's clipboard.
ClipboardTextPort& desktopClipboard();

} // namespace corlane::cormisc
