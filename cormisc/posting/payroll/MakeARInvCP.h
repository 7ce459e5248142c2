#pragma once
// AR commissions paid on a payroll check: every ARINVC row linked to the timesheet line in the
// PRTIMDET buffer is recorded as an ARINVCP payment of the check, moved into the commission's
// paid total and unlinked. Called once the line's PRDETAIL row is written.

#include <cstdint>

namespace corlane::cormisc::payroll {

class PayrollRun;

// Answers the run log's stop flag (0: go on).
std::uint8_t MakeARInvCP(PayrollRun& pay);

} // namespace corlane::cormisc::payroll
