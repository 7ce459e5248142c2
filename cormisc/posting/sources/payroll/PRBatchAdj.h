#pragma once
// PRBatchAdj: the tagged payroll batches after the employee loop, the last tagged first. An
// ordinary batch loses the timesheets the run posted, each with its hand-check details and
// lines; a repeating batch keeps them, without their commission lines and with the period flag
// cleared. A timesheet the run did not post (a void request the void pass refused, or a
// timesheet without lines) stays in its batch with a warning in the run log. A batch whose tag
// or row cannot be read is kept as it is, with an error line. The walk of a batch stops at the
// first header of another batch, so batch 12 leaves batch 120 alone. Then the timesheets the
// voids re-created (AssignBatchQue) move from batch "0" into their batches, header and lines; one
// meant for batch 0 stays there with an error line. Answers 0.

#include "cormisc/posting/sources/payroll/PayrollPostingWork.h"

#include <cstdint>

namespace corlane::cormisc::payroll {

class PayrollRun;

std::uint8_t PRBatchAdj(PayrollRun& payroll, const PayrollPostingWork& work);

} // namespace corlane::cormisc::payroll
