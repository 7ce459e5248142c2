#pragma once
// The over and under billings of the open jobs: per job, the share of the projected cost spent
// so far earns the same share of the projected profit; earned revenue above what was billed is
// an under billing (an asset), billed at or above it an over billing (a liability). The user's
// estimate of the total cost, when there is one, replaces the projection from the cost lines.
// JOBFIELD is given back as it was, so no window later takes the pass's "OpenFiles" for a job.

#include "runtime/Decimal.h"

#include <array>
#include <functional>
#include <string_view>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

// The job cost library's figures of one cost line by its key: element 2 the projected cost,
// element 3 the cost to date (at [1] and [2]); false when it has none.
using CostLineCalculation = std::function<bool(std::string_view costLineKey, std::array<double, 15>& result)>;

struct OverUnderFigures {
    Decimal underBillings;
    Decimal overBillings;
    Decimal difference() const { return underBillings - overBillings; }
};

struct JobBillingFigures {
    Decimal contract;
    Decimal projectedCost;
    Decimal costToDate;
    Decimal billed;
};

// Adds one open job's under or over billing.
void addJobBilling(const JobBillingFigures& job, OverUnderFigures& figures);

// Every open job of JCHEADER, with its cost lines through `calculate`; `progress` (may be empty)
// hears each job read, closed ones included, with the count of jobs. 0, or the data layer's
// error code of a read that failed.
int ComputeOverUnderBillings(data::Session& session, const CostLineCalculation& calculate, OverUnderFigures& figures,
                             const std::function<void(long long done, long long total)>& progress = {});

// The net profit including the billings: the statement's profit (ledger-signed, a profit is
// negative) turned, plus the difference.
Decimal netProfitWithBillings(const Decimal& statementProfit, const Decimal& difference);

} // namespace corlane::cormisc
