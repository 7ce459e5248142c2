#pragma once
// The two-line general journal entry that corrects a control account against its subsidiary
// ledger: the control account on one side, an offset account on the other, for the amount of the
// difference, written unposted into a general-journal batch (GLTRANSGROUP and two GLTRANSB lines)
// for the general ledger's own screens to proof and post. The window OVCreateAdjustment asks for
// the period, date, batch and offset; these routines decide and write.

#include "runtime/Dates.h"
#include "runtime/Decimal.h"
#include "runtime/MessagePort.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace corlane::data {
class Session;
struct Globals;
}

namespace corlane::cormisc {

inline constexpr const char* AdjustmentDescription = "Adjust Account balance from Accounting Overview";

// What the caller asks for: the side of the control account's line ('C' credit, anything else
// debit), the control account, the kind of adjustment ("ARTrade", "Labor" ...), the amount
// without sign and the proposed fiscal period.
struct AdjustmentRequest {
    std::string side;
    std::string controlAccount;
    std::string kind;
    Decimal amount;
    std::int32_t period = 0;
};

// What the user chose in the window.
struct AdjustmentChoice {
    std::int32_t period = 0;
    Date date = 0;
    std::int32_t batch = 0;
    std::string offsetAccount;
};

// True when the control account's line is a credit.
bool adjustmentControlIsCredit(std::string_view side);

// The window's title and the offset account it proposes, by the kind; the cost kinds name the
// user's cost type and propose that type's prior-years cost account from the first SYSTEMS row.
std::string adjustmentTitle(data::Session& session, std::string_view kind);
std::string adjustmentOffsetPreset(data::Session& session, std::string_view kind);

// The period's description and the date proposed for it: today when the period holds today,
// else its end date; a period GLFISCAL does not hold has no description and proposes today.
struct AdjustmentPeriod {
    bool found = false;
    std::string description;
    Date date = 0;
};
AdjustmentPeriod adjustmentPeriod(data::Session& session, std::int32_t period);

// The refusal of a user who may not create general-ledger transactions or adjusting entries
// (the current user's USERFILE row), or of an adjustment of nothing; none when it may go on.
std::optional<Message> adjustmentRefusal(data::Session& session, const Decimal& amount);

// The first check of the choice that fails, as its message; none when all pass. Besides the
// period, date, batch and offset account, an offset equal to the control account is refused:
// such an entry would change nothing.
std::optional<Message> adjustmentCheck(data::Session& session, const AdjustmentRequest& request,
                                       const AdjustmentChoice& choice);

// Writes the group and its two lines in one transaction: all three rows or none. Refuses first
// what adjustmentRefusal and adjustmentCheck refuse, with their message in `refused`. Answers 0,
// or the error code with the session's error text (nothing written).
int writeAdjustment(data::Session& session, const AdjustmentRequest& request, const AdjustmentChoice& choice,
                    std::optional<Message>& refused);

// The message that tells where the entry went.
Message adjustmentCreatedMessage();

} // namespace corlane::cormisc
