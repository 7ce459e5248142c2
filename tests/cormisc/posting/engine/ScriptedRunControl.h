#pragma once
// The engine as a source routine sees it: the end-of-run steps, and a close request that comes
// when the routine checks for the `requestAtCheck`-th time (0: never).

#include "cormisc/posting/engine/SourceRoutineTable.h"

namespace corlane::cormisc::testing {

class ScriptedRunControl : public RunControl {
public:
    explicit ScriptedRunControl(RunEndings& endings) : endings_(endings) {}

    RunEndings& endings() override { return endings_; }
    bool stopRequested() const override
    {
        ++checks;
        if (checks == requestAtCheck)
            stop_ = true;
        return stop_;
    }
    void declineStopRequest() override
    {
        stop_ = false;
        ++declined;
    }

    int requestAtCheck = 0;
    mutable int checks = 0;
    int declined = 0;

private:
    RunEndings& endings_;
    mutable bool stop_ = false;
};

} // namespace corlane::cormisc::testing
