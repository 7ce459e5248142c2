/*
 * Ends the run through its state: an empty refusal leaves HaltText untouched, any other is stored
 * there with "|" appended.
 */
#include "cormisc/posting/sources/receivables/VoidRefusal.h"

#include "cormisc/posting/engine/PostingRun.h"

namespace corlane::cormisc {

void haltForRefusal(PostingRun& run, const std::string& refusal)
{
    if (refusal.empty()) {
        run.runState = RunState::NothingToPost;
        return;
    }
    run.runState = RunState::Stopped;
    run.HaltText = refusal + "|";
}

} // namespace corlane::cormisc
