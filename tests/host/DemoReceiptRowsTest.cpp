// The receipt batch of the demonstration company (host/demo/ARRCPTB.rows and the invoices it
// pays), in a fresh demonstration company: every receipt is in the batch, every application
// names a posted invoice of the receipt's customer with the amount it holds in batch, the
// miscellaneous receipt names a job cost line and the refund a general-journal batch, and the
// setup's receipt accounts are in the chart.

#include "cordata/TestCompany.h"
#include "cordata/tables/ARBATCHR.h"
#include "cordata/tables/ARCUST.h"
#include "cordata/tables/ARINV.h"
#include "cordata/tables/ARINVREB.h"
#include "cordata/tables/ARINVREC.h"
#include "cordata/tables/ARRCPT.h"
#include "cordata/tables/ARRCPTB.h"
#include "cordata/tables/GLBATCH.h"
#include "cordata/tables/GLMASTER.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/JCCOST.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/posting/engine/JobCostPrimitives.h"
#include "host/demo/DemoCompany.h"
#include "DemoRows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>

namespace corlane::host {
namespace {

using namespace corlane::data;

using testing::demoRowsOf;

// Each test builds its own demonstration company and then only reads it, loading whole tables as
// vectors of rows through `demoRowsOf` and joining them in memory by id or number. The first test
// goes from the batch receipts and their applications to invoices, job costs, journal batches and
// setup accounts; the second goes from posted receipts to applications, customers and ledger
// lines. ASSERT guards what later lines index or dereference, while EXPECT lets the remaining rows
// report their own mismatches.
class DemoReceiptRows : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running, so no test reads a half-made company.
    void SetUp() override { ASSERT_EQ(createDemoCompany(session()), 0) << session().errorText(); }

    Session& session() { return company.session(); }

    data::testing::TestCompany company;
};

TEST_F(DemoReceiptRows, TheReceiptBatchIsReadyToPost)
{
    const auto batches = demoRowsOf<ARBATCHR>(session());
    // Exactly one batch is required because every receipt below is compared with `batches[0]`.
    ASSERT_EQ(batches.size(), 1u);
    const auto receipts = demoRowsOf<ARRCPTB>(session());
    const auto links = demoRowsOf<ARINVREB>(session());
    const auto invoices = demoRowsOf<ARINV>(session());
    // Without this an empty batch would pass, since the loops below would have nothing to check.
    ASSERT_FALSE(receipts.empty());
    std::map<std::uint32_t, Decimal> inBatch;
    for (const auto& link : links) {
        const auto receipt = std::find_if(receipts.begin(), receipts.end(),
                                          [&](const auto& row) { return row.ReceiptNumber == link.ReceiptNumber; });
        // Fatal, because the receipt is dereferenced below for its customer.
        ASSERT_NE(receipt, receipts.end()) << link.RecordID;
        const auto invoice = std::find_if(invoices.begin(), invoices.end(), [&](const auto& row) {
            // The two tables hold the invoice id with different signedness, so it is cast before
            // comparing.
            return static_cast<std::int32_t>(row.InvoiceID) == link.InvoiceID;
        });
        ASSERT_NE(invoice, invoices.end()) << link.RecordID;
        EXPECT_EQ(static_cast<std::int32_t>(invoice->CustomerID), receipt->CUSTOMERID);
        EXPECT_NE(invoice->Posted, 0);
        // Retention is taken off each application before it is summed by invoice. Applications of
        // 300.00 with 50.00 retention and 200.00 with none must show as 450.00 in batch on their
        // invoice.
        inBatch[invoice->InvoiceID] += Decimal(link.AmountReceived) - Decimal(link.RetentionReceived);
    }
    for (const auto& [invoiceId, amount] : inBatch) {
        // The search can't come back empty: each id in the map was taken from an invoice found in
        // this same vector.
        const auto invoice = std::find_if(invoices.begin(), invoices.end(),
                                          [&](const auto& row) { return row.InvoiceID == invoiceId; });
        EXPECT_EQ(Decimal(invoice->AmountInBatch), amount) << invoiceId;
    }
    const auto costs = demoRowsOf<JCCOST>(session());
    const auto journalBatches = demoRowsOf<GLBATCH>(session());
    for (const auto& receipt : receipts) {
        EXPECT_EQ(receipt.BatchID, batches[0].BatchID);
        if (receipt.MiscReceipt == 1 && !receipt.CodeTypeGroup.empty()) {
            const std::string code = receipt.CodeTypeGroup.str();
            // The first six characters are the code, the seventh the type and whatever follows the
            // group, so "03-300L" gives "03-300", "L" and an empty group. A value under six
            // characters would make `substr` throw.
            const std::string key = cormisc::jobCostRecordId(receipt.JobID.str(), code.substr(0, 6), code.substr(6, 1),
                                                             code.size() > 7 ? code.substr(7) : "");
            EXPECT_TRUE(std::any_of(costs.begin(), costs.end(), [&](const auto& cost) { return cost.RecordID == key; }))
                << key;
        }
        // A receipt without a refund needs no journal batch, so its `RefundBatchID` is left
        // unchecked.
        if (!Decimal(receipt.RefundAmount).isZero()) {
            EXPECT_TRUE(std::any_of(journalBatches.begin(), journalBatches.end(),
                                    [&](const auto& batch) { return batch.BatchID == receipt.RefundBatchID; }));
        }
    }
    const auto setup = demoRowsOf<SYSTEMS>(session());
    ASSERT_EQ(setup.size(), 1u);
    const auto accounts = demoRowsOf<GLMASTER>(session());
    // The `empty` test makes a blank setup account fail even if the chart held a row with a blank
    // number.
    for (const FixedText* account : {&setup[0].RefundsPayable, &setup[0].CreditCardFeeAccount, &setup[0].APChecking})
        EXPECT_TRUE(std::any_of(accounts.begin(), accounts.end(),
                                [&](const auto& row) { return !account->empty() && row.AccountNumber == *account; }))
            << account->str();
}

// The posted receipts: each of a customer, its unapplied amount what no application of it takes,
// and its cash line (GLTID) beside the line that credits the trade receivable with the same
// amount in the same journal. One of them waits wholly unapplied.
TEST_F(DemoReceiptRows, APostedReceiptWaitsUnappliedWithItsLedgerLines)
{
    const auto receipts = demoRowsOf<ARRCPT>(session());
    const auto links = demoRowsOf<ARINVREC>(session());
    const auto customers = demoRowsOf<ARCUST>(session());
    const auto lines = demoRowsOf<GLTRANS>(session());
    const auto setup = demoRowsOf<SYSTEMS>(session());
    ASSERT_EQ(setup.size(), 1u);
    bool whollyUnapplied = false;
    for (const auto& receipt : receipts) {
        EXPECT_EQ(receipt.Posted, 1) << receipt.ReceiptNumber;
        EXPECT_TRUE(std::any_of(customers.begin(), customers.end(), [&](const auto& customer) {
            return static_cast<std::int32_t>(customer.CUSTOMERID) == receipt.CUSTOMERID;
        })) << receipt.ReceiptNumber;
        // Here applications count in full, retention included, unlike the batch sums of the first
        // test. A receipt of 250.00 with no application must show 250.00 unapplied, and one of
        // 1,000.00 applied in full must show zero.
        Decimal applied;
        for (const auto& link : links)
            if (static_cast<std::int64_t>(link.ReceiptNumber) == receipt.ReceiptNumber)
                applied += Decimal(link.AmountReceived);
        EXPECT_EQ(Decimal(receipt.UnappliedAmount), Decimal(receipt.Amount) - applied) << receipt.ReceiptNumber;
        // A receipt of zero amount doesn't count, as it would have nothing left to apply.
        whollyUnapplied = whollyUnapplied || (applied.isZero() && !Decimal(receipt.Amount).isZero());

        const auto cash = std::find_if(lines.begin(), lines.end(),
                                       [&](const auto& line) { return line.RecordID == receipt.GLTID; });
        ASSERT_NE(cash, lines.end()) << receipt.ReceiptNumber;
        EXPECT_EQ(cash->AccountNumber.str(), receipt.GLAccount.str());
        EXPECT_EQ(cash->CreditDebit.str(), "D");
        EXPECT_EQ(Decimal(cash->Amount), Decimal(receipt.Amount));
        EXPECT_EQ(cash->FiscalPeriod.toInt(), static_cast<std::int64_t>(receipt.FPPosted));
        EXPECT_EQ(cash->JournalNo.toInt(), static_cast<std::int64_t>(receipt.PostedJournalNo));
        // One single line must meet all four conditions; a credit split as 600.00 and 400.00 for a
        // receipt of 1,000.00 would not match.
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const auto& line) {
            return line.JournalNo == cash->JournalNo && line.AccountNumber.str() == setup[0].AccountsReceivableTrade.str() &&
                   line.CreditDebit.str() == "C" && Decimal(line.Amount) == Decimal(receipt.Amount);
        })) << receipt.ReceiptNumber;
    }
    // This also fails when there are no posted receipts at all, a case the loop would pass over
    // silently.
    EXPECT_TRUE(whollyUnapplied);
}

} // namespace
} // namespace corlane::host
