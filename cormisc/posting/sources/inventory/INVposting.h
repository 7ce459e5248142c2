#pragma once
// INVposting: the source routine of the inventory postings, pick tickets (posting type 11, the
// tickets of the tagged batches) and adjustments (13, every unposted adjustment ticket), on the
// course of a source routine (InventoryPostingCourse).

#include "cormisc/posting/engine/SourceRoutineTable.h"

namespace corlane::cormisc {

void INVposting(PostingRun& run, RunControl& control);

} // namespace corlane::cormisc
