#pragma once
// What the job cost and beginning balance steps show: an account's current balance in its normal
// direction, the totals under the two lists, and the targets set to the current balances.

#include "cordata/tables/GLMASTER.h"
#include "runtime/Decimal.h"

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

// The account's running balance in CURRENTFISCALPERIOD, negated for a credit account (so that a
// credit balance shows positive); 0 without a balance row.
Decimal shownCurrentBalance(data::Session& session, const data::GLMASTER::Record& account);

struct StartupTotals {
    Decimal jobCosts;       // the entered cost to date of every budget line
    Decimal runningBalance; // targets of debit accounts less targets of credit accounts
    Decimal balanceChange;  // the same of target less current balance
};

// The totals over every budget line and every account but current earnings.
StartupTotals startupTotals(data::Session& session);

// Every account with a balance row in CURRENTFISCALPERIOD takes its current balance as its target,
// in one transaction; false, after telling the user, when GLMASTER is in use or a write fails
// (nothing is then changed).
bool SetTargetsToCurrentBalances(data::Session& session);

} // namespace corlane::cormisc
