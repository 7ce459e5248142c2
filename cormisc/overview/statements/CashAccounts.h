#pragma once
// The cash accounts (type 'C') and the credit-card accounts (type 'V') with their balance in
// one fiscal period: a cash account's running balance as stored; a card's owed amount (the
// running balance turned), its remaining credit (limit less owed, 0 without a limit) and whether
// it has passed its warning limit (a warning of 0 never). Inactive accounts are listed only when
// asked for and show in green. A missing balance row reads 0.00.

#include "runtime/Decimal.h"

#include <cstdint>
#include <string>
#include <vector>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

struct CashAccountRow {
    std::string account;
    std::string description;
    std::string type;
    std::uint8_t active = 1;
    std::int32_t recordId = 0;
    Decimal currentBalance;
    Decimal creditLimit;
    Decimal remainingCredit;
    Decimal warningLimit;
    bool overWarning = false; // red
    bool inactive() const { return active == 0; } // green
};

struct CashAccountList {
    std::vector<CashAccountRow> rows;
    Decimal total; // of the listed current balances
};

// The last fiscal period of the calendar, 0 when it has none.
int lastFiscalPeriod(data::Session& session, int& period);

// The accounts of `type` ("C" or "V") in account-number order with their balance of `period`.
// 0, or the error code of the read that failed (the list is then left as it was).
int listCashAccounts(data::Session& session, const std::string& type, bool showInactive, int period,
                     CashAccountList& list);

} // namespace corlane::cormisc
