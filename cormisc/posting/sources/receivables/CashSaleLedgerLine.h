#pragma once
// The general-ledger lines of a cash-sale run. Every line is built afresh on the GLTRANS buffer
// that PrimeGLTrans prepared: the next record id and line number, the run's journal under "C/S",
// its period and label, the posting date as transaction date, today and now, the user, posted,
// cleared status and subsidiary "N"; every field the line does not name is blank or zero. Its
// amount is never negative: the side comes from the sign of the signed amount by the line's rule.
//
// A line whose account is to be checked goes through ValidateAccount under its name text first
// (a rejected account is logged and the Missing Accounts account used). The line counts in the
// run's balance and in GLBAL only once it is in the ledger; a line that could not be added is
// logged as "GLTrans Write Error" + the code + its tag.

#include "cormisc/posting/engine/PostingRun.h"

#include "runtime/Decimal.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace corlane::cormisc {

// When a line is a debit, by the sign of its signed amount.
enum class CashSaleSide {
    DebitWhenNegative,    // income, transfers, discounts, tax, gift-card liability
    DebitUnlessNegative,  // tenders
    DebitUnlessPositive,  // inventory relief: a restock when the cost is zero or negative
    DebitWhenPositive,    // cost of goods sold, cash drawer
};

struct CashSaleLine {
    std::string account;
    bool checkAccount = true;  // false: an account checked when the run took it
    std::string nameText;      // what the account is, named in ValidateAccount's messages
    Decimal amount;            // signed
    CashSaleSide side = CashSaleSide::DebitWhenNegative;
    std::string description;   // cut to 60
    std::string tag;           // ", CashSales28"
    std::int32_t customerId = 0;
    std::string itemId;
    Decimal quantity;
};

// The side of a signed amount by the rule: true for a debit.
bool cashSaleDebit(const Decimal& amount, CashSaleSide side);

// Writes the line; answers 0 or the code of the failed insert (already logged).
int writeCashSaleLine(PostingRun& run, const CashSaleLine& request);

} // namespace corlane::cormisc
