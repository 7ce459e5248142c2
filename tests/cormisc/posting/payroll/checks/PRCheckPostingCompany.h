#pragma once
// A company for the tests of the payroll check posting: the payroll posting company with the
// paper checks' account 1000 (next check 5001), the direct-deposit cash account 1020 (next
// voucher 1050), wages payable 2200, a savings deduction paid by direct deposit, and helpers that
// give an employee direct deposit and bank accounts, add printed checks with a detail line and a
// deduction, and run the posting as the engine runs it (the ACH entries stood in for, or, once the
// direct-deposit cash account has its bank settings, written and completed into "ACH.TXT" as the
// program does), after the check printing's check-run log row.

#include "cormisc/posting/payroll/PayrollPostingCompany.h"

#include "cormisc/posting/engine/CheckRunEndings.h"

#include "cordata/tables/CHECKLOG.h"
#include "cordata/tables/GLBANK.h"
#include "cordata/tables/GLMASTER.h"
#include "cordata/tables/PLDDEP.h"
#include "cordata/tables/PRDDEP.h"
#include "cordata/tables/PRDED.h"
#include "cordata/tables/PRDETAIL.h"
#include "cordata/tables/PREMP.h"
#include "cordata/tables/PRTDED.h"
#include "cordata/tables/PRTRANS.h"
#include "cormisc/frame/CompanyRecords.h"
#include "cormisc/posting/sources/payroll/checks/PRCheckPostingRun.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corlane::cormisc::testing {

inline constexpr const char* PRCheckCompleted = "Payroll Check Posting process is completed.";
inline constexpr std::uint16_t SavingsDeposit = 4;

class PRCheckPostingCompany : public PayrollPostingCompany {
public:
    PRCheckPostingCompany()
    {
        addAccount("1020", "Direct Deposit Cash");
        addBalances("1020");
        setNextNumbers("1000", "5001", "0");
        setNextNumbers("1020", "0", "1050");
        addDeduction(SavingsDeposit, "Savings Deposit Deduction", [](data::PRDED::Record& row) {
            row.Abbreviation = "SAVDD";
            row.DirectDeposit = 1;
        });
        for (const data::TableDef* table : {&data::PRDDEP::def(), &data::PLDDEP::def(), &data::CHECKLOG::def(),
                                            &data::PRTRANS::def(), &data::PRTDED::def(), &data::PRDETAIL::def(),
                                            &data::PRPRIOR::def(), &data::PRPRIORD::def()})
            EXPECT_EQ(session().manager(*table).tryOpen(), 0) << table->name;
        globals().SELECTEDFISCALPERIOD = 3;
        globals().CURRENTFISCALPERIOD = 3;
        globals().ACCOUNTFIELD = "1000";
        globals().DDCASHACCOUNT = "1020";
        globals().GLOBALDATE = makeDate(11, 15, 2024);
        globals().OFFSETDATE = makeDate(11, 16, 2024);
        globals().DECIMALVARIABLE = Decimal(0);
        globals().SEPARATEPOSTINGREPORTS = 1;
        setLastJournalNo(40);
    }

    void setNextNumbers(const char* account, const char* nextCheck, const char* nextVoucher)
    {
        data::Table<data::GLMASTER>& accounts = session().access<data::GLMASTER>();
        accounts.clear();
        accounts.rec().AccountNumber = account;
        ASSERT_EQ(accounts.tryFetch(data::GLMASTER::KeyAccount), 0) << account;
        accounts.rec().CheckingAccount = 1;
        accounts.rec().NextCheckNo = dec(nextCheck);
        accounts.rec().NextDDNo = dec(nextVoucher);
        ASSERT_EQ(accounts.tryUpdate(), 0);
    }

    // The bank settings of the direct-deposit cash account 1020 at First Builders Bank (no offset
    // entry, the file into the export folder): from now on the run writes its ACH entries and a
    // committed run puts "ACH.TXT" in place.
    void addBankSettings()
    {
        data::Table<data::GLBANK>& banks = session().access<data::GLBANK>();
        ASSERT_EQ(banks.tryOpen(), 0);
        banks.clear();
        data::GLBANK::Record& bank = banks.rec();
        bank.Account = "1020";
        bank.Type = "G";
        bank.BankName = "First Builders Bank";
        bank.CompanyIDPrefix = "1";
        bank.RoutingNumber = "091000019";
        bank.Origin = "1371234567";
        bank.EFTFolder = exportFolder().string();
        bank.OriginatingDFI = "09100001";
        bank.CompanyName = "Test Contracting";
        bank.CompanyID = "37-1234567";
        ASSERT_EQ(banks.tryInsert(), 0);
        withBankFile = true;
    }

    data::GLMASTER::Record account(const char* number)
    {
        data::Table<data::GLMASTER>& accounts = session().access<data::GLMASTER>();
        accounts.clear();
        accounts.rec().AccountNumber = number;
        EXPECT_EQ(accounts.tryFetch(data::GLMASTER::KeyAccount), 0) << number;
        return accounts.rec();
    }

    // A bank account of the employee; answers its record id.
    std::int32_t addBankAccount(std::int32_t employee, const char* type, const char* depositedSoFar = "100.00")
    {
        data::Table<data::PRDDEP>& accounts = session().access<data::PRDDEP>();
        accounts.clear();
        EXPECT_EQ(accounts.tryPrimeAutoInc(), 0);
        accounts.rec().EmployeeID = employee;
        accounts.rec().RoutingNumber = "071000013";
        accounts.rec().AccountNumber = "5550" + std::to_string(employee);
        accounts.rec().AccountType = type;
        accounts.rec().DepositToDate = dec(depositedSoFar);
        accounts.rec().CurrentDeposit = dec("12.34"); // the last run's, cleared by this one
        EXPECT_EQ(accounts.tryInsert(), 0);
        return accounts.rec().RecordID;
    }

    data::PRDDEP::Record bankAccount(std::int32_t recordId)
    {
        data::Table<data::PRDDEP>& accounts = session().access<data::PRDDEP>();
        accounts.clear();
        accounts.rec().RecordID = recordId;
        EXPECT_EQ(accounts.tryFetch(data::PRDDEP::KeyRecordID), 0) << recordId;
        return accounts.rec();
    }

    template <class Change>
    void changeEmployee(std::int32_t employee, Change change)
    {
        data::Table<data::PREMP>& employees = session().access<data::PREMP>();
        employees.clear();
        employees.rec().EmployeeID = static_cast<std::uint32_t>(employee);
        ASSERT_EQ(employees.tryFetch(data::PREMP::KeyEmployeeID), 0) << employee;
        change(employees.rec());
        ASSERT_EQ(employees.tryUpdate(), 0);
    }

    data::PREMP::Record employee(std::int32_t id)
    {
        data::Table<data::PREMP>& employees = session().access<data::PREMP>();
        employees.clear();
        employees.rec().EmployeeID = static_cast<std::uint32_t>(id);
        EXPECT_EQ(employees.tryFetch(data::PREMP::KeyEmployeeID), 0) << id;
        return employees.rec();
    }

    // The employee's direct deposit: its state and main account.
    void giveDirectDeposit(std::int32_t employee, std::uint8_t status, std::int32_t mainAccount)
    {
        changeEmployee(employee, [&](data::PREMP::Record& row) {
            row.DirectDeposit = 1;
            row.DDStatus = status;
            row.DDAccountID = std::to_string(mainAccount);
        });
    }

    // A printed check waiting to be posted (Paid 2), its employee marked, one detail line worked
    // on `workDate`.
    std::uint32_t addPrintedCheck(std::int32_t employee, const char* checkNo, const char* netPay, Date checkDate,
                                  Date workDate, std::uint8_t paid = 2)
    {
        data::Table<data::PRTRANS>& checks = session().access<data::PRTRANS>();
        checks.clear();
        data::PRTRANS::Record& check = checks.rec();
        check.TransID = ++lastCheckId_;
        check.EmployeeID = employee;
        check.Paid = paid;
        check.CHECKNO = checkNo;
        check.CHECKDATE = checkDate;
        check.GROSSPAY = dec(netPay) + dec("200.00");
        check.NETPAY = dec(netPay);
        check.FEDERAL = dec("200.00");
        EXPECT_EQ(checks.tryInsert(), 0);
        data::Table<data::PRDETAIL>& details = session().access<data::PRDETAIL>();
        details.clear();
        details.rec().DetailID = check.TransID;
        details.rec().TransID = check.TransID;
        details.rec().EmployeeID = employee;
        details.rec().Date = workDate;
        details.rec().DetailType = "G/L Account";
        EXPECT_EQ(details.tryInsert(), 0);
        changeEmployee(employee, [](data::PREMP::Record& row) { row.CheckPending = 1; });
        return check.TransID;
    }

    void addCheckDeduction(std::uint32_t transId, std::uint16_t deduction, const char* amount)
    {
        data::Table<data::PRTDED>& deductions = session().access<data::PRTDED>();
        deductions.clear();
        EXPECT_EQ(deductions.tryPrimeAutoInc(), 0);
        deductions.rec().TransID = static_cast<std::int32_t>(transId);
        deductions.rec().DedNumber = deduction;
        deductions.rec().Amount = dec(amount);
        EXPECT_EQ(deductions.tryInsert(), 0);
    }

    // The deduction's employee row pays into `bankAccount`.
    void payDeductionInto(std::int32_t employee, std::uint16_t deduction, std::int32_t bankAccount)
    {
        data::Table<data::PREMPD>& rows = session().access<data::PREMPD>();
        rows.clear();
        EXPECT_EQ(rows.tryPrimeAutoInc(), 0);
        rows.rec().EmployeeID = employee;
        rows.rec().DedNumber = deduction;
        rows.rec().DDAccountNo = static_cast<std::uint32_t>(bankAccount);
        EXPECT_EQ(rows.tryInsert(), 0);
    }

    data::PRTRANS::Record check(std::uint32_t transId)
    {
        data::Table<data::PRTRANS>& checks = session().access<data::PRTRANS>();
        checks.clear();
        checks.rec().TransID = transId;
        EXPECT_EQ(checks.tryFetch(data::PRTRANS::KeyTransID), 0) << transId;
        return checks.rec();
    }

    // The check-run log row that the check printing opens for the run.
    void openCheckRunLog(const char* user = "ABC", const char* type = "PR")
    {
        data::Table<data::CHECKLOG>& log = session().access<data::CHECKLOG>();
        log.clear();
        EXPECT_EQ(log.tryPrimeAutoInc(), 0);
        log.rec().Type = type;
        log.rec().Date = makeDate(11, 5, 2024);
        log.rec().UserID = user;
        log.rec().Warning = 1;
        EXPECT_EQ(log.tryInsert(), 0);
    }

    std::vector<data::CHECKLOG::Record> checkRunLog()
    {
        std::vector<data::CHECKLOG::Record> found;
        data::Table<data::CHECKLOG>& log = session().access<data::CHECKLOG>();
        log.clear();
        log.setFirst(data::CHECKLOG::KeyRecordID);
        while (log.tryNext() == 0)
            found.push_back(log.rec());
        return found;
    }

    // The posting as the engine runs it, with the SYSTEMS row in its buffer and the ACH entries
    // counted instead of written.
    void postChecks()
    {
        if (withCheckRunRow)
            openCheckRunLog();
        globals().POSTTYPE = PostType::PayrollChecks;
        ASSERT_EQ(GetSystemsRecord(session()), 0);
        run = newRun();
        ScriptedRunControl control(withBankFile ? static_cast<RunEndings&>(checkEndings) : endings);
        control.requestAtCheck = stopAtCheck;
        const PRCheckReportFinder finder = [this](std::string_view procedure) -> PRCheckReport {
            return [this, name = std::string(procedure)](data::Session&, PostingReportOutput*, std::int64_t journal,
                                                         ReconciliationRun&, const PayrollCheckRunRows&) {
                reportCalls.push_back(name + " " + std::to_string(journal));
                return PostingStepResult{};
            };
        };
        PRCheckACHSteps ach;
        ach.employeeEntries = [this](PRCheckRun& checkRun) {
            const data::PREMP::Record& row = checkRun.postingRun().session.rec<data::PREMP>();
            achCalls.push_back("entries " + std::to_string(row.EmployeeID) + " checking " +
                               Decimal(checkRun.values().checkingDeposit).toString(2) + " savings " +
                               Decimal(checkRun.values().savingsDeposit).toString(2) + " prenote " +
                               Decimal(checkRun.postingRun().DirectDepositTotal2).toString(2));
            return achResult;
        };
        ach.endEntries = [this](PRCheckRun&) { achCalls.push_back("end"); };
        PRCheckRun(*run, control, finder, withBankFile ? prCheckACHSteps() : ach).post();
        declined = control.declined;
    }

    // The ledger lines of the run, as "account C/D amount description check".
    std::vector<std::string> journalTexts()
    {
        std::vector<std::string> lines;
        data::Table<data::GLTRANS>& journal = session().access<data::GLTRANS>();
        journal.clear();
        journal.setFirst(data::GLTRANS::KeyRecordID);
        while (journal.tryNext() == 0) {
            const data::GLTRANS::Record& line = journal.rec();
            lines.push_back(std::string(line.AccountNumber.clip()) + " " + line.CreditDebit.str() + " " +
                            Decimal(line.Amount).toString(2) + " " + line.Description.str() + " " +
                            line.CheckNo.str());
        }
        return lines;
    }

    // Debits less credits of every ledger line.
    Decimal journalBalance()
    {
        Decimal balance(0);
        data::Table<data::GLTRANS>& journal = session().access<data::GLTRANS>();
        journal.clear();
        journal.setFirst(data::GLTRANS::KeyRecordID);
        while (journal.tryNext() == 0) {
            const Decimal amount(journal.rec().Amount);
            balance += journal.rec().CreditDebit.str() == "D" ? amount : -amount;
        }
        return balance;
    }

    // The rows of every table the check posting may change.
    std::vector<std::string> checkTables()
    {
        return dumpTables({&data::PREMP::def(), &data::PRTRANS::def(), &data::PREMPD::def(), &data::PRPRIOR::def(),
                           &data::PRPRIORD::def(), &data::PREMPS::def(), &data::PREMPL::def(),
                           &data::PRPRIORS::def(), &data::PRPRIORL::def(), &data::PRDDEP::def(),
                           &data::GLMASTER::def(), &data::GLTRANS::def(), &data::GLBAL::def(), &data::SYSTEMS::def(),
                           &data::PLDDEP::def()});
    }

    // The check printing opened the run's check-run log row (postChecks opens it first).
    bool withCheckRunRow = true;
    // The run writes its ACH entries and its end completes the file (addBankSettings).
    bool withBankFile = false;
    CheckRunEndings checkEndings;
    std::vector<std::string> reportCalls;
    std::vector<std::string> achCalls;
    payroll::ACHEmployeeResult achResult; // what the stood-in entries answer

private:
    std::uint32_t lastCheckId_ = 900;
};

} // namespace corlane::cormisc::testing
