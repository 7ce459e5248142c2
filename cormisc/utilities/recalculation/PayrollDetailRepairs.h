#pragma once
// Repairs of stored payroll checks that the payroll recalculation makes on request:
// - the detail amounts: a check whose pay lines do not add up to its gross pay has the
//   difference spread over its adjustable lines (type 3, from a fringe table) by their amounts,
//   in a transaction of its own committed before the rebuild;
// - the 2023 state withholding: an employee's 2023 checks whose state withholding differs from
//   the sum of their lines' have it spread over their taxed pay lines by their state wages.

#include <cstdint>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

struct PayrollPassContext;
struct RecalcPayrollOptions;

// false when the detail lines could not be taken (the user was told); nothing was changed then.
bool recalculateDetailAmounts(data::Session& session, const RecalcPayrollOptions& options);

void spreadStateWithholding2023(PayrollPassContext& context, std::int32_t employee);

} // namespace corlane::cormisc
