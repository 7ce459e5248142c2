#pragma once
// Checks and repairs of accounts payable data in the support toolbox.

#include "cormisc/support/RepairDescriptor.h"

namespace corlane::cormisc {

// Button 4: tells each AP invoice whose payment rows do not add up to its payments total
// ("1042 $150.5 NOT JUSTIFIED!"); writes nothing.
const RepairDescriptor& missingPaymentRowsCheck();

} // namespace corlane::cormisc
