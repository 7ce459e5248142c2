#pragma once
// The thirty numbered buttons of the older support toolbox: each button's text, how the window
// carries it out, and whether the progress shows while its repair runs.

#include "cormisc/support/RepairDescriptor.h"

#include <functional>
#include <string>
#include <vector>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

enum class PriorVersionButtonKind {
    Repair,        // runs `repair(session)` through the repair runner
    Procedure,     // opens the procedure named `procedure` (button 14, EditSDI)
    ReceiptLinks,  // button 8: the check, then its list (ViewBadInvQ) or "No Bad Records Found"
    Inert,         // buttons 10 and 22 to 30
};

struct PriorVersionButton {
    int number = 0;
    std::string text; // "3.  Recalculate SUTA Year to Date"
    PriorVersionButtonKind kind = PriorVersionButtonKind::Inert;
    bool showsProgress = false; // "Close" hidden and the progress shown while it runs
    std::function<RepairDescriptor(data::Session&)> repair;
    std::string procedure;
};

// Buttons 1 to 30 in number order; the window lays them out in three columns of ten.
const std::vector<PriorVersionButton>& priorVersionButtons();

} // namespace corlane::cormisc
