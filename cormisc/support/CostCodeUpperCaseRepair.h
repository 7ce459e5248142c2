#pragma once
// Button 14 of the support toolbox: cost codes that are not upper case are upper-cased in the
// seventeen tables that store them; the job-cost recalculation follows.

#include "cormisc/support/RepairDescriptor.h"

namespace corlane::cormisc {

// Job lines of the ledger and job-cost lines whose cost code or group code is not upper case
// have both upper-cased and their combined and full codes rebuilt; a job-cost line whose new
// full code is already taken is shown and kept. No completion message of its own.
const RepairDescriptor& costCodesUpperCaseRepair();

} // namespace corlane::cormisc
