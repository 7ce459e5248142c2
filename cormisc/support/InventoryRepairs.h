#pragma once
// Repairs of inventory data in the support toolbox: item ids upper-cased (buttons 15 and 24),
// purchase rows' links to AR batch lines that are missing or wrong cleared (button 21).

#include "cormisc/support/RepairDescriptor.h"

namespace corlane::cormisc {

// Button 15: the item ids of ticket lines, stock rows and purchase layers in upper case. A stock
// row whose upper-case id would give the same item, location and bin as another row is left as
// it is and named in the completion message.
RepairDescriptor inventoryItemIdsUpperCaseRepair();

// Button 24: the item ids of ledger lines and ticket lines in upper case; no completion message.
const RepairDescriptor& itemIdsUpperCaseRepair();

// Button 21: a serial unit reconciled (quantity 1) to an AR batch line that is missing, is no item
// line or holds another item loses the link.
const RepairDescriptor& purchaseBatchLinkRepair();

} // namespace corlane::cormisc
