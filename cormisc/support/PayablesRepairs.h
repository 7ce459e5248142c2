#pragma once
// Checks and repairs of accounts payable data in the support toolbox.

#include "cormisc/support/RepairDescriptor.h"

namespace corlane::cormisc {

// Button 4: tells each AP invoice whose payment rows do not add up to its payments total
// ("1042 $150.5 NOT JUSTIFIED!"); writes nothing.
const RepairDescriptor& missingPaymentRowsCheck();

// Button 28: every vendor's remit-to fields are cleared, but for a remit-to zip that holds the
// id of one of the vendor's own ship-to rows. Tells and does nothing without vendors.
const RepairDescriptor& vendorRemitToRepair();

// Button 30: a type "T" invoice whose distribution lines fall short of its approved amount gets
// one line on the company's missing-accounts account for the difference.
const RepairDescriptor& missingDistributionLinesRepair();

} // namespace corlane::cormisc
