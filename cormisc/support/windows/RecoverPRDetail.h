#pragma once
// The payroll detail recovery's windows (PayrollDetailRecovery.h), sharing the held rows:
//
//   RecoverPRDetail   "Caption": the data folder of another copy of the company, or blank for a
//                     backup of this one picked in SelectBackupGeneration; "&Go" holds that
//                     copy's PRDETAIL rows, asks whether the rows this company lacks are to be
//                     inserted, inserts them in one transaction and says how many
//   RecoverPRDetail2  "Caption": DECIMALVARIABLE 1 holds the open company's rows, 2 inserts the
//                     held rows it lacks; done as the window opens, which stays until closed
//
// Both need the restore right.

namespace corlane::fw {
class ProcedureRegistry;
}

namespace corlane::cormisc {

inline constexpr const char* RecoverPRDetailName = "RecoverPRDetail";
inline constexpr const char* RecoverPRDetail2Name = "RecoverPRDetail2";

void registerPayrollDetailRecovery(fw::ProcedureRegistry& registry);

} // namespace corlane::cormisc
