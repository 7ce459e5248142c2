#pragma once
// The distribution of one timesheet line over the check in pass 2 of the payroll computation:
// the line's share of every check-level figure, its federal unemployment and employer social
// security and Medicare, the employee's state, locality and prior-year rows, the line's cost in
// job cost, equipment or the ledger, its journal lines, its PRDETAIL row, the commissions it
// pays, its accruals and its figures added to the check (the PRTRANS buffer).
//
// The line is in the PRTIMDET buffer, its timesheet in PRTIMHD and the check in PRTRANS; the
// line's gross, pay kinds, exemptions and own employer costs were set by the timesheet
// computation. Failures are lines of the run log; the line goes on.

#include <cstdint>

namespace corlane::cormisc::payroll {

class PayrollRun;

// Answers the stop flag of the routines it calls (0: go on).
std::uint8_t PRdetail2(PayrollRun& pay);

} // namespace corlane::cormisc::payroll
