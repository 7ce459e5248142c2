#pragma once
// The trial balance tab of the accounting overview: the debits and credits of an account's
// lines in a period, and the totals under the list.

#include "runtime/Decimal.h"

#include <cstdint>
#include <string>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

struct AccountActivity {
    Decimal debits;
    Decimal credits;
};

// The account's lines of the period: credits ('C') and every other line as debits.
AccountActivity accountActivity(data::Session& session, const std::string& account, int period);

struct TrialBalanceTotals {
    std::int64_t rows = 0;
    Decimal debitTotal;     // the positive period balances
    Decimal creditTotal;    // the negative ones
    Decimal endingTotal;    // the running balances
    Decimal beginningTotal; // ending less debits less credits
    bool debitCreditRed = false;
    bool beginningRed = false;
    bool endingRed = false;
};

// The totals of a period's balance rows, summed exactly. Answers 0 or the read's error code
// (the totals are then left as they were).
int trialBalanceTotals(data::Session& session, int period, TrialBalanceTotals& totals);

// "0 Records", "1 Record", "12 Records".
std::string recordCountText(std::int64_t rows);

} // namespace corlane::cormisc
