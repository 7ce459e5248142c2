#pragma once
// A company for the tests of the AP check posting: the AP run company with checking account 1000
// (next check 5001, next EFT number 1200) and its bank data for the EFT file (routing numbers
// with valid check digits, an offset entry, the bank's export folder), four vendors (two paid by
// EFT into a checking and a savings account, one sent a prenotification with its printed check),
// posted invoices with payments waiting, and the run driven as the engine drives it, with the
// EFT file completed and the reconciliation files put in place the way the program does.

#include "APRunCompany.h"
#include "cormisc/posting/engine/CheckRunEndings.h"

#include "cordata/tables/GLBANK.h"
#include "cordata/tables/GLMASTER.h"
#include "cordata/tables/JCLIMITS.h"
#include "cordata/tables/PLDDEP.h"
#include "cordata/tables/PRDDEP.h"
#include "cormisc/posting/engine/BankFileCompletion.h"
#include "cormisc/frame/CompanyRecords.h"
#include "cormisc/postingreports/reconciliation/ReconciliationLayout.h"
#include "cormisc/postingreports/reconciliation/ReconciliationRun.h"
#include "cormisc/posting/sources/payables/APCheckPosting.h"
#include "framework/ScriptedDesktopOpener.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace corlane::cormisc::testing {

inline constexpr const char* APCheckCompleted = "Accounts Payable Check Posting process is completed.";

// One payment row waiting to be posted.
struct WaitingPayment {
    std::uint32_t paymentId = 0;
    std::uint32_t invoiceId = 0;
    const char* checkNo = "";
    const char* paid = "0";
    std::uint8_t handCheck = 0; // 0 printed, 1 and 2 by hand, 3 EFT, 4 printed with a prenote
    std::uint32_t posted = 2;
    const char* retention = "0";
    std::int32_t coPayee = 0;
};

class APCheckCompany : public APRunCompany {
public:
    APCheckCompany()
    {
        data::Table<data::GLMASTER>& accounts = session().access<data::GLMASTER>();
        accounts.clear();
        accounts.rec().AccountNumber = "1000";
        EXPECT_EQ(accounts.tryFetch(data::GLMASTER::KeyAccount), 0);
        accounts.rec().CheckingAccount = 1;
        accounts.rec().NextCheckNo = dec("5001");
        accounts.rec().NextEFTNo = dec("1200");
        EXPECT_EQ(accounts.tryUpdate(), 0);

        data::Table<data::SYSTEMS>& systems = session().access<data::SYSTEMS>();
        systems.clear();
        EXPECT_EQ(systems.setStored(), 0);
        EXPECT_EQ(systems.tryNext(), 0);
        systems.rec().CompanyName = "Prairie Builders Inc";
        systems.rec().FedTaxID = "12-3456789";
        EXPECT_EQ(systems.tryUpdate(), 0);

        data::Table<data::GLBANK>& banks = session().access<data::GLBANK>();
        EXPECT_EQ(banks.tryOpen(), 0);
        banks.clear();
        data::GLBANK::Record& bank = banks.rec();
        bank.Account = "1000";
        bank.Type = "G";
        bank.BankName = "First Builders Bank";
        bank.CompanyIDPrefix = "1";
        bank.BankAccountNumber = "40012345";
        bank.RoutingNumber = "091000019";
        bank.DestinationRouting = "091000019";
        bank.Origin = "1123456789";
        bank.NameArrangement = 0;
        bank.OffsetEntry = 1;
        bank.EFTFolder = exportFolder().string();
        bank.OriginatingDFI = "09100001";
        bank.ReferenceCode = "AP000001";
        EXPECT_EQ(banks.tryInsert(), 0);

        addVendor(502, "Zenith Electric", "36-1111111");
        addVendor(503, "Ace Lumber", "36-2222222");
        addVendor(504, "Mason Concrete", "36-3333333");
        addDeposit(502, "071000013", "55501234", "C");
        addDeposit(503, "111000025", "7788990011", "S");
        addDeposit(504, "021000021", "123456789012", "C");

        for (const data::TableDef* table : {&data::PRDDEP::def(), &data::PLDDEP::def(), &data::JCLIMITS::def()})
            EXPECT_EQ(session().manager(*table).tryOpen(), 0) << table->name;
        globals().ACCOUNTFIELD = "1000";
        globals().GLOBALDATE = makeDate(3, 1, 2024);
        globals().OFFSETDATE = makeDate(3, 2, 2024);
        globals().DECIMALVARIABLE = Decimal(0);
        globals().SELECTEDFISCALPERIOD = 3;
    }

    void addVendor(std::uint32_t vendorId, const char* name, const char* federalId)
    {
        data::Table<data::APVENDOR>& vendors = session().access<data::APVENDOR>();
        vendors.clear();
        vendors.rec().VendorID = vendorId;
        vendors.rec().VendorName = name;
        vendors.rec().FederalID = federalId;
        vendors.rec().CurrentBalance = dec("10000.00");
        EXPECT_EQ(vendors.tryInsert(), 0);
    }

    void addDeposit(std::int32_t vendorId, const char* routing, const char* account, const char* type)
    {
        data::Table<data::PRDDEP>& deposits = session().access<data::PRDDEP>();
        EXPECT_EQ(deposits.tryOpen(), 0);
        deposits.clear();
        deposits.rec().VendorID = vendorId;
        deposits.rec().RoutingNumber = routing;
        deposits.rec().AccountNumber = account;
        deposits.rec().AccountType = type;
        deposits.rec().DepositToDate = dec("100.00");
        EXPECT_EQ(deposits.tryPrimeAutoInc(), 0);
        EXPECT_EQ(deposits.tryInsert(), 0);
    }

    // A posted invoice with `pending` waiting to be paid; type "" for a plain invoice.
    data::APINV::Record& addPostedInvoice(std::uint32_t invoiceId, std::uint32_t vendorId, const char* type,
                                          const char* approved, const char* pending, const char* discount = "0")
    {
        data::Table<data::APINV>& invoices = session().access<data::APINV>();
        invoices.clear();
        data::APINV::Record& invoice = invoices.rec();
        invoice.InvoiceID = invoiceId;
        invoice.VendorID = vendorId;
        invoice.InvoiceNo = "INV" + std::to_string(invoiceId);
        invoice.Type = type;
        invoice.Posted = 1;
        invoice.PayStatusFlag = "O";
        invoice.APAccount = "2000";
        invoice.SPAccount = "2100";
        invoice.ApprovedAmount = dec(approved);
        invoice.PENDINGPAYMENTS = dec(pending);
        invoice.DISCOUNTTOBEPOSTED = dec(discount);
        invoice.CheckNo = "OLD";
        EXPECT_EQ(invoices.tryInsert(), 0);
        return invoice;
    }

    void saveInvoice() { EXPECT_EQ(session().access<data::APINV>().tryUpdate(), 0); }

    void addWaitingPayment(const WaitingPayment& waiting)
    {
        data::Table<data::APINVPMT>& payments = session().access<data::APINVPMT>();
        payments.clear();
        data::APINVPMT::Record& payment = payments.rec();
        payment.RecordID = waiting.paymentId;
        payment.InvoiceID = waiting.invoiceId;
        payment.PAIDDATE = makeDate(2, 28, 2024);
        payment.POSTED = waiting.posted;
        payment.AMOUNTPAID = dec(waiting.paid);
        payment.RETENTIONPAID = dec(waiting.retention);
        payment.HandCheck = waiting.handCheck;
        payment.CheckNo = waiting.checkNo;
        payment.CheckingAccount = "1000";
        payment.CoPayee = waiting.coPayee;
        EXPECT_EQ(payments.tryInsert(), 0);
    }

    // A line of a 'T' invoice with `pending` on it, and a payment's share of it.
    void addPendingLine(std::uint32_t detailId, std::uint32_t invoiceId, const char* pending)
    {
        data::Table<data::APDETAIL>& lines = session().access<data::APDETAIL>();
        lines.clear();
        lines.rec().DetailID = detailId;
        lines.rec().InvoiceID = invoiceId;
        lines.rec().TotalAmount = dec(pending);
        lines.rec().PendingPayments = dec(pending);
        EXPECT_EQ(lines.tryInsert(), 0);
    }

    void addShare(std::int32_t shareId, std::int32_t detailId, std::int32_t paymentId, const char* amount)
    {
        data::Table<data::APDETPMT>& shares = session().access<data::APDETPMT>();
        shares.clear();
        shares.rec().RecordID = shareId;
        shares.rec().DetailID = detailId;
        shares.rec().APIPID = paymentId;
        shares.rec().Amount = dec(amount);
        EXPECT_EQ(shares.tryInsert(), 0);
    }

    // The demonstration run: EFT payments to Zenith Electric (checking) and Ace Lumber (savings,
    // with a discount), a printed check with a prenotification to Mason Concrete (a subcontract
    // invoice), a printed check to Prairie Supply paying a 'T' invoice in two rows, and a hand
    // check to Prairie Supply.
    void addCheckRun()
    {
        addPostedInvoice(1001, 502, "", "1500.00", "1500.00");
        addPostedInvoice(1002, 503, "", "1000.00", "980.40", "19.60");
        addPostedInvoice(1003, 504, "S", "2250.00", "2250.00");
        addPostedInvoice(1004, 501, "T", "500.00", "500.00");
        addPostedInvoice(1005, 501, "", "125.00", "125.00");
        addPendingLine(9001, 1004, "500.00");
        addWaitingPayment({1, 1001, "EFT0001234", "1500.00", 3});
        addWaitingPayment({2, 1002, "EFT0001235", "980.40", 3});
        addWaitingPayment({3, 1003, "5001", "2250.00", 4});
        addWaitingPayment({4, 1004, "5002", "300.00", 0});
        addWaitingPayment({5, 1004, "5002", "200.00", 0});
        addWaitingPayment({6, 1005, "7001", "125.00", 1, 0});
        addShare(1, 9001, 4, "300.00");
        addShare(2, 9001, 5, "200.00");
    }

    // The layout that makes a reconciliation file of account 1000 at every check run.
    std::filesystem::path addReconciliationLayout()
    {
        const std::filesystem::path file = exportFolder() / "recon" / "Checks1000.txt";
        std::filesystem::create_directories(file.parent_path());
        data::Table<data::JCLIMITS>& limits = session().access<data::JCLIMITS>();
        limits.clear();
        data::JCLIMITS::Record& row = limits.rec();
        row.Report = ReconciliationLayoutReport;
        row.ReportTitle = ReconciliationLayoutReport;
        row.NameTo = "1000";
        row.NameFrom = file.string();
        row.LAYOUT = ">CKN010LSN>AMT010RZN";
        row.ORIENTATION = "F";
        row.ACCOUNTFROM = "mmddyyyy";
        row.PRINTAMOUNTS = 1;
        EXPECT_EQ(limits.tryPrimeAutoInc(), 0);
        EXPECT_EQ(limits.tryInsert(), 0);
        checkEndings.watched = {file, exportFolder() / "EFT.TXT"};
        return file;
    }

    // A check register as the posting calls it: the journal's checks on account 1000 into the
    // reconciliation files, which it stages.
    APCheckReport fakeRegister()
    {
        return [this](data::Session& session, PostingReportOutput*, ReconciliationRun& files) {
            registerCalls.push_back(globals().REPORTFILTER.str());
            const Decimal journal = session.rec<data::GLTRANS>().JournalNo;
            files.startPayables(journal);
            data::Table<data::GLTRANS>& lines = session.access<data::GLTRANS>();
            lines.clear();
            lines.rec().JournalNo = journal;
            lines.setPrefix(data::GLTRANS::KeyJournalNo, 1);
            while (lines.tryNext() == 0) {
                if (lines.rec().CheckNo.empty() || lines.rec().AccountNumber.clip() != "1000")
                    continue;
                ReconciliationCheck check;
                check.checkingAccount = "1000";
                check.checkNo = lines.rec().CheckNo.clip();
                check.checkDate = lines.rec().TransDate;
                check.amount = lines.rec().CreditDebit.str() == "D" ? -Decimal(lines.rec().Amount)
                                                                     : Decimal(lines.rec().Amount);
                check.payee = "Payee";
                files.addPayablesCheck("1000", 0, check);
            }
            files.writeFiles();
            return PostingStepResult{};
        };
    }

    // The check posting as the engine runs it: the SYSTEMS row in its buffer, a new run frame.
    void postChecks()
    {
        globals().POSTTYPE = PostType::APChecks;
        ASSERT_EQ(GetSystemsRecord(session()), 0);
        run = newRun();
        run->files.watchSteps(stepWatch);
        ScriptedRunControl control(checkEndings);
        control.requestAtCheck = stopAtCheck;
        const APCheckReportFinder finder = [this](std::string_view procedure) -> APCheckReport {
            if (procedure == "PrintAPCkRegisterPost" || procedure == "PrintAPCheckPostingReports")
                return fakeRegister();
            return {};
        };
        APCheckPostingWith(*run, control, finder);
    }

    // The rows of every table the check posting may change.
    std::vector<std::string> checkTables()
    {
        return dumpTables({&data::APINVPMT::def(), &data::APDETPMT::def(), &data::APINV::def(),
                           &data::APDETAIL::def(), &data::APVENDOR::def(), &data::APHIST::def(),
                           &data::GLTRANS::def(), &data::GLBAL::def(), &data::GLMASTER::def(),
                           &data::PRDDEP::def(), &data::SYSTEMS::def(), &data::PLDDEP::def()});
    }

    // The ledger lines of the run's journal, as "account C/D amount description check".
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

    CheckRunEndings checkEndings;
    // Told of each step of the hand-over of the run's files (RunFiles.h).
    RunFiles::StepWatch stepWatch;
    std::vector<std::string> registerCalls;
};

} // namespace corlane::cormisc::testing
