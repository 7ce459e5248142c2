// The ledger lines of a payroll check run: one line per employee with a posted check, and the
// run's transfer lines after the last employee. A line counts in the balances only once it is
// in the ledger.

#include "cormisc/posting/sources/payroll/checks/PRCheckPostingRun.h"

#include "cordata/Session.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/PREMP.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/posting/engine/GeneralLedgerPrimitives.h"
#include "cormisc/posting/engine/RunLog.h"

#include <string>

namespace corlane::cormisc {

// A new line of the run's journal on the GLTRANS buffer, with the common fields; references,
// quantities and the employee cleared.
void PRCheckRun::startLine(const std::string& account, const Decimal& amount, bool credit, Date transDate,
                           const std::string& description)
{
    data::Table<data::GLTRANS>& journal = run_.session.access<data::GLTRANS>();
    const data::Globals& globals = run_.globals();
    journal.clear();
    data::GLTRANS::Record& line = journal.rec();
    line.RecordID = ++lineId_;
    line.LineNo = Decimal(++lineNo_);
    line.JournalNo = Decimal(journalNo_);
    line.UserID = globals.USERID;
    line.AccountNumber = account;
    line.CreditDebit = credit ? "C" : "D";
    line.Amount = amount;
    line.TransDate = transDate;
    line.Description = description;
    line.FiscalPeriod = Decimal(globals.SELECTEDFISCALPERIOD);
    line.FiscalPeriodLabel = globals.SELECTEDFPLABEL;
    line.JournalID = "P/R";
    line.Posted = 1;
    line.PostingDate = run_.today();
    line.PostingTime = run_.now();
    line.ClearedStatus = "N";
}

void PRCheckRun::insertLine(const char* tag)
{
    if (const int code = PostAndCountGLTransLine(run_))
        logError(run_, "GLTrans Write Error" + std::to_string(code) + ", " + tag, tag);
}

// The employee's line: the pay left for the paper check, or 0 for a direct deposit or a check
// without pay, with the number and date of the employee's last posted check.
void PRCheckRun::writeEmployeeLine()
{
    const data::PREMP::Record& employee = run_.session.rec<data::PREMP>();
    startLine(employeeLineAccount_, Decimal(values_.employeeRemainingPay).roundedTo(2), true, lastCheckDate_,
              employeeLineDescription_);
    data::GLTRANS::Record& line = run_.session.rec<data::GLTRANS>();
    line.CheckNo = lastCheckNo_;
    line.EmployeeID = static_cast<std::int32_t>(employee.EmployeeID);
    insertLine("PRCheckPosting10");
}

// An account that ValidateAccount has made usable; `label` names it in a logged line.
std::string PRCheckRun::validatedAccount(const std::string& account, const std::string& label)
{
    run_.CurrentAccount = account;
    run_.AlternateAccount = "";
    run_.AccountLabel = label;
    run_.AccountReference = "";
    ValidateAccount(run_);
    return std::string(run_.CurrentAccount.clip());
}

// After the last employee: the direct deposits moved off wages payable onto the direct-deposit
// cash account, the paper checks' wages payable reversed, and the funds transfer to the payroll
// checking account.
void PRCheckRun::writeRunLines()
{
    const data::Globals& globals = run_.globals();
    const data::SYSTEMS::Record& setup = run_.session.rec<data::SYSTEMS>();
    const Decimal deposits = Decimal(run_.DirectDepositTotal).roundedTo(2);
    const Decimal paperChecks = Decimal(values_.paperCheckTotal).roundedTo(2);
    const std::string wagesPayable(setup.WagesPayable.clip());
    if (!deposits.isZero()) {
        startLine(globals.DDCASHACCOUNT.str(), deposits, true, globals.GLOBALDATE, "D.Deposit Transfer");
        insertLine("PRCheckPosting15");
        startLine(wagesPayable, deposits, false, globals.OFFSETDATE, "Direct Deposits");
        insertLine("PRCheckPosting24");
    }
    if (!paperChecks.isZero()) {
        startLine(wagesPayable, paperChecks, false, globals.OFFSETDATE, "Wages Payable (Reversal)");
        insertLine("PRCheckPosting16");
    }
    if (setup.PRFundTransfer == 0 || (deposits + paperChecks).isZero())
        return;
    const Decimal transfer = deposits + paperChecks;
    const std::string source = validatedAccount(std::string(setup.PRFundSource.clip()), "SYS:PRFundSource");
    startLine(source, transfer, true, globals.OFFSETDATE, "Funds Transfer");
    insertLine("PRCheckPosting46");
    const std::string checking = validatedAccount(std::string(setup.PRChecking.clip()), "SYS:PRChecking");
    startLine(checking, transfer, false, globals.OFFSETDATE, "Funds Transfer");
    insertLine("PRCheckPosting47");
}

} // namespace corlane::cormisc
