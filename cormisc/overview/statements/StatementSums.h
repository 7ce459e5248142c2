#pragma once
// The figures of a built statement's rows. Account rows take their balances (the
// current-earnings account the statement's profit to date and 0 for the month); every line with
// members is summed over its own rows of its own sheet, in the order its members need, so that a
// totaling line counts a member placed below it. A cycle of lines that refer to each other is
// reported, and the member that closes it counts 0.

#include "cormisc/overview/statements/StatementRows.h"
#include "cormisc/overview/statements/StatementSources.h"

namespace corlane::cormisc {

void computeStatementSums(const StatementSources& sources, FinancialStatement& statement);

} // namespace corlane::cormisc
