// The employees of a payroll check run: per employee with printed checks, each waiting check paid
// and added to the period totals with its deductions and detail lines, then the employee's pay
// deposited on the bank accounts, the employee's ACH entries and ledger line.

#include "cormisc/posting/sources/payroll/checks/PRCheckPostingRun.h"

#include "cordata/ErrorCodes.h"
#include "cordata/Session.h"
#include "cordata/tables/CHECKLOG.h"
#include "cordata/tables/GLMASTER.h"
#include "cordata/tables/PRDDEP.h"
#include "cordata/tables/PRDED.h"
#include "cordata/tables/PRDETAIL.h"
#include "cordata/tables/PREMP.h"
#include "cordata/tables/PREMPD.h"
#include "cordata/tables/PRPRIOR.h"
#include "cordata/tables/PRPRIORD.h"
#include "cordata/tables/PRTDED.h"
#include "cordata/tables/PRTRANS.h"
#include "cormisc/posting/payroll/HeldEmployeeTotals.h"
#include "cormisc/posting/payroll/PRaddQTD.h"
#include "cormisc/posting/payroll/PayrollRunRoutines.h"
#include "cormisc/posting/payroll/PeriodTotals.h"
#include "cormisc/posting/engine/RunLog.h"
#include "cormisc/posting/sources/course/CancelPostingQuestion.h"
#include "runtime/Strings.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace corlane::cormisc {

namespace {

// The number a text of digits holds (leading blanks skipped); nullopt for a text with anything
// else in it, or none.
std::optional<Decimal> prCheckDigitsValue(std::string_view text)
{
    const std::string clipped = clip(text);
    const std::size_t first = clipped.find_first_not_of(' ');
    if (first == std::string::npos)
        return std::nullopt;
    const std::string digits = clipped.substr(first);
    if (digits.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    return Decimal::parse(digits);
}

std::string prCheckEmployeeText(const data::PREMP::Record& employee)
{
    return std::to_string(employee.EmployeeID);
}

// The ids of `table`'s rows whose first key component equals `value`, in key order; taken before
// any row is worked on, so that the work may read and write the table freely.
template <class Table, class Id, class Value, class SetValue, class GetId>
std::vector<Id> prCheckRowIds(Table& table, int key, const Value& value, SetValue setValue, GetId getId)
{
    std::vector<Id> ids;
    table.clear();
    setValue(table.rec(), value);
    if (table.setPrefix(key, 1) != 0)
        return ids;
    while (table.tryNext() == 0)
        ids.push_back(getId(table.rec()));
    return ids;
}

} // namespace

// One step: the next employee in id order; false when none is left. The employees are read
// whole by one walk from id 1 up, started at the first step: the run adds and removes no
// employee and writes only the employee in hand, whose write keeps the walk's page, so that
// each employee comes as the store holds it when its turn comes.
bool PRCheckRun::postNextEmployee()
{
    data::Table<data::PREMP>& employees = run_.session.access<data::PREMP>();
    int code = 0;
    if (!employeeWalkStarted_) {
        employeeWalkStarted_ = true;
        employees.clear();
        employees.rec().EmployeeID = 1;
        code = employees.set(data::PREMP::KeyEmployeeID);
        if (code == 0)
            code = employees.readWholePages();
    }
    if (code == 0)
        code = employees.tryNext();
    if (code == 0) {
        postEmployee();
        return true;
    }
    if (code != data::ErrorCode::RecordNotAvailable && code != data::ErrorCode::RecordNotFound)
        logError(run_, "PREmp Read Error" + std::to_string(code) + ", PRCheckPosting06", "PRCheckPosting06");
    return false;
}

void PRCheckRun::postEmployee()
{
    PostingModule& module = run_.module;
    module.PERCENTCOMPLETE = std::min(Decimal(100), Decimal(module.PERCENTCOMPLETE.value()) + progressStep_);
    data::PREMP::Record& employee = run_.session.rec<data::PREMP>();
    payroll_.CurrentEmployeeID = static_cast<std::int32_t>(employee.EmployeeID);
    payroll::ClearMTDfields(payroll_);
    if (employee.CheckPending == 0)
        return;
    module.POSTINGMESSAGE1 = "Payroll Check Posting in Process";
    module.POSTINGMESSAGE2 = "Emp# " + prCheckEmployeeText(employee);
    module.POSTINGMESSAGE3 = "Employee: " + std::string(employee.FullName.clip());
    run_.redisplay();
    clearCurrentDeposits();
    postWaitingChecks();
    if (!values_.checkPosted || run_.runState > RunState::WentThrough)
        return;
    depositPay();
    endEmployee();
}

// Every bank account of the employee starts the run with nothing deposited. An account that
// holds no current deposit already is left as it is: writing it would change nothing.
void PRCheckRun::clearCurrentDeposits()
{
    const std::int32_t employeeId = static_cast<std::int32_t>(run_.session.rec<data::PREMP>().EmployeeID);
    data::Table<data::PRDDEP>& accounts = run_.session.access<data::PRDDEP>();
    std::vector<std::int32_t> ids;
    accounts.clear();
    accounts.rec().EmployeeID = employeeId;
    if (accounts.setPrefix(data::PRDDEP::KeyEmployeeID, 1) == 0)
        while (accounts.tryNext() == 0)
            if (!Decimal(accounts.rec().CurrentDeposit).isZero())
                ids.push_back(accounts.rec().RecordID);
    for (const std::int32_t id : ids) {
        accounts.clear();
        accounts.rec().RecordID = id;
        int code = accounts.tryFetch(data::PRDDEP::KeyRecordID);
        if (code == 0) {
            accounts.rec().CurrentDeposit = Decimal(0);
            code = accounts.tryUpdate();
        }
        if (code != 0)
            logError(run_,
                     "Write Error" + std::to_string(code) + ", PRDDep - PRCheckPosting41 Emp:" + std::to_string(employeeId),
                     "PRCheckPosting41");
    }
}

// The employee's checks in the order of the employee key; those printed and waiting (Paid 2)
// are posted, the others passed over. The walk reads the id and the state alone: each waiting
// check is fetched whole before it is posted.
void PRCheckRun::postWaitingChecks()
{
    const data::PREMP::Record& employee = run_.session.rec<data::PREMP>();
    const std::int32_t employeeId = static_cast<std::int32_t>(employee.EmployeeID);
    data::Table<data::PRTRANS>& checks = run_.session.access<data::PRTRANS>();
    checks.clear();
    checks.rec().EmployeeID = employeeId;
    std::vector<std::int32_t> waiting;
    static constexpr int WalkedFields[] = {data::PRTRANS::F::TransID, data::PRTRANS::F::Paid};
    int code = checks.setPrefix(data::PRTRANS::KeyEmployeeID, 1);
    if (code == 0)
        code = checks.narrowWalk(WalkedFields);
    while (code == 0 && (code = checks.tryNext()) == 0) {
        if (checks.rec().Paid == 2)
            waiting.push_back(static_cast<std::int32_t>(checks.rec().TransID));
    }
    if (code != 0 && code != data::ErrorCode::RecordNotAvailable) {
        logError(run_, "PRTrans Read Error" + std::to_string(code) + ", PRCheckPosting08 Emp:" + std::to_string(employeeId),
                 "PRCheckPosting08");
        return;
    }
    for (const std::int32_t id : waiting) {
        checks.clear();
        checks.rec().TransID = id;
        if (const int fetched = checks.tryFetch(data::PRTRANS::KeyTransID)) {
            logError(run_,
                     "PRTrans Read Error" + std::to_string(fetched) + ", PRCheckPosting08 Emp:" + std::to_string(employeeId),
                     "PRCheckPosting08");
            return;
        }
        postCheck();
        if (run_.runState > RunState::WentThrough)
            return;
    }
}

// One printed check (the PRTRANS buffer): paid on its account, added to the employee's period
// totals, its numbers noted, its deductions and detail lines posted.
void PRCheckRun::postCheck()
{
    data::Session& session = run_.session;
    const data::Globals& globals = run_.globals();
    data::PREMP::Record& employee = session.rec<data::PREMP>();
    data::Table<data::PRTRANS>& checks = session.access<data::PRTRANS>();
    data::PRTRANS::Record& check = checks.rec();
    const std::string employeeText = prCheckEmployeeText(employee);

    values_.checkPosted = true;
    handed_.employees.try_emplace(employee.EmployeeID,
                                  PayrollCheckRunEmployee{employee.FullName.str(), payrollLineEmployeeOf(employee)});
    // Only an active direct deposit pays the check into the bank: an employee in prenote is paid
    // by a paper check drawn on the checking account, which the register and the reconciliation
    // file must count as one.
    if (employee.DirectDeposit != 0 && employee.DDStatus == 1 && !forcePaychecks()) {
        check.DirectDeposit = 1;
        check.CheckingAccount = globals.DDCASHACCOUNT;
    } else {
        check.CheckingAccount = globals.ACCOUNTFIELD;
    }
    check.PaidJournalNo = static_cast<std::int32_t>(journalNo_);
    check.FPPaid = static_cast<std::uint16_t>(globals.SELECTEDFISCALPERIOD);
    check.FPPAIDLABEL = globals.SELECTEDFPLABEL;
    check.Paid = 1;
    if (const int code = checks.tryUpdate()) {
        logError(run_, "PRTrans Write Error" + std::to_string(code) + ", PRCheckPosting11 Emp:" + employeeText,
                 "PRCheckPosting11");
    } else {
        // As written (decimals at their places): the register's row of the check.
        handed_.paidChecks.push_back(payrollRegisterPaycheckOf(check));
    }

    values_.employeeRemainingPay = Decimal(values_.employeeRemainingPay) + Decimal(check.NETPAY);
    // The check's detail lines, read once for the period totals and for the lines' own step (the
    // steps between write no detail line). The employee's year row takes the Social Security
    // and Medicare exemptions waiting on the employee in the same write as the check's figures.
    const std::vector<data::PRDETAIL::Record> lines = detailLinesOf(check.TransID);
    payroll::QtdCallerWork qtd;
    qtd.checkLines = &lines;
    qtd.addToYear = [&employee](data::PRPRIOR::Record& year) {
        year.SSExempt = Decimal(year.SSExempt) + Decimal(employee.PendingSSExempt);
        year.SSExemptUser = Decimal(year.SSExemptUser) + Decimal(employee.PendingSSExempt);
        year.MCExempt = Decimal(year.MCExempt) + Decimal(employee.PendingMCExempt);
        year.MCExemptUser = Decimal(year.MCExemptUser) + Decimal(employee.PendingMCExempt);
    };
    qtd.yearWriteTag = "PRCheckPosting52";
    payroll::PRaddQTD(payroll_, qtd);
    employee.CheckOnlyGross = Decimal(0);
    employee.CheckRunAmount = Decimal(0);
    employee.PendingSSExempt = Decimal(0);
    employee.PendingMCExempt = Decimal(0);

    lastCheckNo_ = check.CHECKNO;
    lastCheckDate_ = check.CHECKDATE;
    moveCheckNumbers();
    postDeductions();
    postDetailLines(lines);
}

// The detail lines of the check `checkId`, in key order.
std::vector<data::PRDETAIL::Record> PRCheckRun::detailLinesOf(std::uint32_t checkId)
{
    data::Table<data::PRDETAIL>& details = run_.session.access<data::PRDETAIL>();
    std::vector<data::PRDETAIL::Record> lines;
    details.clear();
    details.rec().TransID = checkId;
    if (details.setPrefix(data::PRDETAIL::KeyTransID, 1) == 0)
        while (details.tryNext() == 0)
            lines.push_back(details.rec());
    return lines;
}

// The account's next check or direct-deposit number moves past the check's; a paper check
// widens the run's first and last check numbers in the check-run log row. The account's numbers
// are read at its first check and held: the run writes them once after the last employee
// (writeCheckNumbers), so that the account is not written again for every check.
void PRCheckRun::moveCheckNumbers()
{
    const data::PRTRANS::Record& check = run_.session.rec<data::PRTRANS>();
    HeldCheckNumbers* held = heldCheckNumbers(check.CheckingAccount);
    if (held == nullptr)
        return;
    const std::string checkNo(check.CHECKNO.clip());
    if (check.DirectDeposit == 1 && checkNo.rfind("DD", 0) == 0) {
        const std::optional<Decimal> number = prCheckDigitsValue(checkNo.substr(2));
        if (!number || *number < held->nextDDNo)
            return;
        held->nextDDNo = *number + Decimal(1);
        held->ddNoMoved = true;
        return;
    }
    const std::optional<Decimal> number = prCheckDigitsValue(checkNo);
    if (!number)
        return;
    if (*number >= held->nextCheckNo) {
        held->nextCheckNo = *number + Decimal(1);
        held->checkNoMoved = true;
    }
    data::CHECKLOG::Record& log = run_.session.rec<data::CHECKLOG>();
    if (log.RecordID == 0 || *number > Decimal(2147483647))
        return; // no check-run log row of this run
    const auto value = static_cast<std::int32_t>(number->toInt());
    if (log.FirstCheckNo == 0 || log.FirstCheckNo > value)
        log.FirstCheckNo = value;
    if (log.LastCheckNo == 0 || log.LastCheckNo < value)
        log.LastCheckNo = value;
}

// The held numbers of the checking account, read from its row at its first check (the GLMASTER
// buffer, when it holds the account already); nullptr (logged) when the row cannot be read,
// which the account's next check tries again. The account becomes the last one used.
PRCheckRun::HeldCheckNumbers* PRCheckRun::heldCheckNumbers(const String<12>& account)
{
    const auto found = std::find_if(heldNumbers_.begin(), heldNumbers_.end(),
                                    [&account](const HeldCheckNumbers& held) { return held.account == account; });
    if (found != heldNumbers_.end()) {
        std::rotate(found, found + 1, heldNumbers_.end());
        return &heldNumbers_.back();
    }
    const data::GLMASTER::Record& row = run_.session.rec<data::GLMASTER>();
    if (row.AccountNumber != account && !readCheckingAccount(account))
        return nullptr;
    heldNumbers_.push_back({account, Decimal(row.NextCheckNo), Decimal(row.NextDDNo)});
    return &heldNumbers_.back();
}

// The checking account's row into the GLMASTER buffer; false (logged, the buffer cleared) when
// it cannot be read.
bool PRCheckRun::readCheckingAccount(const String<12>& account)
{
    data::Table<data::GLMASTER>& accounts = run_.session.access<data::GLMASTER>();
    accounts.clear();
    accounts.rec().AccountNumber = account;
    const int code = accounts.tryFetch(data::GLMASTER::KeyAccount);
    if (code == 0)
        return true;
    logError(run_,
             "GLMaster Read Error" + std::to_string(code) + ", Account=" + std::string(account.clip()) +
                 " - PRCheckPosting48",
             "PRCheckPosting48");
    accounts.clear();
    return false;
}

// Each account's held numbers written into its row, the account of the last check last, so that
// the GLMASTER buffer ends with that account's row as the writes per check left it.
void PRCheckRun::writeCheckNumbers()
{
    data::Table<data::GLMASTER>& accounts = run_.session.access<data::GLMASTER>();
    for (const HeldCheckNumbers& held : heldNumbers_) {
        if (!readCheckingAccount(held.account) || (!held.checkNoMoved && !held.ddNoMoved))
            continue;
        const std::string account(held.account.clip());
        data::GLMASTER::Record& row = accounts.rec();
        if (held.ddNoMoved)
            row.NextDDNo = held.nextDDNo;
        if (held.checkNoMoved)
            row.NextCheckNo = held.nextCheckNo;
        if (const int code = accounts.tryUpdate()) {
            if (held.ddNoMoved)
                logError(run_, "GLMaster Write Error" + std::to_string(code) + ", Account=" + account + " - PRCheckPosting54",
                         "PRCheckPosting54");
            if (held.checkNoMoved)
                logError(run_, "GLMaster Write Error" + std::to_string(code) + ", Account=" + account + " - PRCheckPosting49",
                         "PRCheckPosting49");
        }
    }
    heldNumbers_.clear();
}

void PRCheckRun::postDeductions()
{
    payroll_.UnplacedStateDeductions = Decimal(0);
    payroll_.UnplacedLocalDeductions = Decimal(0);
    const std::int32_t checkId = static_cast<std::int32_t>(run_.session.rec<data::PRTRANS>().TransID);
    data::Table<data::PRTDED>& deductions = run_.session.access<data::PRTDED>();
    const auto ids = prCheckRowIds<data::Table<data::PRTDED>, std::int32_t>(
        deductions, data::PRTDED::KeyTransID, checkId,
        [](data::PRTDED::Record& row, std::int32_t id) { row.TransID = id; },
        [](const data::PRTDED::Record& row) { return static_cast<std::int32_t>(row.RecordID); });
    for (const std::int32_t id : ids) {
        deductions.clear();
        deductions.rec().RecordID = id;
        if (deductions.tryFetch(data::PRTDED::KeyRecordID) == 0)
            postDeduction();
    }
}

// One deduction of the posted check (the PRTDED buffer): its month amount, its match, a deposit
// to the employee's bank account when it is a direct-deposit deduction, its period totals.
void PRCheckRun::postDeduction()
{
    data::Session& session = run_.session;
    const data::PRTDED::Record& deduction = session.rec<data::PRTDED>();
    const std::uint16_t dedNumber = deduction.DedNumber;
    data::Table<data::PRDED>& definitions = session.access<data::PRDED>();
    definitions.clear();
    definitions.rec().DedNumber = dedNumber;
    if (const int code = definitions.tryFetch(data::PRDED::KeyDedNumber)) {
        logError(run_, "PRDed Read Error" + std::to_string(code) + ", PRCheckPosting12 Ded:" + std::to_string(dedNumber) +
                           " Emp:" + prCheckEmployeeText(session.rec<data::PREMP>()),
                 "PRCheckPosting12");
        return;
    }
    if (!readEmployeeDeduction(dedNumber))
        return;
    // The year row's month amount is stored with the deduction's quarter and year figures.
    const bool haveYear = readDeductionYear(dedNumber);
    if (haveYear) {
        payroll::PRPriorDMonth(payroll_);
        payroll_.DedMonthAmount += Decimal(deduction.Amount);
    }
    data::PREMPD::Record& row = session.rec<data::PREMPD>();
    row.QTDMatch = Decimal(row.QTDMatch) + Decimal(deduction.Match);
    row.MonthToDate = Decimal(0);
    if (definitions.rec().DirectDeposit != 0)
        depositDeduction();
    if (haveYear)
        payroll::SaveMonthAndUpdateQTD(payroll_);
    else
        payroll::PREmpDupdateQTD(payroll_);
}

// The employee's row of the deduction, added when the employee has none.
bool PRCheckRun::readEmployeeDeduction(std::uint16_t dedNumber)
{
    data::Session& session = run_.session;
    const data::PRDED::Record& definition = session.rec<data::PRDED>();
    const std::int32_t employeeId = static_cast<std::int32_t>(session.rec<data::PREMP>().EmployeeID);
    data::Table<data::PREMPD>& rows = session.access<data::PREMPD>();
    rows.clear();
    rows.rec().EmployeeID = employeeId;
    rows.rec().DedNumber = dedNumber;
    if (rows.tryFetch(data::PREMPD::KeyEmployeeDed) == 0)
        return true;
    const std::string which = std::to_string(dedNumber) + " Emp:" + std::to_string(employeeId);
    rows.clear();
    if (rows.tryPrimeAutoInc() != 0) {
        logError(run_, "Error AutoIncrementing PREmpD, PRCheckPosting51 - Ded:" + which, "PRCheckPosting51");
        return false;
    }
    data::PREMPD::Record& row = rows.rec();
    row.EmployeeID = employeeId;
    row.DedNumber = dedNumber;
    row.Description = std::string(definition.DESCRIPTION.str()).substr(0, 20);
    row.Code = definition.Abbreviation;
    if (rows.tryInsert() != 0) {
        logError(run_, "Error Inserting PREmpD record, PRCheckPosting13 - Ded:" + which, "PRCheckPosting13");
        return false;
    }
    return true;
}

// The deduction's year row of the earnings year, added when missing.
bool PRCheckRun::readDeductionYear(std::uint16_t dedNumber)
{
    data::Session& session = run_.session;
    const std::int32_t employeeId = static_cast<std::int32_t>(session.rec<data::PREMP>().EmployeeID);
    data::Table<data::PRPRIORD>& years = session.access<data::PRPRIORD>();
    const auto prime = [&] {
        years.rec().EmployeeID = employeeId;
        years.rec().DEDNUMBER = Decimal(dedNumber);
        years.rec().EarningsYear = payroll_.PayrollYear;
    };
    years.clear();
    prime();
    if (years.tryFetch(data::PRPRIORD::KeyEmployeeDedYear) == 0)
        return true;
    years.clear();
    if (years.tryPrimeAutoInc() != 0) {
        logError(run_, "Error AutoIncrementing PRPriorD, PRCheckPosting53.1", "PRCheckPosting53.1");
        return false;
    }
    prime();
    if (years.tryInsert() != 0) {
        logError(run_, "Error Inserting PRPriorD record, PRCheckPosting53.2", "PRCheckPosting53.2");
        return false;
    }
    return true;
}

// A direct-deposit deduction goes to the bank account its employee row names. The account's
// type is checked before any amount moves: an account that is neither checking nor savings
// receives nothing and the deduction stays out of the run's deposits.
void PRCheckRun::depositDeduction()
{
    data::Session& session = run_.session;
    const data::PRTDED::Record& deduction = session.rec<data::PRTDED>();
    const std::string employeeText = prCheckEmployeeText(session.rec<data::PREMP>());
    const std::string which = std::to_string(deduction.DedNumber) + " Emp:" + employeeText;
    data::Table<data::PRDDEP>& accounts = session.access<data::PRDDEP>();
    accounts.clear();
    accounts.rec().RecordID = static_cast<std::int32_t>(session.rec<data::PREMPD>().DDAccountNo);
    if (const int code = accounts.tryFetch(data::PRDDEP::KeyRecordID)) {
        logError(run_, "PRDDep Read Error" + std::to_string(code) + ", PRCheckPosting44 Ded:" + which,
                 "PRCheckPosting44");
        return;
    }
    data::PRDDEP::Record& account = accounts.rec();
    const std::string type(account.AccountType.clip());
    if (type != "C" && type != "S") {
        logError(run_, "Direct Deposit Error3: Missing type (savings or checking) for Emp# " + employeeText);
        return;
    }
    const Decimal amount(deduction.Amount);
    account.CurrentDeposit = Decimal(account.CurrentDeposit) + amount;
    const bool checking = type == "C";
    if (const int code = accounts.tryUpdate()) {
        const char* tag = checking ? "PRCheckPosting42" : "PRCheckPosting43";
        logError(run_, "Write Error" + std::to_string(code) + ", " + tag + " Ded:" + which, tag);
        return;
    }
    payroll::Exact& deposit = checking ? values_.checkingDeposit : values_.savingsDeposit;
    deposit = Decimal(deposit) + amount;
}

// The detail lines of the posted check, one per step: the latest work date and the state and
// local totals. The lines were read once, before any is worked on (the work writes other tables
// only, and reads the line from its buffer). The employee row keeps the latest work date in its
// buffer: the end of the employee writes it once with everything else the run changed.
void PRCheckRun::postDetailLines(const std::vector<data::PRDETAIL::Record>& lines)
{
    data::Session& session = run_.session;
    data::PREMP::Record& employee = session.rec<data::PREMP>();
    values_.latestWorkDate = employee.LastPaidWorkDate;
    const std::uint32_t checkId = session.rec<data::PRTRANS>().TransID;
    data::Table<data::PRDETAIL>& details = session.access<data::PRDETAIL>();
    std::vector<PayrollLineWithholdings>& withheld = handed_.withholdings[checkId];
    withheld.clear();
    for (const data::PRDETAIL::Record& line : lines)
        withheld.push_back(payrollLineWithholdings(line));
    // The employee's state and locality total rows stay with the check's lines and are written
    // once after them (also after a cancel, as the lines done so far wrote them).
    payroll::HeldEmployeeTotals totals;
    for (const data::PRDETAIL::Record& line : lines) {
        details.rec() = line;
        values_.latestWorkDate = std::max(values_.latestWorkDate, line.Date);
        payroll::PREmpSLupdateQTD(payroll_, totals);
        if (stopRequested())
            break;
    }
    totals.writeAll(run_);
    employee.LastPaidWorkDate = values_.latestWorkDate;
}

// The employee's remaining pay onto the main bank account (active direct deposit), or counted
// as a prenote (paid by paper check); then the ACH entries and the kind of the employee's line.
void PRCheckRun::depositPay()
{
    data::Session& session = run_.session;
    const data::Globals& globals = run_.globals();
    const data::PREMP::Record& employee = session.rec<data::PREMP>();
    const bool directDeposit = employee.DirectDeposit != 0 && employee.DDStatus != 0 && !forcePaychecks();
    mainAccountId_ = 0;
    mainAccountDeposit_ = Decimal(0);
    if (Decimal(values_.employeeRemainingPay).isZero() && !(employee.DDStatus != 0 && !forcePaychecks())) {
        employeeLineDescription_ = "Void Check";
        employeeLineAccount_ = globals.ACCOUNTFIELD.str();
        return;
    }
    if (directDeposit) {
        data::Table<data::PRDDEP>& accounts = session.access<data::PRDDEP>();
        accounts.clear();
        accounts.rec().RecordID = static_cast<std::int32_t>(prCheckDigitsValue(employee.DDAccountID.str()).value_or(Decimal(0)).toInt());
        if (accounts.rec().RecordID != 0 && accounts.tryFetch(data::PRDDEP::KeyRecordID) == 0) {
            const std::string employeeText = prCheckEmployeeText(employee);
            data::PRDDEP::Record& account = accounts.rec();
            const std::string type(account.AccountType.clip());
            const Decimal remaining(values_.employeeRemainingPay);
            if (employee.DDStatus == 2) {
                run_.DirectDepositTotal2 = Decimal(run_.DirectDepositTotal2) + remaining;
            } else if (employee.DDStatus == 1 && type != "C" && type != "S") {
                // Checked before any amount moves: the pay stays on the paper-check line.
                logError(run_, "Direct Deposit Error1: Missing type (savings or checking) for Emp# " + employeeText);
            } else if (employee.DDStatus == 1) {
                account.CurrentDeposit = Decimal(account.CurrentDeposit) + remaining;
                account.DepositToDate = Decimal(account.DepositToDate) + remaining;
                if (const int code = accounts.tryUpdate()) {
                    logError(run_, "Write Error" + std::to_string(code) + ", PRDDep - PRCheckPosting36 Emp:" + employeeText,
                             "PRCheckPosting36");
                } else {
                    payroll::Exact& deposit = type == "S" ? values_.savingsDeposit : values_.checkingDeposit;
                    deposit = Decimal(deposit) + remaining;
                    values_.employeeRemainingPay = Decimal(0);
                    mainAccountId_ = account.RecordID;
                    mainAccountDeposit_ = remaining;
                }
            }
        }
    }
    buildEntries();
    if (!Decimal(values_.employeeRemainingPay).isZero()) {
        employeeLineDescription_ = "Payroll Check";
        employeeLineAccount_ = globals.ACCOUNTFIELD.str();
    } else {
        employeeLineDescription_ = "Direct Deposit";
        employeeLineAccount_ = globals.DDCASHACCOUNT.str();
    }
}

// The employee's ACH entries, when the employee's deposits or the run's prenotes call for them.
// What no entry carries to the bank is not booked as deposited: it stays on the paper check.
void PRCheckRun::buildEntries()
{
    const Decimal deposits =
        Decimal(values_.checkingDeposit) + Decimal(values_.savingsDeposit) + Decimal(run_.DirectDepositTotal2);
    if (deposits.isZero() || !ach_.employeeEntries)
        return;
    const payroll::ACHEmployeeResult result = ach_.employeeEntries(*this);
    const Decimal notSent = result.CheckingNotSent + result.SavingsNotSent;
    if (notSent.isZero())
        return;
    values_.checkingDeposit = Decimal(values_.checkingDeposit) - result.CheckingNotSent;
    values_.savingsDeposit = Decimal(values_.savingsDeposit) - result.SavingsNotSent;
    values_.employeeRemainingPay = Decimal(values_.employeeRemainingPay) + notSent;
    for (const payroll::ACHAmountNotSent& account : result.NotSent)
        takeBackDeposit(account);
}

// A bank account whose amount reached no entry did not receive it: its run's deposit, and what
// the run added to its running total, are taken back.
void PRCheckRun::takeBackDeposit(const payroll::ACHAmountNotSent& notSent)
{
    if (notSent.Amount.isZero())
        return;
    data::Table<data::PRDDEP>& accounts = run_.session.access<data::PRDDEP>();
    accounts.clear();
    accounts.rec().RecordID = notSent.RecordID;
    int code = accounts.tryFetch(data::PRDDEP::KeyRecordID);
    if (code == 0) {
        data::PRDDEP::Record& account = accounts.rec();
        account.CurrentDeposit = Decimal(account.CurrentDeposit) - notSent.Amount;
        if (notSent.RecordID == mainAccountId_) {
            const Decimal added = std::min(notSent.Amount, mainAccountDeposit_);
            account.DepositToDate = Decimal(account.DepositToDate) - added;
            mainAccountDeposit_ -= added;
        }
        code = accounts.tryUpdate();
    }
    if (code != 0)
        logError(run_, "Write Error" + std::to_string(code) + ", PRDDep - PRCheckPosting36 Emp:" +
                           prCheckEmployeeText(run_.session.rec<data::PREMP>()),
                 "PRCheckPosting36");
}

// The employee's prenote goes live, the pending wage bases are paid, the checks are no longer
// pending; the employee's ledger line; the run's totals.
void PRCheckRun::endEmployee()
{
    data::Table<data::PREMP>& employees = run_.session.access<data::PREMP>();
    data::PREMP::Record& employee = employees.rec();
    if (employee.DDStatus == 2 && !forcePaychecks())
        employee.DDStatus = 1;
    employee.WageBaseToDate1 = Decimal(employee.WageBaseToDate1) + Decimal(employee.WageBasePending1);
    employee.WageBaseToDate2 = Decimal(employee.WageBaseToDate2) + Decimal(employee.WageBasePending2);
    employee.WageBaseToDate3 = Decimal(employee.WageBaseToDate3) + Decimal(employee.WageBasePending3);
    employee.WageBaseToDate4 = Decimal(employee.WageBaseToDate4) + Decimal(employee.WageBasePending4);
    employee.WageBasePending1 = Decimal(0);
    employee.WageBasePending2 = Decimal(0);
    employee.WageBasePending3 = Decimal(0);
    employee.WageBasePending4 = Decimal(0);
    employee.CheckPending = 0;
    if (const int code = employees.tryUpdate())
        logError(run_, "PREmp Write Error" + std::to_string(code) + ", PRCheckPosting09", "PRCheckPosting09");
    writeEmployeeLine();
    values_.paperCheckTotal = Decimal(values_.paperCheckTotal) + Decimal(values_.employeeRemainingPay);
    run_.DirectDepositTotal =
        Decimal(run_.DirectDepositTotal) + Decimal(values_.checkingDeposit) + Decimal(values_.savingsDeposit);
    values_.employeeRemainingPay = Decimal(0);
    values_.checkingDeposit = Decimal(0);
    values_.savingsDeposit = Decimal(0);
    values_.checkPosted = false;
}

} // namespace corlane::cormisc
