/*
 * Sets up the state a receipt void starts from and reads back what it leaves, so a test states
 * only figures and expectations. A test stores invoices, receipts and applications through the row
 * builders and sets customer or job totals, then calls voidReceipts, which fills the run's globals
 * and tag queue and starts the engine. The readers then fetch the stored rows. Nothing here
 * reconciles the figures with one another, so the caller must make them agree. Builders and
 * readers work through the session's table buffers, so an invoice begun with invoiceRow has to be
 * stored before that table is used again.
 */
#pragma once
// A company for the tests of the AR receipt void: the AR posting test company with the receipt
// accounts in its setup (6200 Card Fees, 2400 Refunds Payable), the cost line 01-100 M of job 300
// on control account 7000, and builders for what a receipt posting leaves behind: posted
// invoices with what receipts reconciled on them, posted receipts and their applications. The
// void is run as the engine runs it and its rows read back.

#include "ARPostCompany.h"

#include "cordata/tables/ARINVREB.h"
#include "cordata/tables/ARIRALIAS.h"
#include "cordata/tables/ARRCPTB.h"
#include "cordata/tables/JCCOST.h"
#include "cormisc/posting/sources/receivables/ARrecVoid.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <map>
#include <string>
#include <vector>

namespace corlane::cormisc::testing {

// The closing message of a run without errors. A run with errors closes with another text, which
// the test must then expect itself.
inline constexpr const char* ReceiptVoidDone = "Receipts voiding process is completed";

// A posted receipt; change the fields before addReceipt.
struct RecVoidReceipt {
    // The void receipt takes the next free number: with only 60 stored it becomes 61.
    std::int32_t number = 60;
    std::int32_t customer = static_cast<std::int32_t>(ARCustomerId);
    const char* amount = "0";
    const char* discount = "0";
    const char* retention = "0";
    // Comes on top of the amount in the cash line: 1000.00 with a fee of 30.00 is taken out of
    // cash as 1030.00.
    const char* fee = "0";
    const char* refund = "0";
    const char* salesTax = "0";
    std::uint8_t misc = 0;
    const char* job = "";
    // Cost code and cost type run together, as in "01-100M". Blank or ten zeros means the receipt
    // has no cost code.
    const char* codeTypeGroup = "";
    const char* creditAccount = "4400";
    // When blank, the void's receivable lines land on 1100. A value such as 1110 takes the line
    // for the unapplied part instead.
    const char* arAccount = "";
    const char* cashAccount = "1010";
    const char* depositRef = "DEP-7";
    const char* checkNo = "5521";
    const char* payer = "";
    std::uint8_t posted = 1;
    std::uint32_t voidId = 0;
};

class RecVoidCompany : public ARPostCompany {
public:
    // Checks use EXPECT because a fatal gtest assertion returns from its function and does not
    // compile in a constructor.
    RecVoidCompany()
    {
        addAccount("6200", "Card Fees");
        addBalances("6200");
        addAccount("2400", "Refunds Payable");
        addBalances("2400");
        for (const data::TableDef* table : {&data::ARRCPTB::def(), &data::ARINVREB::def(), &data::ARIRALIAS::def(),
                                            &data::JCCOST::def()})
            EXPECT_EQ(session().manager(*table).tryOpen(), 0) << table->name;
        // The settings row is read before it is changed, so the update touches the two accounts
        // and keeps the rest of what the base class stored.
        data::Table<data::SYSTEMS>& systems = session().access<data::SYSTEMS>();
        systems.clear();
        EXPECT_EQ(systems.setStored(), 0);
        EXPECT_EQ(systems.tryNext(), 0);
        systems.rec().CreditCardFeeAccount = "6200";
        systems.rec().RefundsPayable = "2400";
        EXPECT_EQ(systems.tryUpdate(), 0);
        // Miscellaneous receipts on this cost line are posted to its control account 7000 rather
        // than to their own credit account.
        addCostLine("300", "01-100", "M", "", "0", "0", "7000");
    }

    // A posted invoice of customer 701 as a receipt posting left it; answers the row to change
    // before storeInvoice.
    data::ARINV::Record& invoiceRow(std::uint32_t id, const char* amount, const char* job = "")
    {
        data::Table<data::ARINV>& invoices = session().access<data::ARINV>();
        // Clearing first keeps fields of the previously built or read invoice out of this one.
        invoices.clear();
        data::ARINV::Record& row = invoices.rec();
        row.InvoiceID = id;
        row.CustomerID = ARCustomerId;
        row.InvoiceNo = "INV-" + std::to_string(id);
        row.Amount = dec(amount);
        row.JobID = job;
        row.Posted = 1;
        // Posted in period 2, while the void books into period 3, so a test can tell which rows
        // the run has stamped.
        row.FPPosted = 2;
        row.PayStatusFlag = "P";
        // This is the table's live buffer, not a copy. Reading or building another invoice before
        // storeInvoice would overwrite it.
        return row;
    }
    // Inserts whatever the invoice buffer holds now. A failed ASSERT ends only this helper; the
    // test itself goes on.
    void storeInvoice() { ASSERT_EQ(session().access<data::ARINV>().tryInsert(), 0); }

    void addReceipt(const RecVoidReceipt& row)
    {
        data::Table<data::ARRCPT>& receipts = session().access<data::ARRCPT>();
        receipts.clear();
        data::ARRCPT::Record& receipt = receipts.rec();
        receipt.ReceiptNumber = row.number;
        receipt.CUSTOMERID = row.customer;
        receipt.RECEIPTDATE = makeDate(10, 28, 2024);
        receipt.Amount = dec(row.amount);
        receipt.Discount = dec(row.discount);
        receipt.Retention = dec(row.retention);
        receipt.CreditCardFee = dec(row.fee);
        receipt.RefundAmount = dec(row.refund);
        receipt.SalesTax = dec(row.salesTax);
        receipt.MiscReceipt = row.misc;
        receipt.JobID = row.job;
        receipt.CodeTypeGroup = row.codeTypeGroup;
        receipt.CreditAccount = row.creditAccount;
        receipt.ARAccount = row.arAccount;
        receipt.GLAccount = row.cashAccount;
        receipt.DepositRef = row.depositRef;
        receipt.CheckNumber = row.checkNo;
        receipt.PayerName = row.payer;
        receipt.Description = "Receipt " + std::to_string(row.number);
        receipt.Posted = row.posted;
        receipt.FPPosted = 2;
        receipt.FPPostedLabel = "P02";
        // A number no test line needs to match: a void that books no deposit line leaves this 9 on
        // the void receipt too.
        receipt.PostedJournalNo = 9;
        receipt.VoidID = row.voidId;
        receipt.BatchID = 4;
        ASSERT_EQ(receipts.tryInsert(), 0);
    }

    // An application of receipt `receipt` to invoice `invoice`, with the parts of it that the
    // posting booked as taxes and as charges.
    void addApplication(std::int32_t receipt, std::uint32_t invoice, const char* received, const char* discount = "0",
                        const char* retention = "0", const char* tax = "0", const char* charges = "0",
                        const char* job = "")
    {
        data::Table<data::ARINVREC>& links = session().access<data::ARINVREC>();
        links.clear();
        // The new row needs its own automatic number before the insert; if none can be drawn, the
        // helper stops without storing an application.
        ASSERT_EQ(links.tryPrimeAutoInc(), 0);
        data::ARINVREC::Record& link = links.rec();
        link.ReceiptNumber = static_cast<std::uint32_t>(receipt);
        link.InvoiceID = invoice;
        link.CustomerID = static_cast<std::int32_t>(ARCustomerId);
        // The received amount includes retention, tax and charges, but not the discount. 100.00
        // with 20.00 retention, 10.00 tax and 5.00 charges leaves 65.00 for the invoice amount
        // itself.
        link.AmountReceived = dec(received);
        link.Discount = dec(discount);
        link.RetentionReceived = dec(retention);
        link.TaxReceived = dec(tax);
        link.ChargesReceived = dec(charges);
        link.FiscalPeriod = 2;
        link.JournalNo = 9;
        link.JobID = job;
        ASSERT_EQ(links.tryInsert(), 0);
    }

    void setCustomerBalance(const char* balance)
    {
        data::Table<data::ARCUST>& customers = session().access<data::ARCUST>();
        customers.clear();
        customers.rec().CUSTOMERID = ARCustomerId;
        // The row must be read by its key before the update, or the update would have no current
        // row to change. The customer therefore has to exist already.
        ASSERT_EQ(customers.tryFetch(data::ARCUST::KeyCustomerID), 0);
        customers.rec().CurrentBalance = dec(balance);
        ASSERT_EQ(customers.tryUpdate(), 0);
    }

    void setJobFigures(const char* job, const char* received, const char* taxReceived, const char* retained)
    {
        data::Table<data::JCHEADER>& jobs = session().access<data::JCHEADER>();
        jobs.clear();
        jobs.rec().JobID = job;
        ASSERT_EQ(jobs.tryFetch(data::JCHEADER::KeyJobID), 0);
        // These three figures are replaced, not added to, and the job's other fields keep what the
        // fetch read.
        jobs.rec().Received = dec(received);
        jobs.rec().TaxReceived = dec(taxReceived);
        jobs.rec().Retained = dec(retained);
        ASSERT_EQ(jobs.tryUpdate(), 0);
    }

    // Voids the receipts `numbers` (tagged in this order) into batch `batchNo` (0: none), the
    // run finished when it asks.
    void voidReceipts(std::initializer_list<std::int32_t> numbers, int batchNo = 0, const char* answer = "Finish")
    {
        globals().POSTTYPE = PostType::ARReceiptVoid;
        // Longer than the receipt's 30-character text fields on purpose of the checks: the void
        // stores it cut to that length.
        globals().GLTRANSDESC = "Customer's check came back unpaid";
        globals().DECIMALVARIABLE = Decimal(batchNo);
        // Emptying the queue first keeps tags from an earlier call out of this run, which would
        // otherwise void them as well.
        globals().TAGQUE.free();
        for (const std::int32_t number : numbers)
            tag(number);
        // With a null answer nothing is queued here; the caller has already queued the messages it
        // expects, in their order.
        if (answer != nullptr)
            port().expect(ReceiptVoidDone, answer);
        runSource(ARrecVoid);
    }

    // Returns a copy, so a test can hold the voided receipt and its void receipt side by side
    // although both pass through one buffer. After a failed fetch the check is recorded and the
    // buffer's content is returned all the same.
    data::ARRCPT::Record receipt(std::int32_t number)
    {
        data::Table<data::ARRCPT>& receipts = session().access<data::ARRCPT>();
        receipts.clear();
        receipts.rec().ReceiptNumber = number;
        EXPECT_EQ(receipts.tryFetch(data::ARRCPT::KeyReceiptNumber), 0) << number;
        return receipts.rec();
    }

    data::ARINV::Record invoice(std::uint32_t id)
    {
        data::Table<data::ARINV>& invoices = session().access<data::ARINV>();
        invoices.clear();
        invoices.rec().InvoiceID = id;
        EXPECT_EQ(invoices.tryFetch(data::ARINV::KeyInvoiceID), 0) << id;
        return invoices.rec();
    }

    Decimal customerBalance()
    {
        data::Table<data::ARCUST>& customers = session().access<data::ARCUST>();
        customers.clear();
        customers.rec().CUSTOMERID = ARCustomerId;
        EXPECT_EQ(customers.tryFetch(data::ARCUST::KeyCustomerID), 0);
        return customers.rec().CurrentBalance;
    }

    // Read after the run to compare with what setJobFigures put in; the copy stays unchanged by
    // later reads.
    data::JCHEADER::Record jobRow(const char* id)
    {
        data::Table<data::JCHEADER>& jobs = session().access<data::JCHEADER>();
        jobs.clear();
        jobs.rec().JobID = id;
        EXPECT_EQ(jobs.tryFetch(data::JCHEADER::KeyJobID), 0);
        return jobs.rec();
    }

    // Walks the table in its stored order, which lets tests address rows by index, such as the
    // twins behind the applications they reverse. Any nonzero result from tryNext ends the walk.
    template <class T>
    std::vector<typename T::Record> all()
    {
        data::Table<T>& table = session().access<T>();
        std::vector<typename T::Record> found;
        table.clear();
        if (table.setStored() == 0)
            while (table.tryNext() == 0)
                found.push_back(table.rec());
        return found;
    }

    // "1100 D 1000.00 C/R A/R Trade Receipt" per line of the run's journal (above `firstId`).
    std::vector<std::string> voidLines(std::int32_t firstId = 0)
    {
        std::vector<std::string> lines;
        for (const data::GLTRANS::Record& line : ledgerLines())
            if (line.RecordID > firstId)
                lines.push_back(std::string(line.AccountNumber.clip()) + " " + line.CreditDebit.str() + " " +
                                Decimal(line.Amount).toString(2) + " " + line.JournalID.str() + " " +
                                std::string(line.Description.clip()));
        return lines;
    }

    // Debits less credits per account over every journal line.
    std::map<std::string, Decimal> accountNets()
    {
        std::map<std::string, Decimal> nets;
        // Credits are stored as positive amounts with their side in CreditDebit, so the sign is
        // made here: 1100 D 1000.00 gives +1000.00 and 1010 C 1000.00 gives -1000.00. The nets of
        // a balanced journal add up to zero.
        for (const data::GLTRANS::Record& line : ledgerLines())
            nets[line.AccountNumber.str()] +=
                line.CreditDebit.str() == "D" ? Decimal(line.Amount) : -Decimal(line.Amount);
        return nets;
    }

    // The tables a receipt void may write, one text per row.
    std::vector<std::string> voidTables()
    {
        // Two dumps, before and after a run, are equal only if no row of these tables differs. The
        // order of the list fixes the order of the texts.
        return dumpTables({&data::ARRCPT::def(), &data::ARRCPTB::def(), &data::ARINVREC::def(),
                           &data::ARINVREB::def(), &data::ARINV::def(), &data::ARCUST::def(), &data::JCHEADER::def(),
                           &data::JCCOST::def(), &data::GLTRANS::def(), &data::GLBAL::def(), &data::SYSTEMS::def(),
                           &data::CSAUTH::def(), &data::CSAUTHB::def()});
    }
};

} // namespace corlane::cormisc::testing
