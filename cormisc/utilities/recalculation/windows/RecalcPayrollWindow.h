#pragma once
// RecalcPayroll (exported RECALCPAYROLL): the window "Recalculate Year to Date Figures" on the
// utility frame: the years and employees to recalculate, "Overwrite User-Supplied Totals" and
// the quarter rule, the repairs of the detail amounts and of the 2023 state withholding; the
// employee ids look up through the payroll library's picker (the buttons, F2, an unknown id). "&Proceed" asks first, runs the recalculation, refreshes the payroll
// library's federal tax tables, says "Process Complete" and closes; a first year after the last
// stops it with the focus on the last year. Under "AutoRun" the window shows only its options and progress,
// presses "&Proceed" itself for every year and employee by check date, and says nothing.

namespace corlane::data {
class Session;
}

namespace corlane::fw {
class ProcedureRegistry;
class WindowEnvironment;
} // namespace corlane::fw

namespace corlane::cormisc {

// `registry` reaches the payroll library's employee picker (BROWSEPREMP) for the lookups.
int RecalcPayroll(data::Session& session, fw::WindowEnvironment& environment, const fw::ProcedureRegistry& registry);

} // namespace corlane::cormisc
