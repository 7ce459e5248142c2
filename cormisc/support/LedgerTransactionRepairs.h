#pragma once
// Repairs of the posted ledger lines in the support toolbox.

#include "cormisc/support/RepairDescriptor.h"

namespace corlane::cormisc {

// Button 20: clears a ledger line's link to a payroll transaction, AP invoice or AR invoice
// that does not exist.
const RepairDescriptor& clearLedgerLinksRepair();

// Button 3: each posted ledger line takes the label of its fiscal period (or of the nearest lower
// period when its own is missing) from the period setup.
const RepairDescriptor& periodLabelsRepair();

} // namespace corlane::cormisc
