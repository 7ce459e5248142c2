#pragma once
// A company for the AP check void tests: the AP invoice void company (payables on 2000, vendor
// 501, posted invoices and lines) with checking account 1000 and discounts earned on 4000, and
// posted checks: each with its cash line in GLTRANS, its payment rows in APINVPMT, line payments
// in APDETPMT and its waiting row in APVOID.

#include "APVoidCompany.h"

#include "cordata/tables/APDETPMT.h"
#include "cordata/tables/APHIST.h"
#include "cordata/tables/GLBAL.h"
#include "cordata/tables/JCCOST.h"
#include "cordata/tables/APVOID.h"
#include "cordata/tables/GLTRANS.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace corlane::cormisc::testing {

// The date every test check was written.
inline Date testCheckDate() { return makeDate(10, 25, 2024); }

class APCkVoidCompany : public APVoidCompany {
public:
    using SourceRoutineCompany::dumpTables;

    APCkVoidCompany()
    {
        data::Table<data::SYSTEMS>& systems = session().access<data::SYSTEMS>();
        systems.clear();
        EXPECT_EQ(systems.setStored(), 0);
        EXPECT_EQ(systems.tryNext(), 0);
        systems.rec().APChecking = "1000";
        systems.rec().DiscountsEarned = "4000";
        EXPECT_EQ(systems.tryUpdate(), 0);
        for (const data::TableDef* table : {&data::APVOID::def(), &data::APDETPMT::def(), &data::APINVPMT::def()})
            EXPECT_EQ(session().manager(*table).tryOpen(), 0);
    }

    // The check's cash line, a credit of 1000 in period 2, and its row waiting in APVOID.
    void addCheck(std::uint32_t voidId, const char* checkNo, std::int32_t cashLineId, const char* amount,
                  const char* mode, const char* voidText = "Lost in the mail")
    {
        addHistoryLine(cashLineId, 7, "1000", "C", amount);
        data::Table<data::GLTRANS>& journal = session().access<data::GLTRANS>();
        journal.rec().TransDate = testCheckDate();
        journal.rec().CheckNo = checkNo;
        journal.rec().FiscalPeriod = Decimal(2);
        EXPECT_EQ(journal.tryUpdate(), 0);
        addVoidRow(voidId, checkNo, cashLineId, amount, mode, voidText);
    }

    void addVoidRow(std::uint32_t voidId, const char* checkNo, std::int32_t cashLineId, const char* amount,
                    const char* mode, const char* voidText = "Lost in the mail")
    {
        data::Table<data::APVOID>& voids = session().access<data::APVOID>();
        voids.clear();
        data::APVOID::Record& row = voids.rec();
        row.RecordID = voidId;
        row.CheckNo = checkNo;
        row.VendorID = 501;
        row.CheckDate = testCheckDate();
        row.Amount = dec(amount);
        row.VoidMode = mode;
        row.VoidText = voidText;
        row.GLTID = cashLineId;
        EXPECT_EQ(voids.tryInsert(), 0);
    }

    // A posted payment row of the check whose cash line is `cashLineId`, paid in period 2.
    data::APINVPMT::Record& addPayment(std::uint32_t paymentId, std::uint32_t invoiceId, std::int32_t cashLineId,
                                       const char* checkNo, const char* paid, const char* discount = "0",
                                       const char* retention = "0", const char* checkingAccount = "1000")
    {
        data::Table<data::APINVPMT>& payments = session().access<data::APINVPMT>();
        payments.clear();
        data::APINVPMT::Record& payment = payments.rec();
        payment.RecordID = paymentId;
        payment.InvoiceID = invoiceId;
        payment.PAIDDATE = testCheckDate();
        payment.POSTED = 1;
        payment.AMOUNTPAID = dec(paid);
        payment.DISCOUNTTAKEN = dec(discount);
        payment.RETENTIONPAID = dec(retention);
        payment.FPPaid = 2;
        payment.FPPaidLabel = "P02";
        payment.PaidJournalNo = 7;
        payment.CheckNo = checkNo;
        payment.CheckingAccount = checkingAccount;
        payment.GLTID = cashLineId;
        EXPECT_EQ(payments.tryInsert(), 0);
        return payment;
    }

    // What a payment row paid on one line of a trade invoice; the line's payments raised by it.
    void addLinePayment(std::int32_t recordId, std::int32_t detailId, std::int32_t paymentId, const char* checkNo,
                        const char* amount)
    {
        data::Table<data::APDETPMT>& linePayments = session().access<data::APDETPMT>();
        linePayments.clear();
        linePayments.rec().RecordID = recordId;
        linePayments.rec().DetailID = detailId;
        linePayments.rec().APIPID = paymentId;
        linePayments.rec().CheckNo = checkNo;
        linePayments.rec().Amount = dec(amount);
        linePayments.rec().Posted = 1;
        EXPECT_EQ(linePayments.tryInsert(), 0);
        data::Table<data::APDETAIL>& lines = session().access<data::APDETAIL>();
        lines.clear();
        lines.rec().DetailID = static_cast<std::uint32_t>(detailId);
        ASSERT_EQ(lines.tryFetch(data::APDETAIL::KeyDetailID), 0);
        lines.rec().Payments = lines.rec().Payments + dec(amount);
        EXPECT_EQ(lines.tryUpdate(), 0);
    }

    // The invoice marked paid by the amounts given.
    void markPaid(std::int32_t invoiceId, const char* payments, const char* discount = "0", const char* checkNo = "")
    {
        data::Table<data::APINV>& invoices = session().access<data::APINV>();
        invoices.clear();
        invoices.rec().InvoiceID = static_cast<std::uint32_t>(invoiceId);
        ASSERT_EQ(invoices.tryFetch(data::APINV::KeyInvoiceID), 0);
        invoices.rec().Payments = dec(payments);
        invoices.rec().DiscountTaken = dec(discount);
        invoices.rec().PayStatusFlag = "P";
        invoices.rec().CheckNo = checkNo;
        EXPECT_EQ(invoices.tryUpdate(), 0);
    }

    data::APVOID::Record voidRow(std::uint32_t voidId)
    {
        data::Table<data::APVOID>& voids = session().access<data::APVOID>();
        voids.clear();
        voids.rec().RecordID = voidId;
        EXPECT_EQ(voids.tryFetch(data::APVOID::KeyRecordID), 0);
        return voids.rec();
    }

    data::GLTRANS::Record line(std::int32_t recordId)
    {
        for (const data::GLTRANS::Record& found : journalLines())
            if (found.RecordID == recordId)
                return found;
        ADD_FAILURE() << "no line " << recordId;
        return {};
    }

    // The lines the run wrote (journal 11), in record id order.
    std::vector<data::GLTRANS::Record> runLines()
    {
        std::vector<data::GLTRANS::Record> lines;
        for (const data::GLTRANS::Record& found : journalLines())
            if (Decimal(found.JournalNo) == Decimal(11))
                lines.push_back(found);
        return lines;
    }

    // Debits minus credits of the run's lines on `account` (every account when empty).
    Decimal runNet(std::string_view account = {})
    {
        Decimal net;
        for (const data::GLTRANS::Record& found : runLines())
            if (account.empty() || found.AccountNumber.clip() == account)
                net += found.CreditDebit.str() == "D" ? Decimal(found.Amount) : -Decimal(found.Amount);
        return net;
    }

    std::vector<std::string> checkVoidTables()
    {
        return dumpTables({&data::APINV::def(), &data::APDETAIL::def(), &data::APINVB::def(), &data::APDETB::def(),
                           &data::APINVPMT::def(), &data::APDETPMT::def(), &data::APVOID::def(),
                           &data::APVENDOR::def(), &data::APHIST::def(), &data::GLTRANS::def(), &data::GLBAL::def(),
                           &data::SYSTEMS::def(), &data::JCCOST::def(), &data::NOTES::def()});
    }
};

} // namespace corlane::cormisc::testing
