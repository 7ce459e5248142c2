#pragma once
// The table of source routines: the posting routine of each posting type 1 to 17. The folders
// of the posting types register their routines when the program starts; the engine's dispatcher
// looks the type up and refuses a type that has no routine yet.

#include "cormisc/posting/engine/EndOfRunSteps.h"
#include "cormisc/posting/engine/PostingRun.h"

#include <cstdint>
#include <functional>
#include <map>

namespace corlane::cormisc {

// What the engine offers a source routine besides the run frame.
class RunControl {
public:
    virtual ~RunControl() = default;
    // The end of the run, to hand to RollbackCommit.
    virtual RunEndings& endings() = 0;
    // Whether the user asked to stop (a close or quit request). A routine checks it between two
    // batch rows and then ends the run as stopped (run state 4, HaltText) through RollbackCommit.
    virtual bool stopRequested() const = 0;
    // The user declined to stop when the routine asked: the request is forgotten, and only a new
    // close or quit request is seen by stopRequested.
    virtual void declineStopRequest() = 0;
};

// A source routine: posts the tagged batches of its type and ends every path through
// NoExclusiveAccess, CvtLogProblem or RollbackCommit.
using PostingSourceRoutine = std::function<void(PostingRun& run, RunControl& control)>;

class SourceRoutineTable {
public:
    // Registers the routine of `postType` (1 to 17). Another type, a type registered twice or an
    // empty routine is a wiring fault: it throws std::logic_error.
    void add(std::uint8_t postType, PostingSourceRoutine routine);
    // The routine of the type; null while none is registered.
    const PostingSourceRoutine* find(std::uint8_t postType) const;

private:
    std::map<std::uint8_t, PostingSourceRoutine> routines_;
};

} // namespace corlane::cormisc
