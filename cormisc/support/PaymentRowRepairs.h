#pragma once
// Repairs of AP payment rows in the support toolbox: missing rows of paid invoices created, and
// posted rows without a paid fiscal period given one.

#include "cormisc/support/RepairDescriptor.h"

namespace corlane::cormisc {

// Button 13: an invoice whose payments or retention billed are not covered by its payment rows
// (retention billed on later invoices counting toward its retention) gets one posted payment row
// for the difference, in the regular period of its paid date; the rows are made all together or,
// when one cannot be written, none is. Refused while an invoice is selected for payment. A descriptor per run: it keeps the retention billed of that run.
RepairDescriptor createPaymentRowsRepair();

// Button 41: a posted payment row without a paid fiscal period gets its paid date (from the
// invoice where it has none) and the period holding it; a row without date whose invoice is gone
// is deleted.
const RepairDescriptor& supplyPaidPeriodsRepair();

} // namespace corlane::cormisc
