/*
 * Numbers and dates the unpaid paychecks, then hands over to their posting. RunPayrollCheckRun
 * makes sure a transaction is open and calls PrintPayrollChecks, which lists the waiting keys,
 * reads the starting numbers from GLMASTER, updates PREMP and PRTRANS row by row and ends with the
 * CHECKLOG row. The first failure stops the printing and travels up as a PostingStepResult, upon
 * which the outer function rolls back. The functions share the session's table buffers, so a
 * stored row is fetched again just before it is changed.
 */
#include "cormisc/posting/sources/payroll/checks/PayrollCheckPrinting.h"

#include "cordata/Session.h"
#include "cordata/tables/CHECKLOG.h"
#include "cordata/tables/GLBAL.h"
#include "cordata/tables/GLMASTER.h"
#include "cordata/tables/PREMP.h"
#include "cordata/tables/PRTRANS.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/posting/engine/PostingRun.h"
#include "runtime/Decimal.h"
#include "runtime/RuntimeContext.h"

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace corlane::cormisc {

namespace {

struct WaitingPaycheck {
    std::uint32_t employeeId = 0;
    std::uint32_t transId = 0;
};

// The next number an account gives (its next check or direct-deposit number), 1 for none.
Decimal nextNumberOf(data::Session& session, const FixedText& account, bool directDeposit, int& code)
{
    data::Table<data::GLMASTER>& accounts = session.access<data::GLMASTER>();
    code = accounts.tryOpen();
    if (code == 0) {
        accounts.clear();
        accounts.rec().AccountNumber = account;
        code = accounts.tryFetch(data::GLMASTER::KeyAccount);
    }
    // The 0 returned here is no usable number; callers must test code first.
    if (code != 0)
        return Decimal(0);
    const Decimal next = directDeposit ? Decimal(accounts.rec().NextDDNo) : Decimal(accounts.rec().NextCheckNo);
    return next.isZero() ? Decimal(1) : next;
}

// Collects the whole list before anything is changed: the walk follows the Paid key, and numbering
// a check changes its Paid, which would move rows under the walk.
std::vector<WaitingPaycheck> waitingPaychecks(data::Table<data::PRTRANS>& checks)
{
    std::vector<WaitingPaycheck> waiting;
    checks.clear();
    checks.rec().Paid = 0;
    if (checks.setPrefix(data::PRTRANS::KeyPaid, 1) != 0)
        return waiting;
    while (checks.tryNext() == 0)
        waiting.push_back({static_cast<std::uint32_t>(checks.rec().EmployeeID), checks.rec().TransID});
    // Keeps an employee's checks together and fixes the order of the numbers. Employee and
    // transaction pairs (7,30), (3,41), (7,12) become (3,41), (7,12), (7,30); as paper checks from
    // 500 they get 500, 501 and 502.
    std::sort(waiting.begin(), waiting.end(), [](const WaitingPaycheck& a, const WaitingPaycheck& b) {
        return a.employeeId != b.employeeId ? a.employeeId < b.employeeId : a.transId < b.transId;
    });
    return waiting;
}

PostingStepResult printFailure(data::Session& session, const std::string& what, int code)
{
    return {code, what + " " + std::to_string(code) + ": " + session.errorText()};
}

// The check-run log row of this run: "PR", today, the user, its warning set until the run is
// posted.
PostingStepResult openCheckRunLog(data::Session& session)
{
    data::Table<data::CHECKLOG>& log = session.access<data::CHECKLOG>();
    int code = log.tryOpen();
    if (code == 0) {
        // Clearing comes before priming, as it would otherwise wipe the new id.
        log.clear();
        code = log.tryPrimeAutoInc();
    }
    if (code == 0) {
        log.rec().Type = "PR";
        log.rec().Date = session.context().today();
        log.rec().UserID = session.globals().USERID;
        log.rec().Warning = 1;
        code = log.tryInsert();
    }
    return code == 0 ? PostingStepResult{} : printFailure(session, "CheckLog Write Error", code);
}

} // namespace

// When a later row fails, the earlier ones are already updated, so the caller must roll back. The
// counts are added to, not reset.
PostingStepResult PrintPayrollChecks(data::Session& session, PayrollCheckPrintCount& count)
{
    const data::Globals& globals = session.globals();
    data::Table<data::PRTRANS>& checks = session.access<data::PRTRANS>();
    data::Table<data::PREMP>& employees = session.access<data::PREMP>();
    for (const int code : {checks.tryOpen(), employees.tryOpen()})
        if (code != 0)
            return printFailure(session, "Payroll tables not available", code);
    const std::vector<WaitingPaycheck> waiting = waitingPaychecks(checks);
    if (waiting.empty())
        return {NoPaychecksToPrint, "There are no payroll checks to print."};

    int code = 0;
    Decimal nextCheck = nextNumberOf(session, globals.ACCOUNTFIELD, false, code);
    if (code != 0)
        return printFailure(session, "GLMaster Read Error, checking account " + globals.ACCOUNTFIELD.str(), code);
    Decimal nextVoucher(1);
    // Forced paychecks or a blank deposit account make every check a paper one. Otherwise the
    // deposit account is read even if no waiting employee uses it, and a failed read ends the run
    // before any row is changed.
    const bool depositsAllowed = globals.FORCEPAYCHECKS == 0 && !globals.DDCASHACCOUNT.clip().empty();
    if (depositsAllowed) {
        nextVoucher = nextNumberOf(session, globals.DDCASHACCOUNT, true, code);
        if (code != 0)
            return printFailure(session, "GLMaster Read Error, direct-deposit account " + globals.DDCASHACCOUNT.str(),
                                code);
    }

    std::uint32_t employeeId = 0;
    bool directDeposit = false;
    for (const WaitingPaycheck& paycheck : waiting) {
        // The second test covers an employee id of 0, which equals the starting value: without it
        // that employee would be neither read nor marked.
        if (paycheck.employeeId != employeeId || employeeId == 0) {
            employeeId = paycheck.employeeId;
            employees.clear();
            employees.rec().EmployeeID = employeeId;
            if ((code = employees.tryFetch(data::PREMP::KeyEmployeeID)) != 0)
                return printFailure(session, "PREmp Read Error, employee " + std::to_string(employeeId), code);
            directDeposit = depositsAllowed && employees.rec().DirectDeposit != 0 && employees.rec().DDStatus == 1;
            employees.rec().CheckPending = 1;
            if ((code = employees.tryUpdate()) != 0)
                return printFailure(session, "PREmp Write Error, employee " + std::to_string(employeeId), code);
        }
        // The buffer may hold another paycheck, so this one is read whole and the fields not set
        // below keep their stored values.
        checks.clear();
        checks.rec().TransID = paycheck.transId;
        if ((code = checks.tryFetch(data::PRTRANS::KeyTransID)) != 0)
            return printFailure(session, "PRTrans Read Error, paycheck " + std::to_string(paycheck.transId), code);
        data::PRTRANS::Record& check = checks.rec();
        if (directDeposit) {
            // Vouchers and checks count separately: from 12 and 500, a deposit, a check and a
            // deposit get DD12, 500 and DD13.
            check.CHECKNO = "DD" + nextVoucher.toString();
            nextVoucher += Decimal(1);
            ++count.directDeposits;
        } else {
            check.CHECKNO = nextCheck.toString();
            nextCheck += Decimal(1);
            ++count.paperChecks;
        }
        check.CHECKDATE = globals.GLOBALDATE;
        check.Paid = 2;
        if ((code = checks.tryUpdate()) != 0)
            return printFailure(session, "PRTrans Write Error, paycheck " + std::to_string(paycheck.transId), code);
    }
    return openCheckRunLog(session);
}

PostingStepResult RunPayrollCheckRun(data::Session& session, const std::function<void()>& post,
                                     PostingRunEnd& runEnd)
{
    // A transaction the caller already opened is used as it is, without taking the tables; the
    // rollbacks below then end that one too.
    if (!session.transactionActive()) {
        const std::vector<const data::TableDef*> tables{&data::SYSTEMS::def(), &data::PRTRANS::def(),
                                                        &data::PREMP::def(), &data::GLMASTER::def(),
                                                        &data::GLBAL::def()};
        if (const int code = session.logout(5, tables)) {
            runEnd = PostingRunEnd::TablesHeld;
            return printFailure(session, "The payroll tables cannot be taken", code);
        }
    }
    PayrollCheckPrintCount count;
    const PostingStepResult printed = PrintPayrollChecks(session, count);
    if (printed.failed()) {
        session.rollback();
        if (printed.code == NoPaychecksToPrint)
            runEnd = PostingRunEnd::NothingToPost;
        return printed;
    }
    // The callback takes no arguments, so the type is put in the session's globals before the
    // call.
    session.globals().POSTTYPE = PostType::PayrollChecks + PostType::ProgramStarted;
    post();
    // What is to last must have been committed inside post; anything still open is undone, numbers
    // included. The answer speaks only for the printing, so it is a success either way.
    if (session.transactionActive())
        session.rollback();
    return {};
}

} // namespace corlane::cormisc
