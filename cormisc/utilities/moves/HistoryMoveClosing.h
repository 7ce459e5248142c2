#pragma once
// What follows a committed history move: the moved-transactions report (its PDF under the move's
// confirmation number), the merge of that PDF into the archive of the move's last "M" row (a
// merge a former run left pending is completed first), and "Process Complete". The report and
// the merge read what the commit left; their failures are told by them and stop nothing.

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

class HistoryMove;
class PostingReportOutput;
struct HistoryMoveData;
struct PostingModule;

inline constexpr const char* FinishedMovingCommand = "Finished Moving Transactions";

void finishHistoryMove(data::Session& session, PostingModule& module, const HistoryMoveData& data,
                       const HistoryMove& move, PostingReportOutput* output);

// "Process Complete", the last word of every move.
void tellMoveComplete(data::Session& session);

} // namespace corlane::cormisc
