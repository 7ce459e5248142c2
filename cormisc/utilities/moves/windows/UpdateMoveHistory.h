#pragma once
// UpdateMoveHistory, the form "Cost Code Conversion": edits the buffer of the history move's
// cost-code pairs: the From job, cost code, cost type ("L|M|S|E|G|B") and group whose posted lines
// move, the To job and compact cost code that receive them, with a description beside each
// ("Not Found" for one not on file). OK stores the pair (CQMaskFrom set from the From code, type
// and group) only when the From pair has posted lines and the To job a budget of the To code;
// otherwise it says which side is wrong, and a wrong To side is blanked. Closing hands the result
// to the queue (PairQueue::formClosed). With the program's registry the job and code entries have
// their lookups (the job list BROWSEJCHEADER, the job's cost lines BROWSEJCCOST, or the company's
// cost codes BROWSEJCCODE for a From job not on file; F2 too), and a To job or To code not on
// file opens its picker. Answers the window's response.

namespace corlane::data {
class Session;
}

namespace corlane::fw {
class ProcedureRegistry;
class WindowEnvironment;
} // namespace corlane::fw

namespace corlane::cormisc {

class CodePairQueue;

int UpdateMoveHistory(data::Session& session, fw::WindowEnvironment& environment, CodePairQueue& pairs,
                      const fw::ProcedureRegistry* registry = nullptr);

} // namespace corlane::cormisc
