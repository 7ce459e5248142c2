#pragma once
// The moved-transactions report of a history move, printed inside its transaction (its PDF under
// the move's confirmation number), and what follows the commit: the merge of that PDF into the
// archive of the move's last "M" row (a merge a former run left pending is completed first), and
// "Process Complete". Their failures are told by them and stop nothing.

#include <functional>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

class HistoryMove;
class PostingReportOutput;
struct HistoryMoveData;
struct PostingModule;

inline constexpr const char* FinishedMovingCommand = "Finished Moving Transactions";

// The report of the move that runs with `data`, for HistoryMove::run; `output` previews it
// (nullptr: none), and must outlive the run.
std::function<void(const HistoryMove&)> movedTransactionsReport(data::Session& session, const HistoryMoveData& data,
                                                                PostingReportOutput* output);

void finishHistoryMove(data::Session& session, PostingModule& module, HistoryMove& move);

// "Process Complete", the last word of every move.
void tellMoveComplete(data::Session& session);

} // namespace corlane::cormisc
