// Receipts posted by the receipt posting and then voided: applied, unapplied and miscellaneous
// receipts leave the customers, jobs, job cost, invoices and every account's balance as they
// were before the posting; a void into a batch puts the receipts and their applications back,
// and posting that batch again books them as the first posting did.

#include "ARReceiptCompany.h"

#include "cordata/tables/GLBAL.h"
#include "cordata/tables/JCCOST.h"
#include "cormisc/posting/sources/receivables/ARrecVoid.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace corlane::cormisc::testing {
namespace recvoidroundtriptest {

constexpr const char* VoidCompleted = "Receipts voiding process is completed";

class RecVoidRoundTripTest : public ::testing::Test {
protected:
    RecVoidRoundTripTest()
    {
        company.addCostLine("300", "01-100", "M", "", "0", "0", "7000");
        company.tag(1);
        addInvoicesAndReceipts();
    }

    // A trade invoice with tax, a progress billing of job 300 with tax, freight and retention,
    // and receipt batch 1: a full payment with a discount and a card fee, a partial payment of
    // the billing with retention, an unapplied receipt, an unapplied job receipt, and
    // miscellaneous receipts on the job's cost line and on the job itself.
    void addInvoicesAndReceipts()
    {
        ARTestInvoice trade;
        trade.id = 41;
        trade.amount = "216.00";
        trade.tax1 = "16.00";
        trade.job = "";
        trade.costCode = "";
        company.addOpenInvoice(trade, "0", "211.68");
        ARTestInvoice billing;
        billing.id = 42;
        billing.type = 2;
        billing.amount = "1000.00";
        billing.retention = "100.00";
        billing.tax1 = "50.00";
        billing.freight = "10.00";
        billing.job = "300";
        company.addOpenInvoice(billing, "0", "370.00");

        ARTestReceipt full;
        full.number = 501;
        full.amount = "211.68";
        full.discount = "4.32";
        full.cardFee = "6.35";
        full.depositRef = "CARD-1";
        company.addBatchReceipt(full);
        company.addBatchLink(501, 41, "211.68", "4.32");

        ARTestReceipt partial;
        partial.number = 502;
        partial.amount = "400.00";
        company.addBatchReceipt(partial);
        company.addBatchLink(502, 42, "400.00", "0", "30.00", "300");

        ARTestReceipt unapplied;
        unapplied.number = 503;
        unapplied.customer = static_cast<std::int32_t>(ARSecondCustomerId);
        unapplied.amount = "80.00";
        unapplied.discount = "2.00";
        unapplied.arAccount = "1110";
        company.addBatchReceipt(unapplied);

        ARTestReceipt onJob;
        onJob.number = 504;
        onJob.amount = "120.00";
        onJob.retention = "12.00";
        onJob.job = "300";
        company.addBatchReceipt(onJob);

        ARTestReceipt onCost;
        onCost.number = 505;
        onCost.customer = 0;
        onCost.payer = "Walk-in";
        onCost.misc = 1;
        onCost.job = "300";
        onCost.codeTypeGroup = "01-100M";
        onCost.amount = "75.00";
        onCost.depositRef = "DEP-2";
        company.addBatchReceipt(onCost);

        ARTestReceipt jobMisc;
        jobMisc.number = 506;
        jobMisc.misc = 1;
        jobMisc.job = "300";
        jobMisc.amount = "150.00";
        jobMisc.salesTax = "10.00";
        company.addBatchReceipt(jobMisc);
    }

    void post()
    {
        company.port().expect(ReceiptsCompleted, "Finish");
        company.postReceipts();
        ASSERT_EQ(company.run->runState, RunState::WentThrough) << ::testing::PrintToString(company.runLog());
    }

    std::vector<std::int32_t> postedNumbers()
    {
        std::vector<std::int32_t> numbers;
        data::Table<data::ARRCPT>& receipts = company.session().access<data::ARRCPT>();
        receipts.clear();
        if (receipts.setFirst(data::ARRCPT::KeyReceiptNumber) == 0)
            while (receipts.tryNext() == 0)
                numbers.push_back(receipts.rec().ReceiptNumber);
        return numbers;
    }

    void voidAll(const std::vector<std::int32_t>& numbers, int batchNo)
    {
        company.globals().POSTTYPE = PostType::ARReceiptVoid;
        company.globals().GLTRANSDESC = "Deposit returned by the bank";
        company.globals().DECIMALVARIABLE = Decimal(batchNo);
        company.globals().TAGQUE.free();
        for (const std::int32_t number : numbers)
            company.tag(number);
        company.port().expect(VoidCompleted, "Finish");
        company.runSource(ARrecVoid);
        ASSERT_EQ(company.run->runState, RunState::WentThrough) << ::testing::PrintToString(company.runLog());
        // The header and the closing line: no error, no warning.
        EXPECT_EQ(company.runLog().size(), 2u) << ::testing::PrintToString(company.runLog());
    }

    // What the receipts change and their void must give back: balances, customer balances, the
    // jobs' received, tax and retention figures and costs, and the invoices' receipt figures.
    std::vector<std::string> figures()
    {
        std::vector<std::string> found = company.tableRowsOf(data::GLBAL::def());
        for (const std::uint32_t id : {ARCustomerId, ARSecondCustomerId})
            found.push_back("customer " + std::to_string(id) + " " +
                            Decimal(company.customer(id).CurrentBalance).toString(2));
        data::Table<data::JCHEADER>& jobs = company.session().access<data::JCHEADER>();
        jobs.clear();
        jobs.rec().JobID = "300";
        EXPECT_EQ(jobs.tryFetch(data::JCHEADER::KeyJobID), 0);
        const data::JCHEADER::Record& job = jobs.rec();
        found.push_back("job 300 " + Decimal(job.Received).toString(2) + " " + Decimal(job.TaxReceived).toString(2) +
                        " " + Decimal(job.Retained).toString(2) + " " + Decimal(job.TotalCostToDate).toString(2) +
                        " " + Decimal(job.MaterialCostToDate).toString(2));
        data::Table<data::JCCOST>& costs = company.session().access<data::JCCOST>();
        costs.clear();
        costs.rec().RecordID = jobCostRecordId("300", "01-100", "M", "");
        EXPECT_EQ(costs.tryFetch(data::JCCOST::KeyRecordID), 0);
        found.push_back("cost " + Decimal(costs.rec().CostToDate).toString(2));
        for (const std::uint32_t id : {41u, 42u}) {
            const data::ARINV::Record invoice = company.invoice(id);
            found.push_back("invoice " + std::to_string(id) + " " + Decimal(invoice.AmountReconciled).toString(2) +
                            " " + Decimal(invoice.DiscountReconciled).toString(2) + " " +
                            Decimal(invoice.RetentionReconciled).toString(2) + " " +
                            Decimal(invoice.ChargesReceived).toString(2) + " " + invoice.PayStatusFlag.str());
        }
        return found;
    }

    ARReceiptCompany company;
};

TEST_F(RecVoidRoundTripTest, VoidingEveryPostedReceiptLeavesEveryFigureAsBeforeThePosting)
{
    const std::vector<std::string> before = figures();
    post();
    const std::vector<std::string> posted = figures();
    ASSERT_NE(posted, before);
    const std::vector<std::int32_t> numbers = postedNumbers();
    ASSERT_EQ(numbers.size(), 6u);

    voidAll(numbers, 0);

    // The in-batch amounts the receipts used stay used: without a batch nothing waits again.
    EXPECT_EQ(figures(), before);
    EXPECT_TRUE(company.run->OutOfBalance.value().isZero());
    for (const std::int32_t number : numbers)
        EXPECT_NE(company.postedReceipt(number).VoidID, 0u) << number;
}

TEST_F(RecVoidRoundTripTest, AVoidIntoTheBatchPostsAgainAsTheFirstPostingDid)
{
    // The batch copy of a receipt does not collect its card fee again; without a fee the second
    // posting books exactly what the first did.
    data::Table<data::ARRCPTB>& batch = company.session().access<data::ARRCPTB>();
    batch.clear();
    batch.rec().ReceiptNumber = 501;
    ASSERT_EQ(batch.tryFetch(data::ARRCPTB::KeyReceiptNumber), 0);
    batch.rec().CreditCardFee = Decimal(0);
    ASSERT_EQ(batch.tryUpdate(), 0);
    post();
    const std::vector<std::string> posted = figures();
    std::vector<std::int32_t> numbers = postedNumbers();

    voidAll(numbers, 1);
    EXPECT_EQ(company.tableRowsOf(data::ARRCPTB::def()).size(), 6u);
    EXPECT_EQ(company.tableRowsOf(data::ARINVREB::def()).size(), 2u);
    // The invoices hold the batch copies' amounts in batch again.
    EXPECT_EQ(company.invoice(41).AmountInBatch, dec("211.68"));
    EXPECT_EQ(company.invoice(42).AmountInBatch, dec("370.00"));

    company.globals().TAGQUE.free();
    company.tag(1);
    post();

    EXPECT_EQ(figures(), posted);
    EXPECT_TRUE(company.tableRowsOf(data::ARRCPTB::def()).empty());
}

} // namespace recvoidroundtriptest
} // namespace corlane::cormisc::testing
