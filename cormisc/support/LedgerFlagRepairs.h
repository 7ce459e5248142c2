#pragma once
// Repairs of payroll, receivables, purchase-order and ledger-flag data in the support toolbox.

#include "cormisc/support/RepairDescriptor.h"

namespace corlane::cormisc {

// Button 11: fills a blank cleared status with "N" and a blank journal id with "G/J" in the
// posted ledger lines, then in those of the batches; a filled field is never changed.
const RepairDescriptor& resetLedgerFlagsRepair();

// Button 12: clears the open-order vendor and number of fully reconciled purchase orders, so that
// they leave the open-order key; other orders are not read.
const RepairDescriptor& resetOrderReconciliationRepair();

} // namespace corlane::cormisc
