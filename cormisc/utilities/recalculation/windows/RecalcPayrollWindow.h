#pragma once
// RecalcPayroll (exported RECALCPAYROLL): the window "Recalculate Year to Date Figures" on the
// utility frame: the years and employees to recalculate, "Overwrite User-Supplied Totals" and
// the quarter rule. "&Proceed" asks first, runs the recalculation, refreshes the payroll
// library's federal tax tables, says "Process Complete" and closes; a first year after the last
// stops it with the focus on the last year. Under "AutoRun" the window shows only its progress,
// presses "&Proceed" itself for every year and employee by check date, and says nothing.

namespace corlane::data {
class Session;
}

namespace corlane::fw {
class WindowEnvironment;
}

namespace corlane::cormisc {

int RecalcPayroll(data::Session& session, fw::WindowEnvironment& environment);

} // namespace corlane::cormisc
