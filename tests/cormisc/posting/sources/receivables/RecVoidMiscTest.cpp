// Miscellaneous receipts voided: the job cost or the job's receipts given back, the line on the
// credit or control account with its description; several receipts in one run, a run that
// writes no line, an invoice paid at entry opened again, and an invoice that cannot be read.

#include "RecVoidCompany.h"

#include "cordata/tables/JCCOST.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace corlane::cormisc::testing {
namespace recvoidmisctest {

// Has its own company for each test, like the fixture of the applied receipts, and adds a reader
// for the one cost line these tests post to.
class RecVoidMiscTest : public ::testing::Test {
protected:
    data::JCCOST::Record costLine()
    {
        data::Table<data::JCCOST>& costs = company.session().access<data::JCCOST>();
        costs.clear();
        // The key is composed from job, cost code, cost type and a blank last part, the same
        // values the company's constructor used. With other values the fetch would fail.
        costs.rec().RecordID = jobCostRecordId("300", "01-100", "M", "");
        EXPECT_EQ(costs.tryFetch(data::JCCOST::KeyRecordID), 0);
        return costs.rec();
    }

    bool logged(const std::string& text)
    {
        const std::vector<std::string> log = company.runLog();
        return std::any_of(log.begin(), log.end(),
                           [&](const std::string& line) { return line.find(text) != std::string::npos; });
    }

    RecVoidCompany company;
};

// Posting such a receipt lowers the cost of the job, so the void raises it: 150.00 + 5.00 discount
// = 155.00 on the cost line and on the job. The debit goes to the line's control account 7000, not
// to the receipt's credit account 4400.
TEST_F(RecVoidMiscTest, AMiscellaneousReceiptOnACostCodeGivesTheCostBack)
{
    RecVoidReceipt receipt;
    receipt.misc = 1;
    receipt.amount = "150.00";
    receipt.discount = "5.00";
    receipt.job = "300";
    // The void takes this apart into code 01-100 and type M, which the ledger line below must show
    // in separate fields.
    receipt.codeTypeGroup = "01-100M";
    company.addReceipt(receipt);

    company.voidReceipts({60});

    ASSERT_EQ(company.run->runState, RunState::WentThrough) << ::testing::PrintToString(company.runLog());
    EXPECT_EQ(Decimal(costLine().CostToDate), dec("155.00"));
    EXPECT_EQ(Decimal(company.jobRow("300").TotalCostToDate), dec("155.00"));
    EXPECT_EQ(company.voidLines(),
              (std::vector<std::string>{"7000 D 155.00 C/R Ck#5521 Harbor Builders Incorporated",
                                        "4500 C 5.00 C/R RCPTS: Discounts Allowed",
                                        "1010 C 150.00 C/R RCPTS Void: Dep Ref# DEP-7"}));
    const data::GLTRANS::Record line = company.ledgerLines().front();
    EXPECT_EQ(line.JobID.str(), "300");
    EXPECT_EQ(line.CostCode.str(), "01-100");
    EXPECT_EQ(line.CostType.str(), "M");
    EXPECT_EQ(line.SubsidiaryID.str(), "J");
    // Job and cost code are each padded to ten characters before the type follows, so the spaces
    // in this text matter.
    EXPECT_EQ(line.SubsidiaryCode.str(), "300       01-100    M");
    // A miscellaneous receipt never touched the customer's balance.
    EXPECT_EQ(company.customerBalance(), dec("1000.00"));
    // The receipt had no applications, and the void must not create a twin for one.
    EXPECT_TRUE(company.all<data::ARINVREC>().empty());
}

// The two ways a receipt can say that it has no cost code; both have to lead to the same result.
struct JobReceiptCase {
    const char* name;
    const char* codeTypeGroup;
};

class RecVoidJobReceiptTest : public RecVoidMiscTest, public ::testing::WithParamInterface<JobReceiptCase> {};

// Without a cost code the void works on the job's receipts instead of its costs. Received falls by
// the full amount, 500.00 - 80.00 = 420.00, and TaxReceived by the tax, 30.00 - 4.00 = 26.00.
TEST_P(RecVoidJobReceiptTest, AJobReceiptWithoutCostCodeLowersWhatTheJobReceived)
{
    RecVoidReceipt receipt;
    receipt.misc = 1;
    receipt.amount = "80.00";
    receipt.salesTax = "4.00";
    receipt.job = "300";
    receipt.codeTypeGroup = GetParam().codeTypeGroup;
    // With no customer and no check number, the line's text is built from the payer's name.
    receipt.customer = 0;
    receipt.payer = "Walk-in buyer";
    receipt.checkNo = "";
    company.addReceipt(receipt);
    company.setJobFigures("300", "500.00", "30.00", "0.00");

    company.voidReceipts({60});

    const data::JCHEADER::Record job = company.jobRow("300");
    EXPECT_EQ(job.Received, dec("420.00"));
    EXPECT_EQ(job.TaxReceived, dec("26.00"));
    // The job does have a cost line; it must stay at zero because the receipt names no code.
    EXPECT_EQ(Decimal(costLine().CostToDate), dec("0"));
    EXPECT_EQ(company.voidLines().front(), "4400 D 80.00 C/R (Misc)Walk-in buyer");
    // The cost code part is filled with ten zeros in both cases, so a blank group is written just
    // like one of zeros.
    EXPECT_EQ(company.ledgerLines().front().SubsidiaryCode.str(), "300       0000000000");
    EXPECT_EQ(company.ledgerLines().front().CustomerID, 0);
}

INSTANTIATE_TEST_SUITE_P(CostCodes, RecVoidJobReceiptTest,
                         ::testing::Values(JobReceiptCase{"Blank", ""}, JobReceiptCase{"Zeros", "0000000000"}),
                         [](const ::testing::TestParamInfo<JobReceiptCase>& param) { return param.param.name; });

// Both receipts are voided in a single run, so record and receipt numbers drawn for the first must
// not be drawn again for the second.
TEST_F(RecVoidMiscTest, TwoReceiptsOfOneRunTakeTheirOwnRecordIdsAndVoidNumbers)
{
    for (const std::int32_t number : {60, 61}) {
        RecVoidReceipt receipt;
        receipt.number = number;
        receipt.misc = 1;
        // Different amounts make it possible to tell which void receipt belongs to which receipt.
        receipt.amount = number == 60 ? "10.00" : "20.00";
        company.addReceipt(receipt);
    }

    company.voidReceipts({60, 61});

    std::set<std::int32_t> ids;
    for (const data::GLTRANS::Record& line : company.ledgerLines())
        ids.insert(line.RecordID);
    // A set drops duplicates, so equal sizes mean that no two ledger lines share a record number.
    EXPECT_EQ(ids.size(), company.ledgerLines().size());
    // The last tag first: 61 is voided by 62, then 60 by 63.
    EXPECT_EQ(company.receipt(61).VoidID, 62u);
    EXPECT_EQ(company.receipt(60).VoidID, 63u);
    // Shows the pairing from the other side: 63 voids 60 and therefore carries minus 10.00, not
    // minus 20.00.
    EXPECT_EQ(company.receipt(63).Amount, dec("-10.00"));
}

// A receipt of zero gives nothing to debit or credit. The run still leaves one line of 0.00 in the
// journal, and the general ledger balances must be the same before and after.
TEST_F(RecVoidMiscTest, ARunThatWritesNoLineLeavesOneZeroOffsetLineOutsideTheBalances)
{
    RecVoidReceipt receipt;
    receipt.amount = "0";
    receipt.arAccount = "1110";
    company.addReceipt(receipt);
    const std::vector<std::string> balancesBefore = company.tableRowsOf(data::GLBAL::def());

    company.voidReceipts({60});

    EXPECT_EQ(company.voidLines(), (std::vector<std::string>{"1010 D 0.00 C/R Zero Offset Transaction"}));
    EXPECT_EQ(company.ledgerLines().front().LineNo, Decimal(1));
    EXPECT_EQ(company.tableRowsOf(data::GLBAL::def()), balancesBefore);
    // The void receipt keeps the voided receipt's deposit line.
    EXPECT_EQ(company.receipt(61).PostedJournalNo, 9);
}

// Voiding the receipt has to clear the payment details entered with the invoice as well as the
// reconciled amount; otherwise the open invoice would still name a payment.
TEST_F(RecVoidMiscTest, AnInvoicePaidAtEntryIsOpenAgainWithoutItsPayment)
{
    data::ARINV::Record& row = company.invoiceRow(41, "100.00");
    row.AmountReconciled = dec("100.00");
    row.PaidWithInvoice = 1;
    row.PaymentCode = "2";
    row.PaymentRef = "P02";
    row.PaymentCheckNo = "88";
    company.storeInvoice();
    RecVoidReceipt receipt;
    receipt.amount = "100.00";
    company.addReceipt(receipt);
    company.addApplication(60, 41, "100.00");

    company.voidReceipts({60});

    const data::ARINV::Record invoice = company.invoice(41);
    EXPECT_EQ(invoice.PaidWithInvoice, 0);
    EXPECT_EQ(invoice.PaymentCode.str(), "");
    EXPECT_EQ(invoice.PaymentRef.str(), "");
    EXPECT_EQ(invoice.PaymentCheckNo.str(), "");
    EXPECT_EQ(invoice.PayStatusFlag.str(), "O");
}

// The receipt of 160.00 has one application to a stored invoice and one to a missing one. The
// 60.00 for the missing invoice still has to reach the ledger, or the 160.00 taken from cash would
// have no full counterpart.
TEST_F(RecVoidMiscTest, AnInvoiceThatCannotBeReadIsLeftAloneAndItsPartGoesBackUnreconciled)
{
    data::ARINV::Record& row = company.invoiceRow(41, "100.00");
    row.AmountReconciled = dec("100.00");
    company.storeInvoice();
    RecVoidReceipt receipt;
    receipt.amount = "160.00";
    company.addReceipt(receipt);
    company.addApplication(60, 41, "100.00");
    company.addApplication(60, 77, "60.00"); // no invoice 77
    company.setFinishRight(MayFinishWithErrors);
    company.port()
        .expect("Receipts voiding process is completed with ERROR(S).", "Finish")
        .expect("Did you backup prior to this posting?", "Yes");

    // The messages for a run with errors are queued above, so none is added here.
    company.voidReceipts({60}, 0, nullptr);

    EXPECT_TRUE(logged("ARInv Read Error"));
    EXPECT_TRUE(logged(", ARrecPosting08 - ARR:ReceiptNumber=60 (0)"));
    // 100.00 goes back as a trade receipt and 60.00 as unreconciled, together the 160.00 of the
    // cash line.
    EXPECT_EQ(company.voidLines(), (std::vector<std::string>{"1100 D 100.00 C/R A/R Trade Receipt",
                                                             "1100 D 60.00 C/R Unreconciled Receipts",
                                                             "1010 C 160.00 C/R RCPTS Void: Dep Ref# DEP-7"}));
    // Only invoice 41 changed; no row stands for invoice 77.
    EXPECT_EQ(company.invoice(41).AmountReconciled, dec("0.00"));
    std::vector<data::ARINV::Record> invoices = company.all<data::ARINV>();
    ASSERT_EQ(invoices.size(), 1u);
    // Two applications as stored and one twin, for invoice 41. The application to invoice 77 gets
    // no twin.
    EXPECT_EQ(company.all<data::ARINVREC>().size(), 3u);
}

// A missing customer or job is logged and no row is written in its place: the row the failed
// read left in the buffer, another customer's or job's, keeps its figures.
TEST_F(RecVoidMiscTest, AMissingCustomerOrJobIsLoggedAndNoOtherRowIsWritten)
{
    // Job 900 sorts after the missing job 850, so it is the row a failed read could leave in the
    // buffer. Its nonzero figures would show a wrong update.
    company.addJob("900", "", 0);
    company.setJobFigures("900", "700.00", "7.00", "0.00");
    RecVoidReceipt applied;
    // Customer 701 plays the same part here as the next row after the missing 650.
    applied.customer = 650; // below customer 701
    applied.amount = "40.00";
    applied.arAccount = "1110";
    company.addReceipt(applied);
    RecVoidReceipt misc;
    misc.number = 61;
    misc.misc = 1;
    misc.amount = "30.00";
    misc.job = "850"; // below job 900
    company.addReceipt(misc);
    // Whole rows are kept, so a change to any field of any customer or job would be noticed, not
    // just one to the balances.
    const std::vector<std::string> customersBefore = company.tableRowsOf(data::ARCUST::def());
    const std::vector<std::string> jobsBefore = company.tableRowsOf(data::JCHEADER::def());
    company.setFinishRight(MayFinishWithErrors);
    company.port()
        .expect("Receipts voiding process is completed with ERROR(S).", "Finish")
        .expect("Did you backup prior to this posting?", "Yes");

    company.voidReceipts({60, 61}, 0, nullptr);

    // The errors do not stop the posting: the run is committed once the user finishes it, and only
    // then are the comparisons below meaningful.
    ASSERT_EQ(company.globals().POSTTYPE, PostType::Committed) << ::testing::PrintToString(company.runLog());
    EXPECT_TRUE(logged("ARCust Read Error"));
    EXPECT_TRUE(logged("Cus#650 ARrecVoid07 - ARR:ReceiptNumber=60"));
    EXPECT_TRUE(logged("JCHeader Read Error, CheckJob - JOB: 850"));
    EXPECT_EQ(company.tableRowsOf(data::ARCUST::def()), customersBefore);
    EXPECT_EQ(company.tableRowsOf(data::JCHEADER::def()), jobsBefore);
    // A missing customer or job affects only the totals kept on those rows; the ledger lines of
    // both receipts are still written in balance.
    EXPECT_TRUE(company.run->OutOfBalance.value().isZero());
}

} // namespace recvoidmisctest
} // namespace corlane::cormisc::testing
