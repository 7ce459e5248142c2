#pragma once
// The windows of the rebuilds of stored totals, on the utility frame:
//   RecalcGLBal  "Recalculate Balances"  question, "&Proceed" and "&Close"; "Automatic" in
//                REPORTFILTER (the whole value) presses "&Proceed" itself, asks nothing and
//                closes the window when done.
//   RecalcEquipment  "Recalculate Equipment Costs": question, then "&Finish|&Undo" at the end;
//                "Automatic" presses "&Proceed" itself and commits without asking. The check box
//                "Reset Cumulative Totals" shows when a period is locked.
//   PayrollAccruals  no title and no buttons: the accruals run as the window opens and close it.
// Each answers the window's response, also left in GLOBALRESPONSE. A silent call that could not
// rebuild (another station holds the tables) closes its window after the message and throws
// fw::ProcedureFailed, so that its caller is told.

namespace corlane::data {
class Session;
}

namespace corlane::fw {
class WindowEnvironment;
}

namespace corlane::cormisc {

class UtilityWindow;

// Throws fw::ProcedureFailed after a silent call whose work was not done.
void endSilentRebuild(const UtilityWindow& window);

int RecalcGLBal(data::Session& session, fw::WindowEnvironment& environment);
int RecalcEquipment(data::Session& session, fw::WindowEnvironment& environment);
int PayrollAccruals(data::Session& session, fw::WindowEnvironment& environment);

} // namespace corlane::cormisc
