#pragma once
// How the last posting run ended, for a caller that must tell more than POSTTYPE does (0 for
// every run that did not commit): a scheduler that posts from the command line and reports each
// kind of failure on its own. The posting engine keeps it in the posting module:
//
//   NotRun         no run has started since the caller cleared it
//   Running        the source routine is at work
//   Refused        the engine posted nothing: its start failed (the fiscal periods or the setup
//                  row could not be read), a date of the run lies outside the company's fiscal
//                  calendar, or the data integrity test stopped the posting
//   UnknownType    no source routine posts the type (unknown, or not available yet)
//   TablesHeld     the run could not take its tables or empty its log (NoExclusiveAccess,
//                  CvtLogProblem): another station holds them
//   NothingToPost  the selected batches were empty
//   Halted         stopped on an error, by Abort in the exceptions window or by the Missing
//                  Accounts test, and rolled back
//   Undone         went through and was rolled back: Undo, a refused override, a commit that
//                  failed
//   Previewed      a preview, rolled back as every preview is
//   Completed      committed
//   NotSaved       the database server's session of the company was lost before the run was
//                  committed: the server kept nothing of it
//   SaveUnknown    the session was lost while the server committed the run: whether it was
//                  kept is not known, and the posting log tells

#include <cstdint>

namespace corlane::cormisc {

class PostingRun;

enum class PostingRunEnd : std::uint8_t {
    NotRun,
    Running,
    Refused,
    UnknownType,
    TablesHeld,
    NothingToPost,
    Halted,
    Undone,
    Previewed,
    Completed,
    NotSaved,
    SaveUnknown,
};

// How a run lost the database server's session of the company, if it did (RollbackCommit tells
// the user, and the run ends NotSaved or SaveUnknown).
enum class ServerLoss : std::uint8_t {
    None,
    BeforeCommit,    // the transaction went with the session: nothing was saved
    WhileCommitting, // the commit was sent and not answered: saved or not, nobody here knows
};

// The end of a run that RollbackCommit has ended, from what it leaves: the server's session
// lost (ServerLost of the posting module), POSTTYPE 99 after a commit, the run state it acted on (kept for nothing to post and a halted run; a run finished
// with errors reuses it to count override attempts), the end state "U" after an undone run, and
// the preview mode.
PostingRunEnd runEndAfterRollbackCommit(PostingRun& run);

} // namespace corlane::cormisc
