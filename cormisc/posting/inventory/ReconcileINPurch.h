#pragma once
// ReconcileINPurch: books the quantity that a stock row gave out while no purchase layer covered
// it (INI:UnreconciledQuantity) against the item's open layers, in the order of the company's
// costing method (SYS:InventoryType). Before the call the INITEM buffer holds the stock row,
// read by the caller, and the SYSTEMS buffer the company row.
//
// Each open layer takes what it has left, until the pending quantity is used up; a layer
// consumed beyond its quantity is set back to its quantity and its excess goes back to the
// pending quantity. A negative pending quantity (stock returned while no layer was open) lowers
// the reconciled quantities of the open layers, none below 0. Only the layers it reconciles are
// written, with their returned quantity cleared; later layers keep what a void returned into
// them. What no layer could take stays on the stock row, which is written back in every case
// (also under an unknown method, which reconciles nothing). Afterwards the INPURCH buffer is
// cleared.
//
// Answers the run's stop flag: 0 (failed writes are logged and the walk goes on).

#include "cormisc/posting/engine/PostingRun.h"

namespace corlane::cormisc {

int ReconcileINPurch(PostingRun& run);

} // namespace corlane::cormisc
