#pragma once
// "Move" of the job overview: the what-if figure becomes the job's stored latest cost estimate.
// Only JCH:EstimatedTotalCost is written, on the job row as it stands when the move is made
// (read again inside one transaction), so that the cost and billing totals a posting wrote while
// the overview was open are kept. Moving needs the user's right to change jobs.

#include "runtime/Decimal.h"
#include "runtime/MessagePort.h"

#include <optional>
#include <string>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

// The question asked before the move: the figure shown in the picture "n-21.2", or the words for zero.
Message moveEstimateQuestion(const Decimal& whatIf);

// Writes the estimate into the job `jobId`. Answers no message when it was written; otherwise the
// message to show: the user lacks the right (USERFILE buffer, ReadCurrentUser), or the write failed
// (the runtime's error text + " Saving JCHeader").
std::optional<Message> moveLatestCostEstimate(data::Session& session, const std::string& jobId, const Decimal& whatIf);

} // namespace corlane::cormisc
