/*
 * Prepares stored rows for a payables posting, runs it and reads the results back. The constructor
 * writes the setup, vendor and periods and opens the tables the helpers insert into. Each add
 * helper clears a table's shared record buffer, fills it and inserts the row, so that buffer
 * afterwards holds the last row added. Rows are linked only by the ids the caller passes, and the
 * helpers do not check that the other row exists. A test enters its rows first, then either calls
 * post or positions the buffers with loadForMove, and compares the tables afterwards.
 */
#pragma once
// A company for the tests of the AP invoice run: the source-routine test company with the
// payables accounts (2000 Accounts Payable, 2100 Subcontracts Payable, 2200 Retention Payable,
// 4600 Discounts Earned, 2300 Use Tax, 4700 Back Charge Income, 1400 VAT Paid) in the setup, the
// vendor 501, three-digit jobs, the fiscal periods "P01" to "P12", and helpers that enter batches, batch invoices,
// their lines, payments and the lines' payment shares, run APposting as the engine would and
// dump every table the posting may change.

#include "cormisc/posting/engine/SourceRoutineCompany.h"

#include "cordata/tables/APBATCH.h"
#include "cordata/tables/APDETAIL.h"
#include "cordata/tables/APDETB.h"
#include "cordata/tables/APDETPMB.h"
#include "cordata/tables/APDETPMT.h"
#include "cordata/tables/APHIST.h"
#include "cordata/tables/APINV.h"
#include "cordata/tables/APINVB.h"
#include "cordata/tables/APINVPMB.h"
#include "cordata/tables/APINVPMT.h"
#include "cordata/tables/APVENDOR.h"
#include "cordata/tables/GLBAL.h"
#include "cordata/tables/GLFISCAL.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/IMAGES.h"
#include "cordata/tables/JCCOST.h"
#include "cordata/tables/JCHEADER.h"
#include "cordata/tables/NOTES.h"
#include "cordata/tables/PODETAIL.h"
#include "cordata/tables/POMASTER.h"
#include "cordata/tables/POREC.h"
#include "cordata/tables/SYSTEMS.h"

#include "cormisc/posting/sources/payables/APposting.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace corlane::cormisc::testing {

// Adds no fields of its own: all state lies in the session's tables and in the globals of the base
// company, so two helpers that use the same table also share its buffer.
class APRunCompany : public SourceRoutineCompany {
public:
    APRunCompany()
    {
        // Each account gets its balances too, and its number serves as both arguments of
        // addAccount. Account 2000, which the setup below names as AccountsPayable, is not in this
        // list and relies on the base company.
        for (const char* account : {"1400", "2100", "2200", "2300", "4600", "4700"}) {
            addAccount(account, account);
            addBalances(account);
        }
        data::Table<data::SYSTEMS>& systems = session().access<data::SYSTEMS>();
        systems.clear();
        // Positions on the setup row in stored order and reads it, so a row must already exist.
        // The fields below change that row, and fields not named here keep their values.
        EXPECT_EQ(systems.setStored(), 0);
        EXPECT_EQ(systems.tryNext(), 0);
        data::SYSTEMS::Record& setup = systems.rec();
        setup.AccountsPayable = "2000";
        setup.SubcontractsPayable = "2100";
        setup.RetentionPayable = "2200";
        setup.UseTaxAccount = "2300";
        setup.DiscountsEarned = "4600";
        setup.BackchargeIncome = "4700";
        setup.VATaxPaidAccount = "1400";
        setup.VATaxName = "VAT";
        setup.JOBNUMBERDIGITS = 3;
        // Writes the accounts back to the table; without this a test that reads the setup again,
        // as the run closing test does, would not see them.
        EXPECT_EQ(systems.tryUpdate(), 0);
        globals().POSTTYPE = PostType::APInvoices;
        // The detail report and the ledger summary apart.
        globals().SEPARATEPOSTINGREPORTS = 1;
        data::Table<data::APVENDOR>& vendors = session().access<data::APVENDOR>();
        EXPECT_EQ(vendors.tryOpen(), 0);
        vendors.clear();
        vendors.rec().VendorID = 501;
        vendors.rec().VendorName = "Prairie Supply";
        EXPECT_EQ(vendors.tryInsert(), 0);
        // Everything the helpers insert into or the dump reads is opened here, before a test can
        // touch it. APVENDOR was already opened above, and opening it again must also return 0. A
        // new helper for another table needs its definition in this list.
        for (const data::TableDef* table :
             {&data::APBATCH::def(), &data::APINVB::def(), &data::APDETB::def(), &data::APINVPMB::def(),
              &data::APDETPMB::def(), &data::APINV::def(), &data::APDETAIL::def(), &data::APINVPMT::def(),
              &data::APDETPMT::def(), &data::APHIST::def(), &data::NOTES::def(), &data::IMAGES::def(),
              &data::POMASTER::def(), &data::PODETAIL::def(), &data::POREC::def(), &data::APVENDOR::def(),
              &data::GLTRANS::def(), &data::GLBAL::def(), &data::JCCOST::def(), &data::JCHEADER::def()})
            EXPECT_EQ(session().manager(*table).tryOpen(), 0) << table->name;
        data::Table<data::GLFISCAL>& periods = session().access<data::GLFISCAL>();
        EXPECT_EQ(periods.tryOpen(), 0);
        for (int period = 1; period <= LastPeriod; ++period) {
            periods.clear();
            periods.rec().FiscalPeriod = static_cast<std::uint16_t>(period);
            // The parentheses pick the prefix before the number is appended, which pads to two
            // digits: 3 gives "P03" and 10 gives "P10". The run closing test expects the label
            // "P03" on its lines.
            periods.rec().Label = (period < 10 ? "P0" : "P") + std::to_string(period);
            periods.rec().Status = "O";
            EXPECT_EQ(periods.tryInsert(), 0);
        }
    }

    void addBatch(std::uint32_t batchId, std::uint8_t repeating = 0, std::uint8_t clearInvoiceNo = 0)
    {
        data::Table<data::APBATCH>& batches = session().access<data::APBATCH>();
        batches.clear();
        batches.rec().BatchID = batchId;
        batches.rec().Description = "Batch " + std::to_string(batchId);
        batches.rec().Repeating = repeating;
        batches.rec().ClearInvoiceNo = clearInvoiceNo;
        // ASSERT leaves only this helper on a failure; the calling test goes on unless it checks
        // for the failure itself.
        ASSERT_EQ(batches.tryInsert(), 0);
    }

    // A trade invoice of the batch, ready to post, dated in period 3.
    data::APINVB::Record& addInvoice(std::uint32_t invoiceId, std::uint32_t batchId, std::uint32_t vendorId,
                                     const char* invoiceNo, const char* amount)
    {
        data::Table<data::APINVB>& invoices = session().access<data::APINVB>();
        invoices.clear();
        data::APINVB::Record& invoice = invoices.rec();
        invoice.RecordID = invoiceId;
        // The batch number is text in the invoice but a number in APBATCH, so batch 12 is stored
        // here as "12".
        invoice.BatchNo = std::to_string(batchId);
        invoice.VendorID = vendorId;
        invoice.InvoiceNo = invoiceNo;
        invoice.Type = "T";
        invoice.PayStatusFlag = "O";
        // Both payables accounts are filled, whatever the type, so a test can change the type
        // without also having to supply an account.
        invoice.APAccount = "2000";
        invoice.SPAccount = "2100";
        invoice.INVOICEDATE = makeDate(11, 1, 2024);
        invoice.DueDate = makeDate(12, 1, 2024);
        invoice.ApprovedAmount = dec(amount);
        invoice.Description = std::string("Invoice ") + invoiceNo;
        invoice.ReadyFlag = 1;
        EXPECT_EQ(invoices.tryInsert(), 0);
        // This is a reference to the live buffer, not a copy. A change made through it reaches the
        // table only with saveInvoice, which must run before another addInvoice or loadForMove
        // clears the buffer.
        return invoice;
    }

    // Saves a change to the batch invoice in the APINVB buffer.
    void saveInvoice() { EXPECT_EQ(session().access<data::APINVB>().tryUpdate(), 0); }

    // A ledger-account line of a batch invoice.
    void addLine(std::uint32_t detailId, std::uint32_t invoiceId, const char* account, const char* amount)
    {
        data::Table<data::APDETB>& lines = session().access<data::APDETB>();
        lines.clear();
        data::APDETB::Record& line = lines.rec();
        line.DetailID = detailId;
        line.InvoiceID = invoiceId;
        line.DetailType = "G/L Account";
        line.ControlAccount = account;
        // The same figure goes into Amount and TotalAmount, and the fixed freight is not added to
        // either: "100.00" gives 100.00, 100.00 and a freight of 1.25.
        line.Amount = dec(amount);
        line.TotalAmount = dec(amount);
        line.FreightAmount = dec("1.25");
        EXPECT_EQ(lines.tryInsert(), 0);
    }

    // Enters a hand check with the fixed number 7001 on account 1000. The retention paid is kept
    // in its own field and is not taken off the paid amount; left out, it is zero.
    void addPayment(std::uint32_t paymentId, std::uint32_t invoiceId, const char* paid, const char* retention = "0")
    {
        data::Table<data::APINVPMB>& payments = session().access<data::APINVPMB>();
        payments.clear();
        data::APINVPMB::Record& payment = payments.rec();
        payment.RecordID = paymentId;
        payment.InvoiceID = invoiceId;
        payment.PAIDDATE = makeDate(11, 2, 2024);
        payment.AMOUNTPAID = dec(paid);
        payment.RETENTIONPAID = dec(retention);
        payment.HandCheck = 1;
        payment.CheckNo = "7001";
        payment.CheckingAccount = "1000";
        EXPECT_EQ(payments.tryInsert(), 0);
    }

    // Joins one batch line to one batch payment: DetailID names the line and APIPID the payment's
    // RecordID. The check number repeats the one addPayment uses, so change both together. Nothing
    // here makes the shares of a payment add up to its amount; the caller chooses matching
    // figures.
    void addLineShare(std::int32_t shareId, std::int32_t detailId, std::int32_t paymentId, const char* amount)
    {
        data::Table<data::APDETPMB>& shares = session().access<data::APDETPMB>();
        shares.clear();
        shares.rec().RecordID = shareId;
        shares.rec().DetailID = detailId;
        shares.rec().APIPID = paymentId;
        shares.rec().CheckNo = "7001";
        shares.rec().Amount = dec(amount);
        EXPECT_EQ(shares.tryInsert(), 0);
    }

    void addNote(std::int32_t noteId, const char* kind, std::int32_t ownerId)
    {
        data::Table<data::NOTES>& notes = session().access<data::NOTES>();
        notes.clear();
        notes.rec().RecordID = noteId;
        notes.rec().Filename = kind;
        // The owner is stored as text, so owner 12 becomes "12"; together with the kind in
        // Filename it tells whose note this is.
        notes.rec().EntityID = std::to_string(ownerId);
        EXPECT_EQ(notes.tryInsert(), 0);
    }

    void addAttachment(std::int32_t imageId, const char* type, std::int32_t ownerId)
    {
        data::Table<data::IMAGES>& images = session().access<data::IMAGES>();
        images.clear();
        images.rec().RecordID = imageId;
        images.rec().Type = type;
        // Unlike a note, an attachment keeps its owner's id as a number.
        images.rec().NumericID = ownerId;
        images.rec().Caption = "Scan";
        EXPECT_EQ(images.tryInsert(), 0);
    }

    // A purchase order with one line per id; a receipt for each of `received` against `invoiceId`.
    void addPurchaseOrder(std::int32_t poId, const std::vector<std::int32_t>& lines,
                          const std::vector<std::int32_t>& received, std::int32_t invoiceId)
    {
        data::Table<data::POMASTER>& orders = session().access<data::POMASTER>();
        orders.clear();
        orders.rec().POID = static_cast<std::uint32_t>(poId);
        EXPECT_EQ(orders.tryInsert(), 0);
        data::Table<data::PODETAIL>& details = session().access<data::PODETAIL>();
        for (const std::int32_t detailId : lines) {
            details.clear();
            details.rec().DetailID = detailId;
            details.rec().POID = poId;
            EXPECT_EQ(details.tryInsert(), 0);
        }
        data::Table<data::POREC>& receipts = session().access<data::POREC>();
        for (const std::int32_t detailId : lines) {
            receipts.clear();
            receipts.rec().DetailID = detailId;
            // Every line gets a receipt, and those not listed in received carry invoice 0. With
            // lines {1, 2}, received {2} and invoice 30, receipt 1 has invoice 0 and receipt 2 has
            // 30. An id in received that is not among the lines adds nothing.
            const bool forInvoice = std::find(received.begin(), received.end(), detailId) != received.end();
            receipts.rec().InvoiceID = forInvoice ? invoiceId : 0;
            receipts.rec().Quantity = dec("2");
            // The caller gives no id for a receipt, so the row is numbered here, after its fields
            // are filled and before it is inserted.
            EXPECT_EQ(receipts.tryPrimeAutoInc(), 0);
            EXPECT_EQ(receipts.tryInsert(), 0);
        }
    }

    // A posted invoice, line and payment of an earlier posting, so the run counts on above them.
    void addPostedRows(std::uint32_t invoiceId, std::uint32_t detailId, std::uint32_t paymentId)
    {
        // These rows go to the posted tables, not the batch tables. The three ids are independent,
        // so a test can give each table a different highest number.
        data::Table<data::APINV>& invoices = session().access<data::APINV>();
        invoices.clear();
        invoices.rec().InvoiceID = invoiceId;
        invoices.rec().Posted = 1;
        EXPECT_EQ(invoices.tryInsert(), 0);
        data::Table<data::APDETAIL>& lines = session().access<data::APDETAIL>();
        lines.clear();
        lines.rec().DetailID = detailId;
        lines.rec().InvoiceID = invoiceId;
        EXPECT_EQ(lines.tryInsert(), 0);
        data::Table<data::APINVPMT>& payments = session().access<data::APINVPMT>();
        payments.clear();
        payments.rec().RecordID = paymentId;
        payments.rec().InvoiceID = invoiceId;
        EXPECT_EQ(payments.tryInsert(), 0);
    }

    // Puts the batch and the batch invoice into their buffers, as the run hands them over.
    void loadForMove(std::uint32_t batchId, std::uint32_t invoiceId)
    {
        // Both rows must have been entered before. If the batch is not found, the helper stops and
        // the invoice is not fetched. Call it after the other helpers, since addBatch and
        // addInvoice clear these same buffers.
        data::Table<data::APBATCH>& batches = session().access<data::APBATCH>();
        batches.clear();
        batches.rec().BatchID = batchId;
        ASSERT_EQ(batches.tryFetch(data::APBATCH::KeyBatchID), 0);
        data::Table<data::APINVB>& invoices = session().access<data::APINVB>();
        invoices.clear();
        invoices.rec().RecordID = invoiceId;
        ASSERT_EQ(invoices.tryFetch(data::APINVB::KeyRecordID), 0);
    }

    // The rows of every table an AP invoice posting may change, one text per row.
    std::vector<std::string> postingTables()
    {
        // The order of this list is fixed so that dumps taken before and after a run can be
        // compared. POMASTER, PODETAIL and APVENDOR are opened by the constructor but not dumped,
        // so a change there would not show.
        return dumpTables({&data::APBATCH::def(),  &data::APINVB::def(),   &data::APDETB::def(),
                           &data::APINVPMB::def(), &data::APDETPMB::def(), &data::APINV::def(),
                           &data::APDETAIL::def(), &data::APINVPMT::def(), &data::APDETPMT::def(),
                           &data::APHIST::def(),   &data::NOTES::def(),    &data::IMAGES::def(),
                           &data::POREC::def(),    &data::GLTRANS::def(),  &data::GLBAL::def(),
                           &data::SYSTEMS::def(),  &data::JCCOST::def(),   &data::JCHEADER::def()});
    }

    // A job cost line with figures of an earlier posting.
    void addCostFigures(std::int32_t primaryId, const char* job, const char* costCode, const char* cost)
    {
        data::Table<data::JCCOST>& costs = session().access<data::JCCOST>();
        costs.clear();
        costs.rec().PrimaryRecordID = primaryId;
        // The text key joins job and cost code: "101" and "200" give "101-200". The std::string is
        // needed because two character pointers cannot be added.
        costs.rec().RecordID = std::string(job) + "-" + costCode;
        costs.rec().JobID = job;
        costs.rec().CostCode = costCode;
        costs.rec().CostThisPosting = dec(cost);
        costs.rec().UnitsThisPosting = dec("3");
        EXPECT_EQ(costs.tryInsert(), 0);
    }

    // Returns a copy, so the figures stay as read when a later helper or posting reuses the
    // buffer. A missing row fails the test, but the function still returns whatever the buffer
    // holds.
    data::JCCOST::Record costFigures(std::int32_t primaryId)
    {
        data::Table<data::JCCOST>& costs = session().access<data::JCCOST>();
        costs.clear();
        costs.rec().PrimaryRecordID = primaryId;
        EXPECT_EQ(costs.tryFetch(data::JCCOST::KeyPrimaryRecordID), 0);
        return costs.rec();
    }

    // The tagged batches posted as the engine would.
    void post()
    {
        // Set again although the constructor did so, because a test may have changed this global
        // in between.
        globals().POSTTYPE = PostType::APInvoices;
        runSource(APposting);
    }

    // Gives the rows of a single table, including one that postingTables leaves out, such as
    // PODETAIL.
    std::vector<std::string> tableRows(const data::TableDef& table) { return rows(table); }
};

} // namespace corlane::cormisc::testing
