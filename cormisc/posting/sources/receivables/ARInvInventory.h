#pragma once
// ARInvInventory: takes one sold line out of stock, for a line of an AR invoice (a trade line,
// or a T&M line that relieves inventory), of a void's reversing copy (negative quantities) or
// of a cash sale.
//
// Before the call the INMASTER buffer holds the line's item. For an AR line the ARINV and
// ARDETAIL buffers hold the invoice and the line (the routine copies the line into the current
// ItemQ record); for a cash sale (POSTTYPE 17) the caller fills the current ItemQ record and the
// cash sale id and reference.
//
// The relief records the line on the run's inventory ticket, lowers the item's quantities,
// consumes its purchase layers in the order of the costing method (or marks the sold serial
// units), and computes the line's cost:
//   - a T&M line charges the cost to the job's cost code with its ledger line, and the cost
//     waits in AccountValues for the inventory credit of the closing lines;
//   - a trade line writes the sale's income line and hands the cost of goods sold to COGSque or
//     COGS total; lineAmount then holds the cost, which the caller credits to ARD:GLAccount.
//
// Afterwards ItemQ's Cost and SerialID and ARD:UnitCost carry the results. Answers the run's
// stop flag (0: failures are logged and the relief goes on).

#include "cormisc/posting/engine/PostingRun.h"
#include "cormisc/posting/sources/receivables/ReceivablesWork.h"

namespace corlane::cormisc {

int ARInvInventory(PostingRun& run, ReceivablesWork& work);

// An invoice posting holds the items and stock rows its lines change, and writes each once when
// its lines end (ReceivablesWork::heldItems, heldStock). Puts the held row of the item that the
// INMASTER buffer names into the buffer, as its current row; false when none is held.
bool takeHeldReliefItem(PostingRun& run, ReceivablesWork& work);
// Writes the held layers, items and stock rows and holds none; a refused write is logged as the
// last line that changed the row would have logged it.
void writeHeldReliefRows(PostingRun& run, ReceivablesWork& work);

} // namespace corlane::cormisc
