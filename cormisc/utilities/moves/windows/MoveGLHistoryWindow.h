#pragma once
// MoveGLHistory, the utility window "Move History": moves posted journal history from one
// account to another ("GL Transactions"), from a job and cost code, a whole job or a list of
// pairs to another ("Job Costs"), or from an equipment unit and category, a whole unit or a list
// of pairs to another ("Equipment Costs"), and changes the distribution of single lines
// ("Individual Transactions"). "&Proceed" runs the move of the tab in front (AccountMove,
// JobCostMove, EquipmentMove) and, once it is committed, prints its report, merges the report's
// PDF with the move's posting-log row, says "Process Complete" and closes; a move that is
// refused leaves the window open on the entry concerned. On the last tab "&Proceed" rebuilds the
// totals that the changed lines call for; closing after a change rebuilds them too.
//
// With ACCOUNTFIELD set the window moves that account's history only (the From account locked,
// the other tabs hidden) and leaves "Completed" in ACCOUNTFIELD after the move. One "Move
// History" window is open at a time: the data is the program's one HistoryMoveData.

namespace corlane::data {
class Session;
}

namespace corlane::fw {
class ProcedureRegistry;
class ReportPrintPort;
class WindowEnvironment;
} // namespace corlane::fw

namespace corlane::cormisc {

struct HistoryMoveData;
struct PostingModule;

int MoveGLHistory(data::Session& session, fw::WindowEnvironment& environment, HistoryMoveData& data,
                  PostingModule& module, const fw::ProcedureRegistry* registry, fw::ReportPrintPort* printer);

} // namespace corlane::cormisc
