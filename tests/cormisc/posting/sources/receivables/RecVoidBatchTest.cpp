// A receipt void into a receipt batch: the batch copy carries the whole receipt and one copy of
// each application, and the invoices hold what the copies apply as in-batch amounts; without a
// batch nothing waits. The receipt's card authorisation is filed under the voided receipt.

#include "RecVoidCompany.h"

#include "cordata/tables/CSAUTH.h"
#include "cordata/tables/CSAUTHB.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corlane::cormisc::testing {
namespace recvoidbatchtest {

// Receipt 60 of 500.00 (discount 6.00, card fee 9.00, own A/R account 1110) that paid invoice 41
// 200.00 with 20.00 retention and invoice 42 300.00 with the 6.00 discount.
class RecVoidBatchTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Invoice 42 is 306.00 because 300.00 was paid and 6.00 taken as discount; invoice 41 is
        // 200.00 with 20.00 of that as retention. The reconciled fields start as the receipt left
        // them, so the void has something to take back.
        for (const std::uint32_t id : {41u, 42u}) {
            data::ARINV::Record& row = company.invoiceRow(id, id == 41 ? "200.00" : "306.00", "300");
            row.AmountReconciled = dec(id == 41 ? "200.00" : "300.00");
            row.RetentionReconciled = dec(id == 41 ? "20.00" : "0");
            row.DiscountReconciled = dec(id == 41 ? "0" : "6.00");
            // A starting amount other than zero lets the tests tell adding to the in-batch amount
            // from overwriting it.
            row.AmountInBatch = dec("1.00");
            company.storeInvoice();
        }
        // Only the values that matter here are set. The receipt number 60, check 5521 and deposit
        // reference DEP-7 that the tests expect come from the helper.
        RecVoidReceipt receipt;
        receipt.amount = "500.00";
        receipt.discount = "6.00";
        receipt.fee = "9.00";
        receipt.arAccount = "1110";
        receipt.job = "300";
        company.addReceipt(receipt);
        // The two applications add up to the receipt's 500.00, with the 20.00 retention inside the
        // first 200.00 and the 6.00 discount on top of the second 300.00.
        company.addApplication(60, 41, "200.00", "0", "20.00", "0", "0", "300");
        company.addApplication(60, 42, "300.00", "6.00", "0", "0", "0", "300");
        company.setJobFigures("300", "480.00", "0.00", "0.00");
    }

    RecVoidCompany company;
};

// Voids into batch 4 and follows the result from the copied receipt, through its applications, to
// the invoices.
TEST_F(RecVoidBatchTest, TheBatchCopyCarriesTheWholeReceiptAndEachApplication)
{
    company.voidReceipts({60}, 4);
    ASSERT_EQ(company.run->runState, RunState::WentThrough) << ::testing::PrintToString(company.runLog());

    const std::vector<data::ARRCPTB::Record> copies = company.all<data::ARRCPTB>();
    // Fatal, because the copy is indexed next; the same holds for the two applications below.
    ASSERT_EQ(copies.size(), 1u);
    const data::ARRCPTB::Record& copy = copies[0];
    EXPECT_EQ(copy.BatchID, 4);
    EXPECT_EQ(copy.CUSTOMERID, static_cast<std::int32_t>(ARCustomerId));
    EXPECT_EQ(copy.Amount, dec("500.00"));
    EXPECT_EQ(copy.Discount, dec("6.00"));
    EXPECT_EQ(copy.CheckNumber.str(), "5521");
    EXPECT_EQ(copy.DepositRef.str(), "DEP-7");
    EXPECT_EQ(copy.GLAccount.str(), "1010");
    EXPECT_EQ(copy.JobID.str(), "300");
    EXPECT_EQ(copy.ARAccount.str(), "1110");
    EXPECT_EQ(copy.RECEIPTDATE, makeDate(10, 28, 2024));
    // The 9.00 card fee is the one amount of the receipt that the copy is expected to hold as
    // zero.
    EXPECT_TRUE(Decimal(copy.CreditCardFee).isZero());

    const std::vector<data::ARINVREB::Record> links = company.all<data::ARINVREB>();
    ASSERT_EQ(links.size(), 2u);
    // The applications hang on the number of the batch copy, so a mismatch here would leave them
    // without their receipt.
    EXPECT_EQ(links[0].ReceiptNumber, copy.ReceiptNumber);
    EXPECT_EQ(links[1].ReceiptNumber, copy.ReceiptNumber);
    EXPECT_EQ(links[0].InvoiceID, 41);
    EXPECT_EQ(links[0].AmountReceived, dec("200.00"));
    EXPECT_EQ(links[0].RetentionReceived, dec("20.00"));
    EXPECT_EQ(links[1].InvoiceID, 42);
    EXPECT_EQ(links[1].Discount, dec("6.00"));
    EXPECT_EQ(links[0].FiscalPeriod, 3);

    // What the copies apply waits on the invoices, the retention apart from the amount.
    const data::ARINV::Record first = company.invoice(41);
    // 1.00 from the set-up plus 200.00 less 20.00 retention gives 181.00; the 20.00 waits in its
    // own field.
    EXPECT_EQ(first.AmountInBatch, dec("181.00"));
    EXPECT_EQ(first.RetentionInBatch, dec("20.00"));
    EXPECT_EQ(first.AmountReconciled, dec("0.00"));
    EXPECT_EQ(first.RetentionReconciled, dec("0.00"));
    const data::ARINV::Record second = company.invoice(42);
    // 1.00 plus 300.00 gives 301.00. The 6.00 discount is kept apart in DiscountInBatch and is not
    // part of that sum.
    EXPECT_EQ(second.AmountInBatch, dec("301.00"));
    EXPECT_EQ(second.DiscountInBatch, dec("6.00"));
    EXPECT_EQ(second.DiscountReconciled, dec("0.00"));
}

// Batch 0 means no batch, so the in-batch amounts keep their 1.00. The ledger lines balance at
// 515.00: debits 486.00 + 20.00 + 9.00, credits 6.00 + 509.00. The 486.00 is 180.00 for invoice 41
// and 306.00 for invoice 42; the 509.00 is the receipt plus its card fee.
TEST_F(RecVoidBatchTest, WithoutABatchNothingWaitsAndTheInvoicesHoldNoInBatchAmount)
{
    company.voidReceipts({60}, 0);
    ASSERT_EQ(company.run->runState, RunState::WentThrough) << ::testing::PrintToString(company.runLog());
    EXPECT_TRUE(company.all<data::ARRCPTB>().empty());
    EXPECT_TRUE(company.all<data::ARINVREB>().empty());
    EXPECT_EQ(company.invoice(41).AmountInBatch, dec("1.00"));
    EXPECT_EQ(company.invoice(42).AmountInBatch, dec("1.00"));
    // Both invoices are of job 300 on the trade account: one A/R line and one retention line.
    EXPECT_EQ(company.voidLines(), (std::vector<std::string>{"1100 D 486.00 C/R Progress Billing Receipt",
                                                             "1150 D 20.00 C/R Retention",
                                                             "4500 C 6.00 C/R RCPTS: Discounts Allowed",
                                                             "1010 C 509.00 C/R RCPTS Void: Dep Ref# DEP-7",
                                                             "6200 D 9.00 C/R Credit Card Fees Collected"}));
    // The job's 480.00 from the set-up less the full 500.00 gives -20.00 received, and the 20.00
    // retention shows as retained.
    const data::JCHEADER::Record job = company.jobRow("300");
    EXPECT_EQ(job.Received, dec("-20.00"));
    EXPECT_EQ(job.Retained, dec("20.00"));
}

TEST_F(RecVoidBatchTest, TheCardAuthorisationIsFiledUnderTheVoidedReceipt)
{
    data::Table<data::SYSTEMS>& systems = company.session().access<data::SYSTEMS>();
    // The stored row has to be read before it is changed, since tryUpdate writes back the current
    // record.
    systems.clear();
    ASSERT_EQ(systems.setStored(), 0);
    ASSERT_EQ(systems.tryNext(), 0);
    systems.rec().CardNumberMode = 2;
    ASSERT_EQ(systems.tryUpdate(), 0);
    data::Table<data::CSAUTHB>& batch = company.session().access<data::CSAUTHB>();
    batch.clear();
    // Priming comes before the fields are filled, so the new row has its automatic number by the
    // time it is inserted.
    ASSERT_EQ(batch.tryPrimeAutoInc(), 0);
    // This number ties the authorisation to the receipt being voided; the filed row must carry it
    // as ReceiptID.
    batch.rec().PostedReceiptID = 60;
    batch.rec().CardNumber = "4111111111111111";
    batch.rec().Amount = dec("509.00");
    batch.rec().AuthCode = "A77";
    ASSERT_EQ(batch.tryInsert(), 0);

    company.voidReceipts({60});

    // The authorisation is moved, not copied: the batch table ends empty and one row appears in
    // CSAUTH.
    EXPECT_TRUE(company.all<data::CSAUTHB>().empty());
    const std::vector<data::CSAUTH::Record> filed = company.all<data::CSAUTH>();
    ASSERT_EQ(filed.size(), 1u);
    EXPECT_EQ(filed[0].ReceiptID, 60);
    EXPECT_EQ(filed[0].AuthCode.str(), "A77");
    // Twelve digits are masked and the last four remain, so the full number is not kept in the
    // filed row.
    EXPECT_EQ(filed[0].CardNumber.str(), "xxxxxxxxxxxx1111");
}

} // namespace recvoidbatchtest
} // namespace corlane::cormisc::testing
