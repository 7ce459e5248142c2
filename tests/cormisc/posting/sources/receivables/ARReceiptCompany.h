/*
 * Builds a company in memory of the tables a receipt posting reads and writes, runs the posting on
 * it and hands back the resulting rows. The constructor leaves a state ready to post, a test adds
 * invoices, receipts and applications, tags the batch and calls postReceipts, and the readers then
 * fetch the outcome. Builders and readers share the session's one record per table, so they clear
 * it before use and the readers return copies. The builders store amounts as given and never
 * derive one from another, so a test must keep receipt, applications and invoice in step.
 */
#pragma once
// A company for the tests of the AR receipt posting: the AR invoice test company (receivables
// accounts, customer 701, jobs 100 and 300) with the receipt accounts in its setup (1010 AP
// checking, 2310 Refunds Payable, 4410 Card Fees), a second customer 702 with a second address
// line, receipt batch 1, and builders for open invoices, their lines, batch receipts and their
// applications; readers for what the posting leaves behind.

#include "ARPostCompany.h"

#include "cordata/tables/ARBATCHR.h"
#include "cordata/tables/ARINVREB.h"
#include "cordata/tables/ARIRALIAS.h"
#include "cordata/tables/ARRCPTB.h"
#include "cordata/tables/GLTRANSB.h"
#include "cordata/tables/GLTRANSGROUP.h"
#include "cordata/tables/JCCOST.h"
#include "cormisc/posting/sources/receivables/ARrecPosting.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace corlane::cormisc::testing {

inline constexpr std::uint32_t ARSecondCustomerId = 702;
inline constexpr const char* ReceiptsCompleted = "Receipts posting process is completed.";

// One batch receipt; change the fields before addBatchReceipt.
struct ARTestReceipt {
    // Applications name their receipt by this number, so a test with several receipts must give
    // each its own.
    std::int32_t number = 501;
    std::int16_t batch = 1;
    std::int32_t customer = static_cast<std::int32_t>(ARCustomerId);
    // Amounts are text that addBatchReceipt turns into decimals. The struct keeps only the
    // pointers, so a string that is not a literal must live until that call.
    const char* amount = "0";
    const char* discount = "0";
    const char* retention = "0";
    const char* refund = "0";
    const char* cardFee = "0";
    const char* salesTax = "0";
    const char* checkNo = "1001";
    const char* depositRef = "DEP-1";
    const char* cashAccount = "1010";
    const char* arAccount = "";
    const char* job = "";
    std::uint8_t misc = 0;
    const char* codeTypeGroup = "";
    const char* creditAccount = "4400";
    const char* payer = "";
    std::int32_t refundBatch = 0;
    Date date = makeDate(11, 20, 2024);
};

class ARReceiptCompany : public ARPostCompany {
public:
    // Runs after the base company is set up, so the setup row already exists here and is changed,
    // not added. Failures are reported with EXPECT because ASSERT returns from the function, which
    // a constructor does not allow.
    ARReceiptCompany()
    {
        for (const auto& [account, name] : {std::pair{"2310", "Refunds Payable"}, {"4410", "Card Fees"}}) {
            addAccount(account, name);
            addBalances(account);
        }
        // The setup row is read before it is updated, so the fields not set here keep the values
        // the base company gave them.
        data::Table<data::SYSTEMS>& systems = session().access<data::SYSTEMS>();
        systems.clear();
        EXPECT_EQ(systems.setStored(), 0);
        EXPECT_EQ(systems.tryNext(), 0);
        systems.rec().APChecking = "1010";
        systems.rec().RefundsPayable = "2310";
        systems.rec().CreditCardFeeAccount = "4410";
        systems.rec().COSTCODEDIGITS = 6;
        EXPECT_EQ(systems.tryUpdate(), 0);
        // These tables must be open before any row goes into them, so the loop comes ahead of
        // addReceiptBatch below.
        for (const data::TableDef* table :
             {&data::ARBATCHR::def(), &data::ARRCPTB::def(), &data::ARINVREB::def(), &data::ARIRALIAS::def(),
              &data::GLTRANSGROUP::def(), &data::GLTRANSB::def(), &data::JCCOST::def()})
            EXPECT_EQ(session().manager(*table).tryOpen(), 0) << table->name;
        data::Table<data::ARCUST>& customers = session().access<data::ARCUST>();
        customers.clear();
        customers.rec().CUSTOMERID = ARSecondCustomerId;
        customers.rec().CustomerName = "Lakeside Homes";
        customers.rec().Address = "12 Shore Road";
        customers.rec().Address2 = "Suite 4";
        customers.rec().City = "Lakeside";
        customers.rec().State = "MI";
        customers.rec().Zip = "49116";
        // Differs from the 1000.00 of the first customer, so a posting to the wrong customer shows
        // in the balances.
        customers.rec().CurrentBalance = dec("500.00");
        EXPECT_EQ(customers.tryInsert(), 0);
        addReceiptBatch(1);
        globals().POSTTYPE = PostType::ARReceipts;
        primeJournal();
    }

    void addReceiptBatch(std::int16_t batchId)
    {
        data::Table<data::ARBATCHR>& batches = session().access<data::ARBATCHR>();
        batches.clear();
        batches.rec().BatchID = batchId;
        batches.rec().Description = "Receipts " + std::to_string(batchId);
        // ASSERT ends only this builder, not the test that called it; the test is marked failed
        // but goes on. The same holds for the other builders.
        ASSERT_EQ(batches.tryInsert(), 0);
    }

    // A posted open invoice (posted by an earlier run) of `row`, with `prepaid` to be turned into
    // a generated invoice and the amounts a batch receipt applies in batch.
    void addOpenInvoice(const ARTestInvoice& row, const char* prepaid = "0", const char* inBatch = "0")
    {
        // Fills the ARINV record without storing it, so it must come before the fields below, and
        // the insert after them.
        loadInvoice(row);
        data::ARINV::Record& invoice = session().rec<data::ARINV>();
        invoice.Posted = 1;
        // One period before the period 3 of the run, so a test can tell the earlier posting from
        // the new one.
        invoice.FPPosted = 2;
        invoice.PayStatusFlag = "O";
        invoice.PrePaidAmount = dec(prepaid);
        // Must equal what the applications of this invoice add up to: with two addBatchLink calls
        // of 60.00 and 40.00, pass "100.00" here.
        invoice.AmountInBatch = dec(inBatch);
        ASSERT_EQ(session().access<data::ARINV>().tryInsert(), 0);
    }

    // A line of a posted invoice, on income account 4100; with `stockItem`, a line that relieved
    // that item from stock when its invoice posted.
    void addInvoiceLine(std::uint32_t detailId, std::uint32_t invoiceId, const char* amount,
                        const char* stockItem = "")
    {
        data::Table<data::ARDETAIL>& lines = session().access<data::ARDETAIL>();
        lines.clear();
        data::ARDETAIL::Record& line = lines.rec();
        line.DetailID = detailId;
        line.InvoiceID = invoiceId;
        // Follows the detail id, so lines added with rising ids also keep that order within their
        // invoice.
        line.SequenceNo = static_cast<std::int32_t>(detailId);
        line.Description = "Materials";
        line.Quantity = dec("1");
        line.Amount = dec(amount);
        line.IncomeAccount = "4100";
        line.GLAccount = "4100";
        line.ItemID = stockItem;
        // The flag is taken from the first character, so stockItem may be empty but must not be
        // null.
        line.RelieveInventory = stockItem[0] != '\0' ? 1 : 0;
        ASSERT_EQ(lines.tryInsert(), 0);
    }

    void addBatchReceipt(const ARTestReceipt& row)
    {
        data::Table<data::ARRCPTB>& receipts = session().access<data::ARRCPTB>();
        receipts.clear();
        data::ARRCPTB::Record& receipt = receipts.rec();
        receipt.ReceiptNumber = row.number;
        receipt.BatchID = row.batch;
        receipt.CUSTOMERID = row.customer;
        receipt.RECEIPTDATE = row.date;
        receipt.Amount = dec(row.amount);
        receipt.Discount = dec(row.discount);
        receipt.Retention = dec(row.retention);
        receipt.RefundAmount = dec(row.refund);
        receipt.RefundBatchID = row.refundBatch;
        receipt.CreditCardFee = dec(row.cardFee);
        receipt.SalesTax = dec(row.salesTax);
        receipt.CheckNumber = row.checkNo;
        receipt.DepositRef = row.depositRef;
        receipt.GLAccount = row.cashAccount;
        receipt.ARAccount = row.arAccount;
        receipt.JobID = row.job;
        receipt.MiscReceipt = row.misc;
        receipt.CodeTypeGroup = row.codeTypeGroup;
        receipt.CreditAccount = row.creditAccount;
        receipt.PayerName = row.payer;
        ASSERT_EQ(receipts.tryInsert(), 0);
    }

    // An application of batch receipt `receipt` to invoice `invoiceId`.
    void addBatchLink(std::int32_t receipt, std::uint32_t invoiceId, const char* amount, const char* discount = "0",
                      const char* retention = "0", const char* job = "")
    {
        data::Table<data::ARINVREB>& links = session().access<data::ARINVREB>();
        links.clear();
        // Gives each application its own record number, so one receipt can be applied to several
        // invoices. It comes after clear, which would wipe the number.
        ASSERT_EQ(links.tryPrimeAutoInc(), 0);
        data::ARINVREB::Record& link = links.rec();
        link.ReceiptNumber = receipt;
        link.InvoiceID = static_cast<std::int32_t>(invoiceId);
        // The first customer is used whatever the receipt says; a receipt of customer 702
        // therefore gets applications that carry 701.
        link.CustomerID = static_cast<std::int32_t>(ARCustomerId);
        link.AmountReceived = dec(amount);
        link.Discount = dec(discount);
        link.RetentionReceived = dec(retention);
        link.JobID = job;
        ASSERT_EQ(links.tryInsert(), 0);
    }

    // The tagged receipt batches posted as the engine would.
    void postReceipts()
    {
        // Set again although the constructor did so, because a run leaves its outcome, Committed
        // or NotCommitted, in the same field. Without this a second posting in one test would
        // start with the wrong type.
        globals().POSTTYPE = PostType::ARReceipts;
        runSource(ARrecPosting);
    }

    data::ARRCPT::Record postedReceipt(std::int32_t number)
    {
        data::Table<data::ARRCPT>& receipts = session().access<data::ARRCPT>();
        receipts.clear();
        receipts.rec().ReceiptNumber = number;
        // A missing receipt fails the test with its number but still returns the record, so later
        // checks on its fields may fail as well.
        EXPECT_EQ(receipts.tryFetch(data::ARRCPT::KeyReceiptNumber), 0) << number;
        return receipts.rec();
    }

    data::ARINV::Record invoice(std::uint32_t id)
    {
        // Read through the alias, which leaves the ARINV record as the test or the posting last
        // had it.
        data::Table<data::ARINVALIAS>& invoices = session().access<data::ARINVALIAS>();
        invoices.clear();
        invoices.rec().InvoiceID = id;
        EXPECT_EQ(invoices.tryFetch(data::ARINVALIAS::KeyInvoiceID), 0) << id;
        return invoices.rec();
    }

    data::ARCUST::Record customer(std::uint32_t id)
    {
        data::Table<data::ARCUST>& customers = session().access<data::ARCUST>();
        customers.clear();
        customers.rec().CUSTOMERID = id;
        EXPECT_EQ(customers.tryFetch(data::ARCUST::KeyCustomerID), 0) << id;
        return customers.rec();
    }

    // The applications of posted receipt `number`, in record order.
    std::vector<data::ARINVREC::Record> links(std::int32_t number)
    {
        std::vector<data::ARINVREC::Record> found;
        data::Table<data::ARINVREC>& links = session().access<data::ARINVREC>();
        links.clear();
        links.rec().ReceiptNumber = static_cast<std::uint32_t>(number);
        // The prefix on the receipt number ends the walk after the last application of this
        // receipt. A receipt without applications gives an empty list, not a failure, so a test
        // should check the size before indexing.
        if (links.setPrefix(data::ARINVREC::KeyReceiptNumber, 1) == 0)
            while (links.tryNext() == 0)
                found.push_back(links.rec());
        return found;
    }

    // The lines of one description, in record id order.
    std::vector<data::GLTRANS::Record> linesDescribed(const std::string& description)
    {
        std::vector<data::GLTRANS::Record> found;
        // Compares the whole description without its trailing blanks, not a part of it, and keeps
        // the order of ledgerLines.
        for (const data::GLTRANS::Record& line : ledgerLines())
            if (line.Description.clip() == description)
                found.push_back(line);
        return found;
    }

    // The rows of every table a receipt posting may change, one text per row.
    std::vector<std::string> receiptTables()
    {
        // Meant for comparing a dump taken before a run with one taken after it, as for a cancel
        // or Undo. A change in a table that is not listed goes unnoticed, so a table the posting
        // newly writes to must be added here.
        return dumpTables({&data::ARBATCHR::def(), &data::ARRCPTB::def(), &data::ARINVREB::def(),
                           &data::ARRCPT::def(), &data::ARINVREC::def(), &data::ARINV::def(),
                           &data::ARDETAIL::def(), &data::ARCUST::def(), &data::CSAUTH::def(),
                           &data::CSAUTHB::def(), &data::GLTRANSGROUP::def(), &data::GLTRANSB::def(),
                           &data::GLTRANS::def(), &data::GLBAL::def(), &data::SYSTEMS::def(),
                           &data::JCHEADER::def(), &data::JCCOST::def(), &data::JCBILLHD::def()});
    }
};

} // namespace corlane::cormisc::testing
