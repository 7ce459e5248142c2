#pragma once
// ImportIIF: the window "Select a QuickBooks Export File (.IIF) to Import". The user picks an IIF
// file (QBFILENAME), previews the customers, vendors, employees and items the company lacks and
// the accounts it holds, removes what should stay out, imports the records (the item ids then
// supplied in AssignItemID, the preferred vendors linked) and the accounts, and may have a
// statement format built from the new accounts. Both lists belong to the window.

#include <iosfwd>

namespace corlane::data {
class Session;
}

namespace corlane::fw {
class WindowBase;
class WindowEnvironment;
}

namespace corlane::cormisc {

void ImportIIF(data::Session& session, fw::WindowEnvironment& environment);

// How `call` works the window with nobody at it: Preview, Import of the records when any were
// listed, Import of the accounts when any were listed, then Close; the counts are printed to
// `out` and every question is answered by the call's answers in turn.
void importIIFUnattended(fw::WindowBase& window, std::ostream& out);

} // namespace corlane::cormisc
