#pragma once
// PostingDialog: the window "Posting", which the other libraries open before a posting of their
// own. It shows the fiscal period the transactions will go to, CURRENTFISCALPERIOD itself, and
// lets the user change it before going on:
//
//   the period entry   the value accepted goes straight into CURRENTFISCALPERIOD; a period that
//                      has no GLFISCAL row opens the period list (BROWSEGLFISCAL), and unless a
//                      period is chosen there the focus stays in the entry; 0 is left alone
//   the lookup button  opens the period list; a period chosen there replaces the entry's
//   Proceed            answers completed (GLOBALRESPONSE 1)
//   Cancel, close box  answer cancelled (2); a period accepted before stays: nothing is restored
//
// Opened with the view request (GLOBALREQUEST 6) the period list never opens: the lookup button
// changes nothing and a missing period keeps the focus in the entry.

namespace corlane::data {
class Session;
}

namespace corlane::fw {
class ProcedureRegistry;
class WindowEnvironment;
} // namespace corlane::fw

namespace corlane::cormisc {

// The period list is the general ledger's BROWSEGLFISCAL, reached through `registry`.
void PostingDialog(data::Session& session, fw::WindowEnvironment& environment, const fw::ProcedureRegistry& registry);

} // namespace corlane::cormisc
