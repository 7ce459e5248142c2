#pragma once
// Button 23 of the support toolbox: AR invoices' reconciled amounts and pay status set from their
// receipt links, and discount-only links of receipts whose discount they double removed.

#include "cormisc/support/RepairDescriptor.h"

namespace corlane::cormisc {

// Every invoice whose reconciled amount, discount or retention differs from the sums of its
// receipt links takes the sums, its status "O" or "P" following; each receipt whose link
// discounts, less those of links that carry only a discount, equal its own discount loses those
// discount-only links. "Process Complete, N records modified." A descriptor per run.
RepairDescriptor receiptReconciliationRepair();

} // namespace corlane::cormisc
