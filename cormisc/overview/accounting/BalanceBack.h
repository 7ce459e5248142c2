#pragma once
// The balance-back totals of the accounting overview: every figure of its receivable, payable
// and job tabs, computed from the window's selections in one run.

#include "runtime/Decimal.h"

#include <functional>
#include <string>
#include <string_view>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

struct AccountingOverviewModule;
struct BalanceBackSelection;

// The number of stages of a run; the progress callback hears each one end.
inline constexpr int BalanceBackStages = 21;

// Recomputes the figures, descriptions, expanded account lists, visibilities and colours of
// module.figures from module.selection (in mode 0 fpFrom is set to 0 first). Answers 0, or the
// error code of a read that failed (the figures then stand as far as they got).
int CalculateBalanceBack(data::Session& session, AccountingOverviewModule& module,
                         const std::function<void(int stagesDone)>& progress = {});

struct ControlBalance {
    Decimal balance;  // kept to the 15 digits of the figures
    std::string text; // "(" + account + ") " + description
};

// The general-ledger balance of a control account: for FPTo in job mode, for the as-of period
// otherwise. With the department switch on (and departments in use) every department variant of
// the account is summed.
ControlBalance GetControlAccountBalance(data::Session& session, const BalanceBackSelection& selection,
                                        std::string_view account, bool jobMode, bool departmentSwitch);

// Empties and fills module.receiptVoids from the receipts. Answers 0 or the read's error code.
int LoadReceiptVoids(data::Session& session, AccountingOverviewModule& module);

} // namespace corlane::cormisc
