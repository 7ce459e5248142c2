#pragma once
// What the capitalization tells at the end of a run: "All fields have been modified." only when
// every group (capitals mode) or process (mixed case) completed; otherwise what was cancelled or
// failed, each with its counts.

#include "runtime/MessagePort.h"

#include <cstdint>
#include <string>
#include <vector>

namespace corlane::cormisc {

struct CapitalizationTally {
    enum class Outcome { Completed, Cancelled, Failed, Refused };
    std::string name;        // the process ("CapitalizeVendors") or the group ("Vendor Records")
    Outcome outcome = Outcome::Completed;
    std::int64_t done = 0;   // records changed
    std::int64_t total = 0;  // records there were (0 when not known)
};

Message capitalizationEndMessage(const std::vector<CapitalizationTally>& tallies);

} // namespace corlane::cormisc
