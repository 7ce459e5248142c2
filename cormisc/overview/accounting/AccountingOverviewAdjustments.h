#pragma once
// The adjust buttons of the accounting overview: which account, source, side and period each
// hands the adjusting entry, and the checks that come first (the user's two rights and a
// difference to adjust).

#include "runtime/Decimal.h"

#include <string>

namespace corlane::data {
class Session;
}
namespace corlane::fw {
class ProcedureRegistry;
class WindowEnvironment;
} // namespace corlane::fw

namespace corlane::cormisc {

struct AccountingOverviewModule;
struct BalanceBackLine;

enum class AdjustButton { ARTrade, ARRet, APTrade, APSub, APRet, Income, Labor, Material, Subcontract, Equipment, General, Burden };

struct AdjustButtonRequest {
    char side = 'D';
    std::string account;
    std::string source; // "ARTrade", "APSub", "Labor" ...
    Decimal amount;     // the size of the difference
    int period = 0;
};

// The request of a button, by its table: the side the button takes when the ledger total is the
// greater, the other side otherwise; the as-of period for tab one, FPTo for the job lines.
AdjustButtonRequest adjustmentFor(data::Session& session, const AccountingOverviewModule& module, AdjustButton button);

// Tells what stops an adjustment and answers false: rights (the receivable and payable trade and
// subcontract buttons test them first), then the difference. True: the entry may be made.
bool adjustmentAllowed(data::Session& session, AdjustButton button, const Decimal& difference);

// The difference check alone: "No Adjustment Necessary" and false for a zero difference.
bool adjustmentNeeded(data::Session& session, const Decimal& difference);

// The receivable and payable trade and subcontract buttons adjust one of several accounts when
// their expanded list holds two or more: the user picks the row in SelectAdjustingEntryAccount.
// False when the pick was cancelled (POSTTYPE not 1) or there is no such list; otherwise the
// request for the picked row.
bool pickAdjustmentAccount(data::Session& session, const fw::ProcedureRegistry& registry,
                           fw::WindowEnvironment& environment, AccountingOverviewModule& module, AdjustButton button,
                           AdjustButtonRequest& request);

// Whether the button adjusts one account of an expanded list of two or more.
bool adjustsAChosenAccount(const AccountingOverviewModule& module, AdjustButton button);

// Calls OVCreateAdjustment with the request's five arguments, in the types it declares. False
// when no such procedure is registered.
bool createAdjustment(data::Session& session, const fw::ProcedureRegistry& registry, fw::WindowEnvironment& environment,
                      const AdjustButtonRequest& request);

} // namespace corlane::cormisc
