#pragma once
// A company whose payroll check run has just paid its checks, the rows written directly as a
// posted run leaves them: paychecks of journal 40 stamped with the paid journal, their checking
// account (the direct-deposit cash account for a direct deposit) and direct-deposit flag, their
// detail lines and deductions, deduction definitions, the journal's ledger lines, and an account
// reconciliation layout for checking account 1000 with its bank row, whose file goes to a folder
// of the bank's own.

#include "cormisc/posting/payroll/PayrollPostingReportCompany.h"

#include "cormisc/posting/engine/PostingRun.h"
#include "cormisc/postingreports/reconciliation/ReconciliationLayout.h"

#include "cordata/tables/GLBANK.h"
#include "cordata/tables/GLLIMITS.h"
#include "cordata/tables/JCLIMITS.h"
#include "framework/ScriptedDesktopOpener.h"
#include "support/TempFolder.h"

#include <filesystem>
#include <fstream>
#include <string>

namespace corlane::cormisc::testing {

inline constexpr int PaidJournal = 40;
inline constexpr const char* PaperAccount = "1000";
inline constexpr const char* DepositAccount = "1010";

class PayrollCheckRegisterCompany : public PayrollPostingReportCompany {
public:
    PayrollCheckRegisterCompany()
    {
        globals().POSTTYPE = PostType::PayrollChecks;
        std::filesystem::create_directories(bankFolder());
    }

    std::filesystem::path bankFolder() const { return bank_.path() / "bank1000"; }
    std::filesystem::path reconciliationFile() const { return bankFolder() / "recon.txt"; }

    // An employee with the full name the register prints.
    void addWorker(std::uint32_t id, const char* first, const char* last)
    {
        data::PREMP::Record row{};
        row.EmployeeID = id;
        row.FirstName = first;
        row.LastName = last;
        row.FullName = std::string(first) + " " + last;
        insert<data::PREMP>(row);
    }

    // A check that journal 40 paid on account 1000, dated 11/08/24; change it before insertCheck().
    data::PRTRANS::Record& paycheck(std::uint32_t transId, std::uint32_t employee, const char* checkNo,
                                    const char* net, int journal = PaidJournal)
    {
        data::PRTRANS::Record& row = check(transId, employee, "0", net, 39);
        row.PaidJournalNo = journal;
        row.Paid = 1;
        row.CHECKNO = checkNo;
        row.CHECKDATE = makeDate(11, 8, 2024);
        row.CheckingAccount = PaperAccount;
        return row;
    }

    void addPaycheck(std::uint32_t transId, std::uint32_t employee, const char* checkNo, const char* net)
    {
        paycheck(transId, employee, checkNo, net);
        insertCheck();
    }

    // A direct deposit: the flag and the direct-deposit cash account.
    void addDeposit(std::uint32_t transId, std::uint32_t employee, const char* checkNo, const char* net)
    {
        data::PRTRANS::Record& row = paycheck(transId, employee, checkNo, net);
        row.DirectDeposit = 1;
        row.CheckingAccount = DepositAccount;
        insertCheck();
    }

    void addDeductionType(std::uint16_t number, const char* abbreviation, bool employerOnly = false,
                          bool directDeposit = false)
    {
        data::PRDED::Record row{};
        row.DedNumber = number;
        row.DESCRIPTION = abbreviation;
        row.Abbreviation = abbreviation;
        row.EmployerOnly = employerOnly ? 1 : 0;
        row.DirectDeposit = directDeposit ? 1 : 0;
        insert<data::PRDED>(row);
    }

    // The employee's withholdings of one detail line of the check.
    void addWithholdings(std::uint32_t transId, std::int32_t employee, const char* workersComp,
                         const char* moreWorkersComp, const char* unemployment, const char* liability,
                         const char* disability)
    {
        data::PRDETAIL::Record& line = detailLine(transId, employee, 1, "0");
        line.WCEmple = dec(workersComp);
        line.AddWCEmple = dec(moreWorkersComp);
        line.StateUnempWith = dec(unemployment);
        line.LBEmple = dec(liability);
        line.SDIWith = dec(disability);
        insertDetailLine();
    }

    // A ledger line of journal 40 on `account`, with a check number when it pays a check.
    void addJournalLine(std::int32_t recordId, const char* account, const char* side, const char* amount,
                        const char* checkNo = "", const char* description = "Net Pay", std::uint32_t employee = 0)
    {
        data::GLTRANS::Record& line = glLine(recordId, PaidJournal, side, amount, description);
        line.AccountNumber = account;
        line.EmployeeID = employee;
        line.CheckNo = checkNo;
        insertGLLine();
    }

    // A fixed-length layout for account 1000 (check number 15, amount 10 in cents, payee 12,
    // second payee 6, date), written at the end of each check run to recon.txt in the bank's folder.
    void addLayout()
    {
        data::Table<data::JCLIMITS>& rows = table<data::JCLIMITS>();
        rows.clear();
        data::JCLIMITS::Record& row = rows.rec();
        row.Report = ReconciliationLayoutReport;
        row.ReportTitle = ReconciliationLayoutReport;
        row.NameTo = PaperAccount;
        row.NameFrom = reconciliationFile().string();
        row.LAYOUT = ">CKN015LSN>AMT010RZN>PA1012LSN>PA2006LSN>CKD006LSN";
        row.ORIENTATION = "F";
        row.ACCOUNTFROM = "mmddyy";
        row.PRINTAMOUNTS = 1;
        ASSERT_EQ(rows.tryPrimeAutoInc(), 0);
        ASSERT_EQ(rows.tryInsert(), 0);
        data::Table<data::GLBANK>& banks = table<data::GLBANK>();
        banks.clear();
        banks.rec().Account = PaperAccount;
        banks.rec().RoutingNumber = "011000015";
        banks.rec().BankAccountNumber = "4455667788";
        ASSERT_EQ(banks.tryInsert(), 0);
    }

    static std::vector<std::string> fileLines(const std::filesystem::path& file)
    {
        std::vector<std::string> lines;
        std::ifstream in(file);
        for (std::string line; std::getline(in, line);) {
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            lines.push_back(line);
        }
        return lines;
    }

    fw::ScriptedDesktopOpener desktop;

private:
    testsupport::TempFolder bank_;
};

} // namespace corlane::cormisc::testing
