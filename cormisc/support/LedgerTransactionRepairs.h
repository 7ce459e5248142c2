#pragma once
// Repairs of the posted ledger lines in the support toolbox.

#include "cormisc/support/RepairDescriptor.h"

namespace corlane::cormisc {

// Button 20: clears a ledger line's link to a payroll transaction, AP invoice or AR invoice
// that does not exist.
const RepairDescriptor& clearLedgerLinksRepair();

} // namespace corlane::cormisc
