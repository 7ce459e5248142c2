#pragma once
// A company for the payables check reports: the payables report company with check lines of a
// journal on a checking account, the payments that point to them, ledger limits rows and an
// account reconciliation layout with its bank row, whose files go to a folder of the bank's own.

#include "APReportCompany.h"

#include "cormisc/postingreports/reconciliation/ReconciliationLayout.h"

#include "cordata/tables/APINVPMT.h"
#include "cordata/tables/GLBANK.h"
#include "cordata/tables/GLLIMITS.h"
#include "cordata/tables/JCLIMITS.h"
#include "framework/ScriptedDesktopOpener.h"
#include "support/TempFolder.h"

#include <filesystem>
#include <string>

namespace corlane::cormisc::testing {

inline constexpr int CheckRunJournal = 21;

struct PaymentRow {
    std::uint32_t invoiceId = 0;
    const char* checkNo = "";
    std::int32_t lineId = 0; // the check's ledger line (APIP:GLTID)
    const char* paid = "0";
    const char* discount = "0";
    const char* retention = "0";
    int handCheck = 0;
    std::int32_t coPayee = 0;
    const char* account = "1000";
    std::uint32_t posted = 1;
};

class APCheckReportCompany : public APReportCompany {
public:
    APCheckReportCompany()
    {
        globals().POSTTYPE = PostType::APChecks;
        globals().REPORTFILTER = "POSTING";
        setLastJournal(CheckRunJournal);
        std::filesystem::create_directories(bankFolder());
    }

    std::filesystem::path bankFolder() const { return bank_.path() / "bank1000"; }

    // The ledger line of a check: a credit to the checking account unless `side` says "D".
    data::GLTRANS::Record& checkLine(std::int32_t recordId, const char* checkNo, const char* amount,
                                     const char* side = "C", const char* account = "1000",
                                     int journal = CheckRunJournal)
    {
        data::GLTRANS::Record& line = glLine(recordId, journal, side, amount, "Check");
        line.AccountNumber = account;
        line.CheckNo = checkNo;
        return line;
    }

    void addCheckLine(std::int32_t recordId, const char* checkNo, const char* amount, const char* side = "C",
                      const char* account = "1000", int journal = CheckRunJournal)
    {
        checkLine(recordId, checkNo, amount, side, account, journal);
        insertGLLine();
    }

    void addPayment(const PaymentRow& row)
    {
        data::Table<data::APINVPMT>& payments = table<data::APINVPMT>();
        payments.clear();
        data::APINVPMT::Record& payment = payments.rec();
        payment.RecordID = ++lastPaymentId_;
        payment.InvoiceID = row.invoiceId;
        payment.CheckNo = row.checkNo;
        payment.GLTID = row.lineId;
        payment.AMOUNTPAID = dec(row.paid);
        payment.DISCOUNTTAKEN = dec(row.discount);
        payment.RETENTIONPAID = dec(row.retention);
        payment.HandCheck = static_cast<std::uint8_t>(row.handCheck);
        payment.CoPayee = row.coPayee;
        payment.CheckingAccount = row.account;
        payment.POSTED = row.posted;
        ASSERT_EQ(payments.tryInsert(), 0);
    }

    // A ledger limits row for the register of account `account`; change it before insertLimits().
    data::GLLIMITS::Record& limits(std::uint32_t id, const char* account)
    {
        data::Table<data::GLLIMITS>& rows = table<data::GLLIMITS>();
        rows.clear();
        data::GLLIMITS::Record& row = rows.rec();
        row.LimitID = id;
        row.UserID = "ABC";
        row.Report = "Check Register";
        row.ReportTitle = "Checks of 1000";
        row.AccountMode = 1;
        row.AccountFrom = account;
        row.AccountTo = account;
        return row;
    }

    void insertLimits() { ASSERT_EQ(table<data::GLLIMITS>().tryInsert(), 0); }

    // A fixed-length layout of check number (10) and amount (12) for account 1000, written at the
    // end of each check run to "recon.txt" in the bank's folder.
    void addLayout(bool handwritten = false)
    {
        data::Table<data::JCLIMITS>& rows = table<data::JCLIMITS>();
        rows.clear();
        data::JCLIMITS::Record& row = rows.rec();
        row.Report = ReconciliationLayoutReport;
        row.ReportTitle = ReconciliationLayoutReport;
        row.NameTo = "1000";
        row.NameFrom = (bankFolder() / "recon.txt").string();
        row.LAYOUT = layoutText_;
        row.ORIENTATION = "F";
        row.ACCOUNTFROM = "mmddyyyy";
        row.PRINTAMOUNTS = 1;
        row.TYPES = handwritten ? 1 : 0;
        ASSERT_EQ(rows.tryPrimeAutoInc(), 0);
        ASSERT_EQ(rows.tryInsert(), 0);
        data::Table<data::GLBANK>& banks = table<data::GLBANK>();
        banks.clear();
        banks.rec().Account = "1000";
        banks.rec().RoutingNumber = "011000015";
        banks.rec().BankAccountNumber = "4455667788";
        ASSERT_EQ(banks.tryInsert(), 0);
    }

    void setLayoutText(std::string text) { layoutText_ = std::move(text); }

    fw::ScriptedDesktopOpener desktop;

private:
    testsupport::TempFolder bank_;
    std::int32_t lastPaymentId_ = 0;
    std::string layoutText_ = ">CKN006RZN>AMT010RZN";
};

} // namespace corlane::cormisc::testing
