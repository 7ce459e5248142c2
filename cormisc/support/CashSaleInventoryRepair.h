#pragma once
// Button 49 of the support toolbox: inventory ticket lines that a cash-register sale produced
// but that are marked as coming from an AR invoice become cash-sale lines with the sale's
// customer and receipt number.

#include "cormisc/support/RepairDescriptor.h"

#include <string>

namespace corlane::cormisc {

// The sale is found through the ledger line written with the ticket line: by its journal number,
// else by its date, item and quantity. A ledger line matching two lines of its sale leaves the
// customer and receipt blank. Tickets holding both kinds of line are then made all cash-sale.
// "The program has found and fixed N|Cash register sale records." A descriptor per run.
RepairDescriptor cashSaleInventoryRepair();

// The item id a cash-sale ledger line's description ("Relieve: ITEM description") names.
std::string cashSaleLedgerItem(const std::string& description);

} // namespace corlane::cormisc
