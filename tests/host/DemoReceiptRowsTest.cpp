// The receipt batch of the demonstration company (host/demo/ARRCPTB.rows and the invoices it
// pays), in a fresh demonstration company: every receipt is in the batch, every application
// names a posted invoice of the receipt's customer with the amount it holds in batch, the
// miscellaneous receipt names a job cost line and the refund a general-journal batch, and the
// setup's receipt accounts are in the chart.

#include "cordata/TestCompany.h"
#include "cordata/tables/ARBATCHR.h"
#include "cordata/tables/ARINV.h"
#include "cordata/tables/ARINVREB.h"
#include "cordata/tables/ARRCPTB.h"
#include "cordata/tables/GLBATCH.h"
#include "cordata/tables/GLMASTER.h"
#include "cordata/tables/JCCOST.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/posting/engine/JobCostPrimitives.h"
#include "host/DemoCompany.h"
#include "DemoRows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

namespace corlane::host {
namespace {

using namespace corlane::data;

using testing::demoRowsOf;

class DemoReceiptRows : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(createDemoCompany(session()), 0) << session().errorText(); }

    Session& session() { return company.session(); }

    data::testing::TestCompany company;
};

TEST_F(DemoReceiptRows, TheReceiptBatchIsReadyToPost)
{
    const auto batches = demoRowsOf<ARBATCHR>(session());
    ASSERT_EQ(batches.size(), 1u);
    const auto receipts = demoRowsOf<ARRCPTB>(session());
    const auto links = demoRowsOf<ARINVREB>(session());
    const auto invoices = demoRowsOf<ARINV>(session());
    ASSERT_FALSE(receipts.empty());
    std::map<std::uint32_t, Decimal> inBatch;
    for (const auto& link : links) {
        const auto receipt = std::find_if(receipts.begin(), receipts.end(),
                                          [&](const auto& row) { return row.ReceiptNumber == link.ReceiptNumber; });
        ASSERT_NE(receipt, receipts.end()) << link.RecordID;
        const auto invoice = std::find_if(invoices.begin(), invoices.end(), [&](const auto& row) {
            return static_cast<std::int32_t>(row.InvoiceID) == link.InvoiceID;
        });
        ASSERT_NE(invoice, invoices.end()) << link.RecordID;
        EXPECT_EQ(static_cast<std::int32_t>(invoice->CustomerID), receipt->CUSTOMERID);
        EXPECT_NE(invoice->Posted, 0);
        inBatch[invoice->InvoiceID] += Decimal(link.AmountReceived) - Decimal(link.RetentionReceived);
    }
    for (const auto& [invoiceId, amount] : inBatch) {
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
            const std::string key = cormisc::jobCostRecordId(receipt.JobID.str(), code.substr(0, 6), code.substr(6, 1),
                                                             code.size() > 7 ? code.substr(7) : "");
            EXPECT_TRUE(std::any_of(costs.begin(), costs.end(), [&](const auto& cost) { return cost.RecordID == key; }))
                << key;
        }
        if (!Decimal(receipt.RefundAmount).isZero()) {
            EXPECT_TRUE(std::any_of(journalBatches.begin(), journalBatches.end(),
                                    [&](const auto& batch) { return batch.BatchID == receipt.RefundBatchID; }));
        }
    }
    const auto setup = demoRowsOf<SYSTEMS>(session());
    ASSERT_EQ(setup.size(), 1u);
    const auto accounts = demoRowsOf<GLMASTER>(session());
    for (const FixedText* account : {&setup[0].RefundsPayable, &setup[0].CreditCardFeeAccount, &setup[0].APChecking})
        EXPECT_TRUE(std::any_of(accounts.begin(), accounts.end(),
                                [&](const auto& row) { return !account->empty() && row.AccountNumber == *account; }))
            << account->str();
}

} // namespace
} // namespace corlane::host
