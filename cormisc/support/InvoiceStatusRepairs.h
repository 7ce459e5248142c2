#pragma once
// Repairs of AP invoices' pay status in the support toolbox: paid invoices without a check
// reopened, settled invoices left open marked paid, and the payment rows of voided subcontract
// invoices changed so that they leave the as-of aging.

#include "cormisc/support/RepairDescriptor.h"

namespace corlane::cormisc {

// Button 19: an invoice marked paid without check number and paid date becomes open with no
// payments and loses its payment rows and its lines' payment rows, unless another invoice of the
// same number paid in the same payment journal reverses it. Refused while an invoice is selected
// for payment.
const RepairDescriptor& reopenUncheckedPaidInvoicesRepair();

// Button 18: an open invoice whose retention, balance and pending amounts are all settled is
// marked paid.
const RepairDescriptor& settledInvoicesPaidRepair();

// Button 25: a paid subcontract invoice whose void payment row pays its whole amount and
// retention, reversed by an invoice of the same vendor and number, has the retention taken out
// of the amount of every void row of both invoices.
const RepairDescriptor& voidedSubcontractAgingRepair();

} // namespace corlane::cormisc
