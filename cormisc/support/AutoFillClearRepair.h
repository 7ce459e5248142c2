#pragma once
// Button 33 of the support toolbox: the stored auto-fill values of every station removed.

#include "cormisc/support/RepairDescriptor.h"

namespace corlane::cormisc {

// Every row of the auto-fill history is deleted in one transaction: "The values have been
// removed."; a row that cannot be deleted is shown and kept.
const RepairDescriptor& clearAutoFillRepair();

} // namespace corlane::cormisc
