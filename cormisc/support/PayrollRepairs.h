#pragma once
// Repairs of payroll data in the support toolbox.

#include "cormisc/support/RepairDescriptor.h"

namespace corlane::cormisc {

// Button 1: every employee's delta year-to-date SUTA amount becomes zero.
const RepairDescriptor& clearDeltaSutaRepair();

} // namespace corlane::cormisc
