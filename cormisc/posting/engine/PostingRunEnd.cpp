/*
 * Turns what RollbackCommit leaves in the run into one PostingRunEnd; the first test that matches
 * decides, so their order matters.
 */
#include "cormisc/posting/engine/PostingRunEnd.h"

#include "cormisc/posting/engine/PostingRun.h"

namespace corlane::cormisc {

PostingRunEnd runEndAfterRollbackCommit(PostingRun& run)
{
    // Tested first because a run lost before its commit may also carry the end state Undone, which
    // would hide the loss.
    switch (run.module.ServerLost) {
    case ServerLoss::BeforeCommit:
        return PostingRunEnd::NotSaved;
    case ServerLoss::WhileCommitting:
        return PostingRunEnd::SaveUnknown;
    case ServerLoss::None:
        break;
    }
    if (run.globals().POSTTYPE == PostType::Committed)
        return PostingRunEnd::Completed;
    switch (run.runState) {
    case RunState::NothingToPost:
        return PostingRunEnd::NothingToPost;
    case RunState::Stopped:
    case RunState::Terminated:
        return PostingRunEnd::Halted;
    default:
        break;
    }
    // A halted run keeps its earlier end state, so the run state is tested before this.
    if (run.module.EndStateByte == EndState::Undone)
        return PostingRunEnd::Undone;
    if (run.module.PreviewMode != 0 && run.runState == RunState::WentThrough)
        return PostingRunEnd::Previewed;
    // Any other state RollbackCommit ends as halted.
    return PostingRunEnd::Halted;
}

} // namespace corlane::cormisc
