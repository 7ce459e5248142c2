#pragma once
// Repairs of AP invoices' payment totals in the support toolbox.

#include "cormisc/support/RepairDescriptor.h"

namespace corlane::cormisc {

// Button 10: a voided invoice with retention whose retention is fully billed and whose payments
// equal its amount gets payments of its amount less the retention billed. The count told is of
// void pairs (the invoices fixed, halved).
const RepairDescriptor& voidedRetentionPaymentsRepair();

// Button 39: each invoice's payments and discount taken become the sums of its payment rows (a
// row with a negative amount and a positive discount has its discount negated first), its pay
// status set by the paid rule. Refused while an invoice is selected for payment.
const RepairDescriptor& paymentTotalsRepair();

} // namespace corlane::cormisc
