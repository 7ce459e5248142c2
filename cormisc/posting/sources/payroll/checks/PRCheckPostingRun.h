#pragma once
// The work of one payroll check posting (PRCheckPosting.h tells its course): the run frame of the
// check run, with the working values its steps share. The employee loop is a step
// object: one employee per step, the question "Do you wish to cancel the posting?" between two
// employees and between two detail lines of a check.
//
//   start       the run log ("Start Payroll Check Posting"), the run's own transaction when its
//               starter holds none, the check-run log row of the run, the fiscal period, PLDDEP,
//               the journal number
//   employees   per employee with printed checks: each check paid and added to the period
//               totals, its deductions and detail lines; the employee's pay deposited on the
//               bank accounts; the employee's ACH entries; the employee's ledger line
//   run lines   the ACH offset entry, "D.Deposit Transfer", "Direct Deposits",
//               "Wages Payable (Reversal)", "Funds Transfer"
//   closing     SYSTEMS, distribution accounts, the exceptions window, the confirmation number,
//               the reports, RollbackCommit

#include "cordata/tables/PRDETAIL.h"
#include "cormisc/posting/payroll/PayrollAmounts.h"
#include "cormisc/posting/payroll/PayrollRun.h"
#include "cormisc/posting/engine/PostingRun.h"
#include "cormisc/posting/engine/SourceRoutineTable.h"
#include "cormisc/postingreports/PayrollCheckRunRows.h"
#include "cormisc/posting/sources/payroll/checks/ACHRunValues.h"
#include "cormisc/posting/sources/payroll/checks/PRCheckPostingReports.h"

#include "runtime/Dates.h"
#include "runtime/Decimal.h"
#include "runtime/FixedText.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace corlane::cormisc {

class PRCheckRun;

// The working values of one employee and of the run, as the direct-deposit entries read them.
struct PRCheckRunValues {
    // -- The employee being posted
    payroll::Exact employeeRemainingPay; // net pay of the checks posted, less what was deposited
    payroll::Exact checkingDeposit;      // what the employee's checking accounts receive
    payroll::Exact savingsDeposit;       // what the employee's savings accounts receive
    bool checkPosted = false;            // at least one check of the employee was posted
    Date latestWorkDate = 0;             // latest PRDET:Date of the employee's posted checks
    // -- The run
    payroll::Exact paperCheckTotal;      // remaining pay of every employee, paid by paper check
    // The run direct-deposit total and the run prenote total live in the run frame
    // (PostingRun::DirectDepositTotal and DirectDepositTotal2), for the completion of the file.
};

// The direct-deposit (ACH) entries of the run: the entries of one employee's bank accounts
// (which start the file at the first employee with direct-deposit activity) and the end of the
// entries (credit total, sorted entries, offset entry). Each is called with the run, whose
// values, record buffers (PREMP of the employee), run frame and ACH values hold what the entries
// need. What an employee's entries could not send is not booked as deposited: it stays on the
// employee's paper check.
struct PRCheckACHSteps {
    std::function<payroll::ACHEmployeeResult(PRCheckRun&)> employeeEntries;
    std::function<void(PRCheckRun&)> endEntries;
};

// The library's steps (ACHEntries.h).
PRCheckACHSteps prCheckACHSteps();

class PRCheckRun {
public:
    PRCheckRun(PostingRun& run, RunControl& control, const PRCheckReportFinder& reports, PRCheckACHSteps ach);
    PRCheckRun(const PRCheckRun&) = delete;
    PRCheckRun& operator=(const PRCheckRun&) = delete;

    void post();

    PostingRun& postingRun() { return run_; }
    payroll::PayrollRun& payrollRun() { return payroll_; }
    PRCheckRunValues& values() { return values_; }
    payroll::ACHRunValues& achValues() { return achValues_; }
    bool forcePaychecks() const;

private:
    // ---- Course (PRCheckPostingRun.cpp)
    bool start();
    bool takeTablesAndTransaction();
    void testCheckRunLog();
    void readFiscalPeriod();
    bool makeDepositLogReady();
    bool startJournal();
    void postEmployees();
    bool stopRequested();
    void close();
    void printReports();
    void end();

    // ---- Employees and checks (PRCheckPostingEmployees.cpp)
    bool postNextEmployee();
    void postEmployee();
    void clearCurrentDeposits();
    void postWaitingChecks();
    void postCheck();
    void moveCheckNumbers();
    struct HeldCheckNumbers;
    HeldCheckNumbers* heldCheckNumbers(const String<12>& account);
    bool readCheckingAccount(const String<12>& account);
    void writeCheckNumbers();
    void postDeductions();
    void postDeduction();
    bool readEmployeeDeduction(std::uint16_t dedNumber);
    bool readDeductionYear(std::uint16_t dedNumber);
    void depositDeduction();
    std::vector<data::PRDETAIL::Record> detailLinesOf(std::uint32_t checkId);
    void postDetailLines(const std::vector<data::PRDETAIL::Record>& lines);
    void depositPay();
    void buildEntries();
    void takeBackDeposit(const payroll::ACHAmountNotSent& notSent);
    void endEmployee();

    // ---- Ledger lines (PRCheckPostingLines.cpp)
    void startLine(const std::string& account, const Decimal& amount, bool credit, Date transDate,
                   const std::string& description);
    void insertLine(const char* tag);
    void writeEmployeeLine();
    void writeRunLines();
    std::string validatedAccount(const std::string& account, const std::string& label);

    PostingRun& run_;
    RunControl& control_;
    const PRCheckReportFinder& reports_;
    PRCheckACHSteps ach_;
    payroll::ACHRunValues achValues_;
    payroll::PayrollRun payroll_;
    PRCheckRunValues values_;
    bool ownTransaction_ = false;

    std::int64_t journalNo_ = 0;
    std::int32_t lineId_ = 0; // the last GL line id given
    std::int32_t lineNo_ = 0; // the last line number given
    Decimal progressStep_;
    // The walk of the employees has started (at the first step).
    bool employeeWalkStarted_ = false;
    // The employee's ledger line, as the deposit of the pay decides it.
    std::string employeeLineDescription_;
    std::string employeeLineAccount_;
    // The employee's main bank account and what the run added to its running total.
    std::int32_t mainAccountId_ = 0;
    Decimal mainAccountDeposit_;
    // The next check and direct-deposit numbers of the accounts the run's checks were paid from,
    // the account of the last check last; written after the last employee.
    struct HeldCheckNumbers {
        String<12> account;
        Decimal nextCheckNo;
        Decimal nextDDNo;
        bool checkNoMoved = false;
        bool ddNoMoved = false;
    };
    std::vector<HeldCheckNumbers> heldNumbers_;
    String<15> lastCheckNo_;
    Date lastCheckDate_ = 0;
    // What the run has read of the checks it paid, for the register.
    PayrollCheckRunRows handed_;
};

} // namespace corlane::cormisc
