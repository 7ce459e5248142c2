#pragma once
// INVdetail: posts one inventory ticket line, the ticket in the INTICKET buffer and the line in
// the INTKDET buffer. An issue takes stock out of its location and bin, costs it from the item's
// purchase layers by the company's costing method and charges a job cost line, an equipment
// cost category or a ledger account; an "Add" line brings stock in at its value; a "Location"
// line moves stock between two places. Every issue and Add writes one ledger line and adds its
// cost to the run's inventory summary (or to its assembly's total on an assembly ticket).
// Failures go into the run log; the answer is the run's stop flag (0 = go on).

#include "cormisc/posting/engine/PostingRun.h"
#include "cormisc/posting/sources/inventory/InventoryWork.h"

namespace corlane::cormisc {

int INVdetail(PostingRun& run, InventoryWork& work);

} // namespace corlane::cormisc
