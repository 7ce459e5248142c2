#pragma once
// The check-run log (CHECKLOG, in the journal store) at the end of an AP or payroll check run.
// A run whose checks were printed but not posted leaves a row with its warning flag set and tells
// the user that every check of the run must be destroyed; the next committed run of the same
// type clears the flags. The payroll check posting keeps its own row in the CHECKLOG buffer while
// it runs: committed, the row goes; not committed, it stays.

#include "cormisc/posting/engine/PostingRun.h"

#include <cstdint>

namespace corlane::cormisc {

// Does nothing for a run that was no AP check run (6) or payroll check run (7).
void KeepCheckRunLog(PostingRun& run, std::uint8_t runPostingType, bool committed);

} // namespace corlane::cormisc
