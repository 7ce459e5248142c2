// The AR receipt void as the engine runs it, on receipts as a receipt posting left them: the
// ledger lines with their sides turned, the void receipt paired with the voided one, the
// applications' negative twins under the void receipt's number, and what the posting took from
// the customer, the invoices and the jobs given back.

#include "RecVoidCompany.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace corlane::cormisc::testing {
namespace recvoidcoursetest {

// Above the range of a signed 32-bit integer but within an unsigned one, so it cannot be mistaken
// for a receipt number a test uses.
constexpr std::uint32_t Placeholder = 3999999999u;

// gtest builds a new fixture object for each test, so every test starts with its own company and
// no run sees another's rows.
class RecVoidCourseTest : public ::testing::Test {
protected:
    // Matches any part of a log line, so a test can check the stable piece of a message and ignore
    // what surrounds it.
    bool logged(const std::string& text)
    {
        const std::vector<std::string> log = company.runLog();
        return std::any_of(log.begin(), log.end(),
                           [&](const std::string& line) { return line.find(text) != std::string::npos; });
    }

    RecVoidCompany company;
};

// The plain case: 1000.00 fully applied to one invoice. The void debits 1100 and credits 1010 with
// 1000.00, and the customer owes the 1000.00 again.
TEST_F(RecVoidCourseTest, AFullyAppliedReceiptIsTakenBackFromCashToItsInvoice)
{
    data::ARINV::Record& row = company.invoiceRow(41, "1000.00");
    // The invoice must already carry what the application says was paid, because the void
    // subtracts from this figure: 1000.00 less 1000.00 gives the 0.00 checked at the end.
    row.AmountReconciled = dec("1000.00");
    row.PaymentCheckNo = "5521";
    company.storeInvoice();
    RecVoidReceipt receipt;
    receipt.amount = "1000.00";
    company.addReceipt(receipt);
    company.addApplication(60, 41, "1000.00");
    company.setCustomerBalance("0.00");

    company.voidReceipts({60});

    // Fatal, since the checks below mean nothing if the run did not go through; the log is printed
    // to show where it stopped.
    ASSERT_EQ(company.run->runState, RunState::WentThrough) << ::testing::PrintToString(company.runLog());
    EXPECT_EQ(company.voidLines(), (std::vector<std::string>{"1100 D 1000.00 C/R A/R Trade Receipt",
                                                             "1010 C 1000.00 C/R RCPTS Void: Dep Ref# DEP-7"}));
    EXPECT_TRUE(company.run->OutOfBalance.value().isZero());

    const data::ARRCPT::Record voided = company.receipt(60);
    const data::ARRCPT::Record paired = company.receipt(61);
    // The two receipts point at each other: 60 names 61 as its void and 61 names 60. The voided
    // one keeps its amount of 1000.00 and the new one carries -1000.00, so together they add up to
    // zero.
    EXPECT_EQ(voided.VoidID, 61u);
    EXPECT_EQ(voided.Description.str(), "Customer's check came back unp"); // 30 characters
    EXPECT_EQ(voided.VoidReason.str(), "Customer's check came back unp");
    EXPECT_EQ(voided.Amount, dec("1000.00"));
    EXPECT_EQ(paired.VoidID, 60u);
    EXPECT_EQ(paired.Amount, dec("-1000.00"));
    EXPECT_EQ(paired.Description.str(), "Voids Receipt#: 60");
    EXPECT_EQ(paired.VoidReason.str(), "");
    EXPECT_EQ(paired.Posted, 1); // posted by the run (2), then printed by its receipt report
    // The void belongs to the period it is run in, 3, and not to period 2 of the receipt it
    // reverses.
    EXPECT_EQ(paired.FPPosted, 3);
    EXPECT_EQ(paired.FPPostedLabel.str(), "P03");
    EXPECT_EQ(paired.GLAccount.str(), "1010");
    // The void receipt names its deposit line, as a posted receipt does.
    const std::vector<data::GLTRANS::Record> lines = company.ledgerLines();
    // The deposit line on 1010 is written last in this run, so its record number is that of the
    // last ledger line.
    EXPECT_EQ(paired.PostedJournalNo, lines.back().RecordID);

    const data::ARINV::Record invoice = company.invoice(41);
    EXPECT_EQ(invoice.AmountReconciled, dec("0.00"));
    // With nothing reconciled any more, the invoice goes from "P", as invoiceRow stored it, to
    // "O".
    EXPECT_EQ(invoice.PayStatusFlag.str(), "O");
    EXPECT_EQ(company.customerBalance(), dec("1000.00"));
}

// One receipt over two invoices, each paid 300.00 with 5.00 discount, so each application needs a
// negative twin of its own.
TEST_F(RecVoidCourseTest, NegativeTwinsCarryTheVoidReceiptNumberAndNoPlaceholderIsStored)
{
    for (const std::uint32_t id : {41u, 42u}) {
        data::ARINV::Record& row = company.invoiceRow(id, "300.00");
        row.AmountReconciled = dec("300.00");
        row.DiscountReconciled = dec("5.00");
        company.storeInvoice();
    }
    RecVoidReceipt receipt;
    // The receipt's totals have to equal the sum of its applications, 2 x 300.00 and 2 x 5.00; a
    // difference would appear as an unreconciled part with a line of its own.
    receipt.amount = "600.00";
    receipt.discount = "10.00";
    company.addReceipt(receipt);
    company.addApplication(60, 41, "300.00", "5.00");
    company.addApplication(60, 42, "300.00", "5.00");

    company.voidReceipts({60});

    std::vector<data::ARINVREC::Record> links = company.all<data::ARINVREC>();
    // Two applications as stored plus two twins. The size check is fatal because the indexes below
    // rely on it.
    ASSERT_EQ(links.size(), 4u);
    Decimal received;
    Decimal discount;
    for (const data::ARINVREC::Record& link : links) {
        EXPECT_NE(link.ReceiptNumber, Placeholder);
        // Holds for all four rows: the run also moves the original applications from period 2 to
        // period 3, so both halves of a pair fall in the same period.
        EXPECT_EQ(link.FiscalPeriod, 3);
        received += Decimal(link.AmountReceived);
        discount += Decimal(link.Discount);
    }
    EXPECT_TRUE(received.isZero());
    EXPECT_TRUE(discount.isZero());
    // The twins were added after the originals and therefore come third and fourth. They carry the
    // void receipt's number 61, not 60.
    EXPECT_EQ(links[2].ReceiptNumber, 61u);
    EXPECT_EQ(links[3].ReceiptNumber, 61u);
    EXPECT_EQ(links[2].AmountReceived, dec("-300.00"));
    EXPECT_EQ(company.invoice(42).DiscountReconciled, dec("0.00"));
    // Both invoices share one receivable line: 2 x (300.00 + 5.00) = 610.00. It is matched by
    // 10.00 from the discount account and 600.00 from cash.
    EXPECT_EQ(company.voidLines(),
              (std::vector<std::string>{"1100 D 610.00 C/R A/R Trade Receipt", "4500 C 10.00 C/R RCPTS: Discounts Allowed",
                                        "1010 C 600.00 C/R RCPTS Void: Dep Ref# DEP-7"}));
}

// The fee is not part of what was applied to the invoice. Cash gives back 1000.00 + 30.00 =
// 1030.00, the receivable takes 1000.00 and account 6200 takes 30.00, so debits and credits are
// both 1030.00.
TEST_F(RecVoidCourseTest, ACardFeeIsTakenBackWithTheDepositAndFromTheFeeAccount)
{
    data::ARINV::Record& row = company.invoiceRow(41, "1000.00");
    row.AmountReconciled = dec("1000.00");
    company.storeInvoice();
    RecVoidReceipt receipt;
    receipt.amount = "1000.00";
    receipt.fee = "30.00";
    company.addReceipt(receipt);
    company.addApplication(60, 41, "1000.00");

    company.voidReceipts({60});

    EXPECT_EQ(company.voidLines(), (std::vector<std::string>{"1100 D 1000.00 C/R A/R Trade Receipt",
                                                             "1010 C 1030.00 C/R RCPTS Void: Dep Ref# DEP-7",
                                                             "6200 D 30.00 C/R Credit Card Fees Collected"}));
    EXPECT_TRUE(company.run->OutOfBalance.value().isZero());
}

// With no application stored, the whole receipt counts as unapplied: 250.00 + 4.00 discount =
// 254.00 goes to the receipt's own account 1110. The blank deposit reference changes the text of
// the cash line.
TEST_F(RecVoidCourseTest, AReceiptWithoutApplicationsGivesBackItsUnappliedPartToItsOwnAccount)
{
    RecVoidReceipt receipt;
    receipt.amount = "250.00";
    receipt.discount = "4.00";
    receipt.arAccount = "1110";
    receipt.depositRef = "";
    company.addReceipt(receipt);
    // 1000.00 less the 254.00 that the posting took, so the void has to arrive at 1000.00 again.
    company.setCustomerBalance("746.00");

    company.voidReceipts({60});

    EXPECT_EQ(company.voidLines(), (std::vector<std::string>{"1110 D 254.00 C/R Unreconciled Receipts",
                                                             "4500 C 4.00 C/R RCPTS: Discounts Allowed",
                                                             "1010 C 250.00 C/R RCPTS Void: Deposit (No Ref#)"}));
    // The posting took amount and discount from the balance although no invoice was paid.
    EXPECT_EQ(company.customerBalance(), dec("1000.00"));
}

// Retention is part of the 400.00 received: 360.00 goes back to 1100 and 40.00 to 1150, against
// 400.00 from cash.
TEST_F(RecVoidCourseTest, AnUnappliedReceiptOnAJobGivesTheJobBackWhatItReceived)
{
    RecVoidReceipt receipt;
    receipt.amount = "400.00";
    receipt.retention = "40.00";
    receipt.job = "300";
    company.addReceipt(receipt);
    // Received falls by the full receipt, 900.00 - 400.00 = 500.00, while Retained rises by the
    // retention given back, 60.00 + 40.00 = 100.00.
    company.setJobFigures("300", "900.00", "0.00", "60.00");

    company.voidReceipts({60});

    EXPECT_EQ(company.voidLines(), (std::vector<std::string>{"1100 D 360.00 C/R Progress Billing Receipt",
                                                             "1150 D 40.00 C/R Retention",
                                                             "1010 C 400.00 C/R RCPTS Void: Dep Ref# DEP-7"}));
    const data::JCHEADER::Record job = company.jobRow("300");
    EXPECT_EQ(job.Received, dec("500.00"));
    EXPECT_EQ(job.Retained, dec("100.00"));
}

// Receivable lines are gathered per job, while the charges of all invoices are gathered in one
// line for the receipt. Each 500.00 holds 20.00 tax, which gives two lines of 480.00 and one of 2
// x 20.00 = 40.00.
TEST_F(RecVoidCourseTest, InvoicesOfTwoJobsGiveOneLinePerJobAndOneChargesLine)
{
    for (const auto& [id, job] : {std::pair{41u, "100"}, std::pair{42u, "300"}}) {
        data::ARINV::Record& row = company.invoiceRow(id, "500.00", job);
        row.Tax1 = dec("20.00");
        row.AmountReconciled = dec("500.00");
        row.ChargesReceived = dec("20.00");
        company.storeInvoice();
    }
    RecVoidReceipt receipt;
    receipt.amount = "1000.00";
    company.addReceipt(receipt);
    // The fourth figure is the tax booked from this application; it has to agree with the
    // invoice's ChargesReceived, which the void lowers by it from 20.00 to 0.00.
    company.addApplication(60, 41, "500.00", "0", "0", "20.00", "0", "100");
    company.addApplication(60, 42, "500.00", "0", "0", "20.00", "0", "300");

    company.voidReceipts({60});

    EXPECT_EQ(company.voidLines(), (std::vector<std::string>{"1100 D 480.00 C/R Progress Billing Receipt",
                                                             "1100 D 480.00 C/R Progress Billing Receipt",
                                                             "1100 D 40.00 C/R Sales Tax, Freight, MiscCharge",
                                                             "1010 C 1000.00 C/R RCPTS Void: Dep Ref# DEP-7"}));
    const std::vector<data::GLTRANS::Record> lines = company.ledgerLines();
    // The first two lines read the same as text, so only their job field shows that each belongs
    // to a different job. The charges line spans both jobs and carries none.
    EXPECT_EQ(lines[0].JobID.str(), "100");
    EXPECT_EQ(lines[1].JobID.str(), "300");
    EXPECT_EQ(lines[2].JobID.str(), "");
    EXPECT_EQ(company.invoice(41).ChargesReceived, dec("0.00"));
}

// A line that cannot be written counts neither in the run's balance nor in GLBAL: the balance
// test sees the missing deposit and balances the run on the Missing Accounts account.
TEST_F(RecVoidCourseTest, ALineThatCannotBeWrittenLeavesTheBalancesAlone)
{
    data::ARINV::Record& row = company.invoiceRow(41, "1000.00");
    row.AmountReconciled = dec("1000.00");
    company.storeInvoice();
    RecVoidReceipt receipt;
    receipt.amount = "1000.00";
    company.addReceipt(receipt);
    company.addApplication(60, 41, "1000.00");
    // Taken before the run so that the account balances can be compared row by row afterwards.
    const std::vector<std::string> balancesBefore = company.tableRowsOf(data::GLBAL::def());
    // Refuses just the ledger lines on account 1010, which makes the deposit line fail while the
    // receivable line before it is written.
    company.refuseInserts(data::GLTRANS::def(), "NEW.\"AccountNumber\" = '1010'");
    // A run with errors can be finished only with this right; the two messages below then come in
    // this order.
    company.setFinishRight(MayFinishWithErrors);
    company.port()
        .expect("Receipts voiding process is completed with ERROR(S).", "Finish")
        .expect("Did you backup prior to this posting?", "Yes");

    // A null answer, because the run closes with the error message queued above and not with the
    // usual one.
    company.voidReceipts({60}, 0, nullptr);

    EXPECT_TRUE(logged(", ARrecVoid22"));
    // Only the written debit of 1000.00 on 1100 was counted. Had the refused credit been counted
    // too, the balance would read zero and the missing line would go unnoticed.
    EXPECT_TRUE(logged("ERROR: A/R Rec Void, Out of Balance Posting! Running Balance = $1,000.00"));
    std::vector<std::string> lines = company.voidLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "1100 D 1000.00 C/R A/R Trade Receipt");
    // The account number is cut off before the comparison, so the check covers the side, the
    // amount and the text. The credit of 1000.00 sets off the lone debit.
    EXPECT_EQ(lines[1].substr(lines[1].find(' ')), " C 1000.00 A/R Out of Balance Posting Adjustment");
    std::vector<std::string> balances = company.tableRowsOf(data::GLBAL::def());
    for (std::size_t i = 0; i < balances.size() && i < balancesBefore.size(); ++i) {
        // The bars on both sides match the whole field, so another number that merely contains
        // 1010 is not taken for it. Rows are compared by position, which relies on both dumps
        // having the same order.
        if (balances[i].find("|1010|") != std::string::npos) {
            EXPECT_EQ(balances[i], balancesBefore[i]);
        }
    }
}

// The parts of each application that the posting booked as taxes and charges come back to the
// job and the invoice as they were booked, whatever the invoice's charges are now.
struct SplitCase {
    // Becomes the suffix of the test's name, so it must be unique and made of letters and digits.
    const char* name;
    // The full application, with retention, tax and charges inside it; it also serves as the
    // receipt's amount.
    const char* received;
    const char* retention;
    const char* tax;
    const char* charges;
    // Starts at 2000.00 and falls by what was received less tax and charges. Retention stays in:
    // 100.00 - 10.00 - 5.00 = 85.00 gives 1915.00.
    const char* jobReceivedAfter;
    const char* jobTaxAfter;
    // Starts at 15.00 and falls by tax plus charges of this application: 15.00 - 10.00 - 2.00 =
    // 3.00.
    const char* chargesReceivedAfter;
    // A part that is zero has no line here, so the number of lines differs from case to case.
    std::vector<std::string> lines;
};

class RecVoidSplitTest : public RecVoidCourseTest, public ::testing::WithParamInterface<SplitCase> {};

TEST_P(RecVoidSplitTest, TheJobAndInvoiceGetBackTheBookedParts)
{
    const SplitCase& c = GetParam();
    data::ARINV::Record& row = company.invoiceRow(41, "1000.00", "300");
    row.Tax1 = dec("10.00");
    row.FREIGHT = dec("5.00");
    row.AmountReconciled = dec(c.received);
    row.RetentionReconciled = dec(c.retention);
    // The same 15.00, tax 10.00 plus freight 5.00, in all cases, even where this receipt booked
    // 12.00 of it or none. A void that split the receipt by the invoice's present charges would
    // get those cases wrong.
    row.ChargesReceived = dec("15.00");
    company.storeInvoice();
    RecVoidReceipt receipt;
    receipt.amount = c.received;
    receipt.job = "300";
    company.addReceipt(receipt);
    company.addApplication(60, 41, c.received, "0", c.retention, c.tax, c.charges, "300");
    company.setJobFigures("300", "2000.00", "10.00", "0.00");

    company.voidReceipts({60});

    const data::JCHEADER::Record job = company.jobRow("300");
    EXPECT_EQ(job.Received, dec(c.jobReceivedAfter));
    EXPECT_EQ(job.TaxReceived, dec(c.jobTaxAfter));
    // Retained starts at 0.00, so afterwards it equals the retention that was given back.
    EXPECT_EQ(job.Retained, dec(c.retention));
    const data::ARINV::Record invoice = company.invoice(41);
    EXPECT_EQ(invoice.ChargesReceived, dec(c.chargesReceivedAfter));
    EXPECT_EQ(invoice.AmountReconciled, dec("0.00"));
    EXPECT_EQ(invoice.RetentionReconciled, dec("0.00"));
    EXPECT_EQ(company.voidLines(), c.lines);
    EXPECT_TRUE(company.run->OutOfBalance.value().isZero());
}

// The cases differ in where the receipt fell against the invoice's charges of 15.00: below them,
// across them, or after they were covered.
INSTANTIATE_TEST_SUITE_P(
    Applications, RecVoidSplitTest,
    ::testing::Values(
        // A first receipt of 12.00 booked 10.00 tax and 2.00 freight.
        SplitCase{"WithinTheCharges", "12.00", "0", "10.00", "2.00", "2000.00", "0.00", "3.00",
                  {"1100 D 12.00 C/R Sales Tax, Freight, MiscCharge", "1010 C 12.00 C/R RCPTS Void: Dep Ref# DEP-7"}},
        // A first receipt of 100.00 with 20.00 retention: 10.00 tax, 5.00 freight, 65.00 amount.
        SplitCase{"AboveTheCharges", "100.00", "20.00", "10.00", "5.00", "1915.00", "0.00", "0.00",
                  {"1100 D 65.00 C/R Progress Billing Receipt", "1150 D 20.00 C/R Retention",
                   "1100 D 15.00 C/R Sales Tax, Freight, MiscCharge", "1010 C 100.00 C/R RCPTS Void: Dep Ref# DEP-7"}},
        // A later receipt once the charges were covered: all of it paid the amount.
        SplitCase{"ChargesCoveredBefore", "200.00", "0", "0", "0", "1800.00", "10.00", "15.00",
                  {"1100 D 200.00 C/R Progress Billing Receipt", "1010 C 200.00 C/R RCPTS Void: Dep Ref# DEP-7"}}),
    [](const ::testing::TestParamInfo<SplitCase>& param) { return param.param.name; });

} // namespace recvoidcoursetest
} // namespace corlane::cormisc::testing
