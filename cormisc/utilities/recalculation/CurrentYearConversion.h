#pragma once
// The silent ("AutoRun") payroll recalculation starts the current year's state, locality and
// deduction rows of an employee from the figures the employee's current-year rows (PREMPS,
// PREMPL, PREMPD) hold: the row is cleared but for its keys and takes those figures as its user
// figures, group by group, by an explicit list of fields. A row whose current-year row is
// missing, or holds only zeros, is to go. Each answers whether the row is kept.

#include "cordata/tables/PRPRIORD.h"
#include "cordata/tables/PRPRIORL.h"
#include "cordata/tables/PRPRIORS.h"

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

bool convertStateRow(data::Session& session, data::PRPRIORS::Record& row, int currentYear);
bool convertLocalityRow(data::Session& session, data::PRPRIORL::Record& row, int currentYear);
bool convertDeductionRow(data::Session& session, data::PRPRIORD::Record& row, int currentYear);

} // namespace corlane::cormisc
