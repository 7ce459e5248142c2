#pragma once
// What the start-up wizard keeps for the whole run of the program, beside the window: the ten
// materials boxes of its second step (shown as they were left when it opens again), whether its
// window is open (the budget form shows its to-date entries only then), and, while it is open,
// the window's job amounts queue, which the jobs form fills.

#include "cormisc/wizard/StartupPostings.h"

#include <array>

namespace corlane::cormisc {

struct StartupWizardState {
    static constexpr int MaterialCount = 10;
    std::array<bool, MaterialCount> materials{};
    bool windowOpen = false;               // StartupWizardOpen
    JobAmountQueue* jobAmounts = nullptr;  // the open window's queue; null while it is closed
};

} // namespace corlane::cormisc
