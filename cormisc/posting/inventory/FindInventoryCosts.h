#pragma once
// FindInventoryCosts: recomputes an item's average cost from its open purchase layers and
// writes the item back. Before the call INI:ItemID holds the item and the INMASTER buffer that
// item's row, read by the caller. The average is the cost of the layers' remaining quantities
// over those quantities, rounded to 0.0001; it is stored only when it comes to at least a cent
// (so an item without open layers keeps its cost). The INMASTER row is written in any case.
// Afterwards the INPURCH buffer holds whatever layer was read last.
//
// Answers the run's stop flag: 0 (a failed write is logged and the run goes on).

#include "cormisc/posting/engine/PostingRun.h"

namespace corlane::cormisc {

int FindInventoryCosts(PostingRun& run);

} // namespace corlane::cormisc
