/*
 * Drives batch work one step() at a time until it completes, stops or is cancelled, and works out
 * its percentage.
 */
#include "framework/core/ProcessClass.h"

#include <algorithm>

namespace corlane::fw {

int ProcessClass::percent() const
{
    const std::int64_t all = total();
    if (all <= 0)
        return 0;
    // Clamped so that a count past the total still gives 100; 1 of 3 gives 33, rounded down.
    const std::int64_t part = std::clamp<std::int64_t>(done(), 0, all);
    return static_cast<int>(part * 100 / all);
}

ProcessOutcome ProcessClass::run(ProcessObserver* observer)
{
    for (;;) {
        if (cancelRequested_) {
            // Cleared before the question, so a declined request is not asked about again on the
            // next pass.
            cancelRequested_ = false;
            if (confirmCancel())
                return ProcessOutcome::Cancelled;
        }
        const StepResult result = step();
        // Told before the result is examined, so the observer also sees the last step.
        if (observer != nullptr)
            observer->rowDone(*this);
        if (result == StepResult::Done)
            return ProcessOutcome::Completed;
        if (result == StepResult::Stopped)
            return ProcessOutcome::Stopped;
    }
}

} // namespace corlane::fw
