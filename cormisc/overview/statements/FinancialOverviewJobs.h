#pragma once
// The job figures of the financial overview: every active, open job adds its original and
// current contract, billed, received and retained amounts once, and each of its cost lines its
// cost to date (by cost type) and its projected cost from the job cost library. Then the change
// orders, the anticipated profit, the percent complete, the profit to date and its rate, and the
// two job graphs. JOBFIELD is given back as it was when the pass ends.

#include "cormisc/overview/statements/FinancialOverviewFigures.h"
#include "cormisc/overview/statements/OverUnderBillings.h"

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

// 0, or the data layer's error code of a read that failed.
int addActiveJobTotals(data::Session& session, const CostLineCalculation& calculate, FinancialOverviewModule& module);

} // namespace corlane::cormisc
