#pragma once
// Repairs of ledger postings in the support toolbox: overtime and premium-time lines of detailed
// timesheet postings, lines written wrongly by job closing, and the accounts' beginning balances.

#include "cormisc/support/RepairDescriptor.h"

namespace corlane::cormisc {

// Button 34: every account's beginning balance becomes zero.
const RepairDescriptor& zeroBeginningBalancesRepair();

// Button 40: a labour line "Timesheet: OT" without overtime hours takes its quantity and amount
// as overtime; "Timesheet: PT" without premium hours as premium time.
const RepairDescriptor& overtimeTransactionsRepair();

// Button 43: job-closing lines after the first of their journal that carry the cost code
// "0000000000" lose their job and cost code; the journals repaired are counted once each.
RepairDescriptor jobClosingPostingsRepair();

// Button 45: the hours of job-cost payroll lines put in the place the daily report reads them.
const RepairDescriptor& dailyReportOvertimeRepair();

} // namespace corlane::cormisc
