#pragma once
// The reset of an employee's state, locality, deduction and fringe rows before the payroll
// recalculation rebuilds them, and the user figures filled at the end. A row of the years in
// range keeps only its overrides (computed figures and single figures at 0); a row without one
// goes, and so does every row when the user's figures are overwritten. Called silently
// ("AutoRun"), the current year's state, locality and deduction rows take the employee's
// current-year figures as their user figures instead, or go when those are all 0; the fringe
// rows go; the rows of other years are not touched.

#include <cstdint>

namespace corlane::cormisc {

struct PayrollPassContext;

void resetSecondaryPriors(PayrollPassContext& context, std::int32_t employee);

// Every secondary row of the employee, whatever the years chosen: a user figure left at 0 takes
// its computed figure.
void fillSecondaryUserFigures(PayrollPassContext& context, std::int32_t employee);

} // namespace corlane::cormisc
