#pragma once
// Repairs of job-cost data in the support toolbox.

#include "cormisc/support/RepairDescriptor.h"

namespace corlane::cormisc {

// Button 17: a change-order header takes the job id of its lines where it holds another.
const RepairDescriptor& recoverChangeOrdersRepair();

// Button 9: each job, cost code, cost type and group code that a ledger line of an open job
// carries without its job-cost line gets one, with no budget; the count of lines added ends it.
const RepairDescriptor& recoverJobBudgetsRepair();

} // namespace corlane::cormisc
