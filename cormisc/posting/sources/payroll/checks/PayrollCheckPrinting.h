#pragma once
// The payroll area's check printing, in the least form a check run needs before it is posted:
// every paycheck that a payroll posting left unpaid (PRTR:Paid 0) gets its number and date and
// waits to be posted (Paid 2), its employee is marked (PRE:CheckPending 1), the run's "PR"
// check-run log row is opened, and the check posting (POSTTYPE 27) is started, all inside one
// transaction: a posting that is undone or previewed takes the numbering back with it.
//
// Numbers: an employee with active direct deposit (PRE:DirectDeposit set, PRE:DDStatus 1) and
// FORCEPAYCHECKS not set gets a voucher "DD" + the next direct-deposit number of DDCASHACCOUNT's
// GLMASTER row; every other check the next check number of ACCOUNTFIELD's row (a number of 0
// starts at 1). The posting moves the accounts' next numbers past the numbers it posts. The
// check date is GLOBALDATE.

#include "cormisc/posting/engine/PostingRunEnd.h"
#include "cormisc/posting/engine/PostingStepResult.h"

#include <cstdint>
#include <functional>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

struct PayrollCheckPrintCount {
    std::int32_t paperChecks = 0;
    std::int32_t directDeposits = 0;
};

// The answer's code when no paycheck waits to be printed: no error code of the runtime's.
inline constexpr int NoPaychecksToPrint = -1;

// Numbers and marks the waiting paychecks and opens the check-run log row, inside the session's
// transaction. Nothing waiting is answered as a failure, NoPaychecksToPrint with the text "There
// are no payroll checks to print.", and nothing changed.
PostingStepResult PrintPayrollChecks(data::Session& session, PayrollCheckPrintCount& count);

// The whole check run: the transaction taken, the checks printed, POSTTYPE set to 27 and `post`
// called (the posting commits or rolls the transaction back); a transaction that `post` left
// open, or one whose printing failed, is rolled back. Answers the printing's result. A run that
// does not reach the posting tells its caller why in `runEnd`, as a posting would: TablesHeld
// when another station holds the tables, NothingToPost when no paycheck waits to be printed (a
// check run started again once its checks are posted); any other failure leaves it as it is.
PostingStepResult RunPayrollCheckRun(data::Session& session, const std::function<void()>& post,
                                     PostingRunEnd& runEnd);

} // namespace corlane::cormisc
