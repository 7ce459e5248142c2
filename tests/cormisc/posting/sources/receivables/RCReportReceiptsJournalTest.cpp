// The receipts journal, PrintARRPost: the receipts the running posting left unreported, each
// marked reported, in order of the payer's name; a receipt's invoice lines with what stays open
// on each invoice, its closing band by the number of lines, its payment and discount or
// retention; miscellaneous receipts; the grand totals; the driver row lent to an empty
// ARLIMITS; and the general-ledger summary it starts.

#include "RCReportCompany.h"

#include "cormisc/postingreports/PrintARRPost.h"
#include "cormisc/postingreports/ReceiptsJournalPrinting.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace corlane::cormisc::testing {
namespace {

// The two customers sort one way by number and the other way by name: 312 is Hillside, 320 is
// Acorn. A journal in number order therefore can't pass for one in name order.
class RCReportReceiptsJournalTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        company.addCustomer(312, "Hillside Development");
        company.addCustomer(320, "Acorn Builders");
        company.setPhone(312, "(217) 555-0142");
    }

    void TearDown() override { EXPECT_EQ(company.company.port.remaining(), 0u); }

    // A successful run delivers two reports, since the journal starts the ledger summary itself.
    PostingStepResult print() { return PrintARRPost(company.session(), &output); }

    const report::PageModel& journal()
    {
        // The journal is the first delivery and the summary comes after it. EXPECT only records a
        // failure and goes on, so at() is what stops a test that delivered nothing, by throwing.
        EXPECT_GE(output.delivered.size(), 1u);
        return output.delivered.at(0).pages;
    }

    StringList bands() { return bodyBandNames(journal()); }
    StringList column(const char* field) { return fieldColumn(journal(), field); }
    // Limits the search to one band, for fields that stand in several, such as UNRECONCILED in the
    // closing bands and the miscellaneous receipt's band.
    StringList column(const char* band, const char* field) { return fieldColumn(journal(), band, field); }

    RCReportCompany company;
    RecordingReportOutput output;
};

// More receipts than one write marks at once: every one printed is marked reported, none of
// another run's, and the grand total holds each.
TEST_F(RCReportReceiptsJournalTest, EveryReceiptOfALongJournalIsMarkedReported)
{
    // 250 receipts of 1.00 make the grand amount of 250.00 below, so each one missing or printed
    // twice would move it by 1.00.
    for (std::int32_t number = 8000; number < 8250; ++number) {
        company.receipt(number, 312, "1.00");
        company.insertReceipt();
    }
    // A state other than 2 keeps this receipt out; if it were printed, the grand amount would be
    // 255.00.
    company.receipt(6000, 320, "5.00").Posted = 3;
    company.insertReceipt();

    ASSERT_TRUE(static_cast<bool>(print()));

    EXPECT_EQ(column("GRANDTOTALS", "GRANDAMOUNT"), (StringList{"250.00"}));
    // Each row is read back from the table, because the total shows only what was printed and not
    // what was marked.
    for (std::int32_t number = 8000; number < 8250; ++number)
        EXPECT_EQ(company.storedReceipt(number).Posted, 1) << number;
    EXPECT_EQ(company.storedReceipt(6000).Posted, 3);
}

TEST_F(RCReportReceiptsJournalTest, AReceiptListsTheInvoicesItPaidWithWhatStaysOpenAndIsMarkedReported)
{
    // A trade invoice of 500.00 and a progress billing of 1,000.00 with 80.00 tax, as the
    // posting left them: what this receipt paid is already reconciled.
    data::ARINV::Record& trade = company.arInvoice(101, 312, "10455", "500.00");
    trade.AmountReconciled = dec("300.00");
    trade.DiscountReconciled = dec("10.00");
    company.insertARInvoice();
    data::ARINV::Record& progress = company.arInvoice(102, 312, "PB-4", "1000.00", 2);
    progress.JobID = "100";
    progress.Tax1 = dec("50.00");
    progress.Tax2 = dec("30.00");
    progress.AmountReconciled = dec("400.00");
    company.insertARInvoice();
    data::ARRCPT::Record& receipt = company.receipt(7001, 312, "700.00");
    // With RetentionFlag left unset, the receipt's own figure on the journal is this discount. The
    // retention of 25.00 set next shows in neither RCPTDISCRET nor GRANDDISCRET.
    receipt.Discount = dec("10.00");
    receipt.Retention = dec("25.00");
    receipt.CheckNumber = "4417";
    receipt.DepositRef = "DEP-9";
    receipt.CreditCardFee = dec("3.50");
    company.insertReceipt();
    company.addLink(7001, 101, "300.00", "10.00");
    company.addLink(7001, 102, "380.00", "0", "25.00");
    // A receipt another run left reported is not this run's.
    company.receipt(6000, 320, "5.00").Posted = 1;
    // If this receipt were listed too, the grand amount would be 705.00 and its own bands would
    // stand before those of receipt 7001, as Acorn sorts before Hillside.
    company.insertReceipt();

    ASSERT_TRUE(static_cast<bool>(print()));

    // Two invoice lines lead to TOTALON3 as the closing band. A receipt applied to invoices, or
    // waiting to be, is followed by two SPACE bands; a miscellaneous one by a single SPACE.
    EXPECT_EQ(bands(), (StringList{"INVOICE1", "INVOICE2", "TOTALON3", "SPACE", "SPACE", "GRANDTOTALS"}));
    // The receipt's rows beside its invoice lines.
    EXPECT_EQ(column("INVOICE1", "ARC:CustomerName"), (StringList{"Hillside Development"}));
    EXPECT_EQ(column("INVOICE1", "ARC:CustomerID"), (StringList{"312"}));
    EXPECT_EQ(column("INVOICE1", "ARR:DepositRef"), (StringList{"DEP-9"}));
    EXPECT_EQ(column("INVOICE1", "ARR:ReceiptDate"), (StringList{"01/15/27"}));
    EXPECT_EQ(column("INVOICE1", "ARR:Amount"), (StringList{"700.00"}));
    EXPECT_EQ(column("INVOICE2", "ARC:Phone"), (StringList{"(217) 555-0142"}));
    EXPECT_EQ(column("INVOICE2", "ARR:ReceiptNumber"), (StringList{"7001"}));
    EXPECT_EQ(column("INVOICE2", "RCPTDISCRETSTRG"), (StringList{"Discount:"}));
    EXPECT_EQ(column("INVOICE2", "RCPTDISCRET"), (StringList{"10.00"}));
    EXPECT_EQ(column("TOTALON3", "RECEIVEDBYSTRING"), (StringList{"Paid by Check# 4417"}));
    EXPECT_EQ(column("TOTALON3", "ARR:CreditCardFee"), (StringList{"3.50"}));
    // Each invoice: what it received, its discount or retention, and what stays open (a
    // progress billing's total carries its taxes).
    EXPECT_EQ(column("ARI:InvoiceNo"), (StringList{"10455", "PB-4"}));
    EXPECT_EQ(column("ARI:JobID"), (StringList{"", "100"}));
    EXPECT_EQ(column("AMOUNTRECEIVED"), (StringList{"300.00", "380.00"}));
    EXPECT_EQ(column("DISCRETN"), (StringList{"10.00", "25.00"}));
    // Tells which of the two the DISCRETN figure beside it is: D for the first link's discount of
    // 10.00, R for the second link's retention of 25.00.
    EXPECT_EQ(column("DR"), (StringList{"D", "R"}));
    // Worked from the invoices and not from the links: 500.00 - 300.00 - 10.00 = 190.00, and
    // 1,000.00 + 50.00 + 30.00 - 400.00 = 680.00. Taking the links off again would count this
    // receipt twice.
    EXPECT_EQ(column("REMAINING"), (StringList{"190.00", "680.00"}));
    // (700.00 + 10.00) - (680.00 + 10.00) is left unreconciled.
    EXPECT_EQ(column("TOTALON3", "UNRECONCILED"), (StringList{"20.00"}));
    EXPECT_EQ(column("TOTALON3", "TOTALRECEIVED"), (StringList{"680.00"}));
    // Discounts and retentions of the links add up here, 10.00 + 25.00, whereas the unreconciled
    // rest above takes only the discounts into account.
    EXPECT_EQ(column("TOTALON3", "TOTALDESCRET"), (StringList{"35.00"}));
    EXPECT_EQ(column("TOTALON3", "TOTALREMAINING"), (StringList{"870.00"}));
    EXPECT_EQ(column("GRANDTOTALS", "GRANDAMOUNT"), (StringList{"700.00"}));
    // The receipt's own figure and those of its links are totalled apart: 10.00 here, and 35.00 in
    // GRANDDETDISC.
    EXPECT_EQ(column("GRANDTOTALS", "GRANDDISCRET"), (StringList{"10.00"}));
    EXPECT_EQ(column("GRANDTOTALS", "GRANDCREDITCARDFEES"), (StringList{"3.50"}));
    EXPECT_EQ(column("GRANDTOTALS", "GRANDUNREC"), (StringList{"20.00"}));
    EXPECT_EQ(column("GRANDTOTALS", "GRANDDETRECIEVE"), (StringList{"680.00"}));
    EXPECT_EQ(column("GRANDTOTALS", "GRANDDETDISC"), (StringList{"35.00"}));
    EXPECT_EQ(column("GRANDTOTALS", "GRANDREMAINING"), (StringList{"870.00"}));

    EXPECT_EQ(company.storedReceipt(7001).Posted, 1);
    EXPECT_EQ(company.storedReceipt(6000).Posted, 1);
    EXPECT_TRUE(testsupport::headerShows(journal().pages.front(), "Receipts Posting Detail"));
    EXPECT_TRUE(testsupport::headerShows(journal().pages.front(), "Reconciliation Information"));
    EXPECT_EQ(output.producedBy, (StringList{"PrintARRPost", "PrintARRGLPost"}));
    // The checks above read the page model; this one reads the text back from the written PDF, to
    // show that the same values reach the file.
    const std::string text = RCReportCompany::pdfText(company.reportPdf(RunFiles, 1));
    for (const char* expected : {"Receipts Posting Detail", "Hillside Development", "Paid by Check# 4417", "870.00"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
    EXPECT_EQ(company.arLimitsRows(), 0) << "the lent driver row is gone again";
}

TEST_F(RCReportReceiptsJournalTest, ASecondRunInTheSamePostingListsNothing)
{
    company.addReceipt(7001, 312, "10.00");
    ASSERT_TRUE(static_cast<bool>(print()));
    // journal() looks at the first delivery, so the first run's reports have to go. The table is
    // left alone: the receipt now stands at 1, which is why the second run passes it by.
    output.delivered.clear();

    ASSERT_TRUE(static_cast<bool>(print()));

    EXPECT_EQ(bands(), (StringList{"GRANDTOTALS"}));
}

struct ClosingBandCase {
    const char* name;
    int invoices;
    // Holds only the bands that depend on the number of invoices; the test itself adds the two
    // SPACE bands and the grand totals that end each case.
    StringList bands;
};

// The base fixture is already a gtest Test, so the parameter comes in through WithParamInterface;
// TestWithParam would bring in a second Test base.
class RCReportClosingBandTest : public RCReportReceiptsJournalTest,
                                public ::testing::WithParamInterface<ClosingBandCase> {};

TEST_P(RCReportClosingBandTest, TheClosingBandCarriesTheReceiptRowsItsInvoiceLinesDidNot)
{
    const ClosingBandCase& row = GetParam();
    data::ARRCPT::Record& receipt = company.receipt(7001, 312, "100.00");
    // The payment line needs a check number; without one it would be blank and could not be
    // counted below.
    receipt.CheckNumber = "88";
    company.insertReceipt();
    // 100.00 received and 10.00 applied to each invoice: the rest shows once, wherever it stands.
    for (int invoice = 1; invoice <= row.invoices; ++invoice) {
        // Ids run from 101 and must match those of the links; the invoice number can repeat, as
        // nothing here looks an invoice up by it.
        company.addARInvoice(static_cast<std::uint32_t>(100 + invoice), 312, "I", "10.00");
        company.addLink(7001, static_cast<std::uint32_t>(100 + invoice), "10.00");
    }

    ASSERT_TRUE(static_cast<bool>(print()));

    StringList expected = row.bands;
    for (const char* closing : {"SPACE", "SPACE", "GRANDTOTALS"})
        expected.push_back(closing);
    EXPECT_EQ(bands(), expected);
    // Every receipt row prints once, but the payment prints again beside the totals after
    // three invoice lines.
    EXPECT_EQ(column("ARR:ReceiptNumber"), (StringList{"7001"}));
    // Expects the rest as a printed amount: no invoice leaves 100.00, six leave 100 - 60 = 40.00.
    // The single entry also shows that no band repeats it.
    EXPECT_EQ(column("UNRECONCILED"), (StringList{std::to_string(100 - 10 * row.invoices) + ".00"}));
    const std::size_t payments = row.invoices == 3 ? 2 : 1;
    EXPECT_EQ(column("RECEIVEDBYSTRING"), StringList(payments, "Paid by Check# 88"));
}

// The fifth line and those after it share INVOICE5, so six invoices print that band twice, and
// TOTALAFTER4 closes the receipt for four lines as well as for six.
INSTANTIATE_TEST_SUITE_P(
    Lines, RCReportClosingBandTest,
    ::testing::Values(ClosingBandCase{"NoInvoice", 0, {"TOTALON1"}},
                      ClosingBandCase{"OneInvoice", 1, {"INVOICE1", "TOTALON2"}},
                      ClosingBandCase{"TwoInvoices", 2, {"INVOICE1", "INVOICE2", "TOTALON3"}},
                      ClosingBandCase{"ThreeInvoices", 3, {"INVOICE1", "INVOICE2", "INVOICE3", "TOTALON4"}},
                      ClosingBandCase{"FourInvoices", 4, {"INVOICE1", "INVOICE2", "INVOICE3", "INVOICE4", "TOTALAFTER4"}},
                      ClosingBandCase{"SixInvoices",
                                      6,
                                      {"INVOICE1", "INVOICE2", "INVOICE3", "INVOICE4", "INVOICE5", "INVOICE5",
                                       "TOTALAFTER4"}}),
    [](const ::testing::TestParamInfo<ClosingBandCase>& param) { return std::string(param.param.name); });

TEST_F(RCReportReceiptsJournalTest, ReceiptsThatPaidOneInvoiceEachShowWhatStaysOpenAfterTheWholeRun)
{
    data::ARINV::Record& invoice = company.arInvoice(101, 312, "10455", "500.00");
    // Covers both receipts below, 200.00 + 250.00, as the invoice stands once the whole posting is
    // done. Each line therefore shows 500.00 - 450.00 = 50.00 open, and the first does not show
    // 300.00.
    invoice.AmountReconciled = dec("450.00");
    company.insertARInvoice();
    company.addReceipt(7001, 312, "200.00");
    company.addLink(7001, 101, "200.00");
    company.addReceipt(7002, 312, "250.00");
    company.addLink(7002, 101, "250.00");

    ASSERT_TRUE(static_cast<bool>(print()));

    EXPECT_EQ(column("INVOICE1", "AMOUNTRECEIVED"), (StringList{"200.00", "250.00"}));
    EXPECT_EQ(column("INVOICE1", "REMAINING"), (StringList{"50.00", "50.00"}));
    // Adds up the printed lines, so the same open 50.00 counts once for each receipt; this is not
    // the customer's open balance.
    EXPECT_EQ(column("GRANDTOTALS", "GRANDREMAINING"), (StringList{"100.00"}));
}

TEST_F(RCReportReceiptsJournalTest, AReceiptWithoutLinksLeavesItsAmountAndDiscountUnreconciled)
{
    data::ARRCPT::Record& receipt = company.receipt(7001, 312, "250.00");
    receipt.Discount = dec("5.00");
    company.insertReceipt();

    ASSERT_TRUE(static_cast<bool>(print()));

    // Nothing was applied, so the whole 250.00 + 5.00 is left over: the discount counts along with
    // the amount.
    EXPECT_EQ(column("TOTALON1", "UNRECONCILED"), (StringList{"255.00"}));
    EXPECT_EQ(column("TOTALON1", "TOTALRECEIVED"), (StringList{"0.00"}));
    // With no links this total prints blank, while the received total beside it prints 0.00.
    EXPECT_EQ(column("TOTALON1", "TOTALDESCRET"), (StringList{""}));
    EXPECT_EQ(column("GRANDTOTALS", "GRANDUNREC"), (StringList{"255.00"}));
}

struct PaidByCase {
    const char* name;
    const char* checkNumber;
    const char* cardNumber; // nullptr: no card authorisation
    std::string printed;
};

class RCReportPaidByTest : public RCReportReceiptsJournalTest, public ::testing::WithParamInterface<PaidByCase> {};

// Calls the text function directly and stores no receipt: the number 7001 is enough to find the
// card, and the check number is passed in.
TEST_P(RCReportPaidByTest, ThePaymentLineNamesTheCardOrTheCheck)
{
    const PaidByCase& row = GetParam();
    if (row.cardNumber != nullptr)
        company.addReceiptCard(7001, row.cardNumber, "A51234");

    EXPECT_EQ(receiptPaidByText(company.session(), 7001, row.checkNumber), row.printed);
}

// When a card is on file and the check number isn't blank, the card is named instead of the check.
// It shows the last four characters after the asterisks, so "xxxxxxxxxxxx1111" gives ****1111, and
// a shorter number such as "42" is shown whole.
INSTANTIATE_TEST_SUITE_P(
    Payments, RCReportPaidByTest,
    ::testing::Values(PaidByCase{"Check", "4417", nullptr, "Paid by Check# 4417"},
                      PaidByCase{"Card", "VISA", "xxxxxxxxxxxx1111", "Paid by Card: ****1111  Auth: A51234"},
                      // A card payment without a check number shows no payment line.
                      PaidByCase{"CardWithoutCheckNumber", "", "xxxxxxxxxxxx1111", ""},
                      PaidByCase{"ShortCardNumber", "VISA", "42", "Paid by Card: ****42  Auth: A51234"}),
    [](const ::testing::TestParamInfo<PaidByCase>& param) { return std::string(param.param.name); });

TEST_F(RCReportReceiptsJournalTest, ALinkWithADiscountAndARetentionShowsTheDiscountAndCountsBoth)
{
    data::ARRCPT::Record& receipt = company.receipt(7001, 312, "90.00");
    receipt.Retention = dec("4.00");
    receipt.Discount = dec("6.00");
    // Makes the receipt's own figure the retention of 4.00 with its label, although a discount of
    // 6.00 is set as well. The flag has no say in the link's line, which shows its discount.
    receipt.RetentionFlag = 1;
    company.insertReceipt();
    company.addARInvoice(101, 312, "10455", "100.00");
    company.addLink(7001, 101, "90.00", "6.00", "4.00");

    ASSERT_TRUE(static_cast<bool>(print()));

    EXPECT_EQ(column("INVOICE1", "DISCRETN"), (StringList{"6.00"}));
    EXPECT_EQ(column("INVOICE1", "DR"), (StringList{"D"}));
    // The line shows only the 6.00, but the total takes both parts of the link: 6.00 + 4.00 =
    // 10.00.
    EXPECT_EQ(column("TOTALON2", "TOTALDESCRET"), (StringList{"10.00"}));
    EXPECT_EQ(column("TOTALON2", "RCPTDISCRETSTRG"), (StringList{"Retention:"}));
    EXPECT_EQ(column("TOTALON2", "RCPTDISCRET"), (StringList{"4.00"}));
    // Sums the figure the flag chose for the receipt, so it is 4.00 and not 6.00 or 10.00.
    EXPECT_EQ(column("GRANDTOTALS", "GRANDDISCRET"), (StringList{"4.00"}));
}

struct MiscReceiptCase {
    const char* name;
    // 0 means that no customer is named, so the printed name has to come from the payer or from
    // the fixed text.
    std::int32_t customer;
    const char* payer;
    const char* job;
    const char* printedName;
    const char* printedAccount;
};

class RCReportMiscReceiptTest : public RCReportReceiptsJournalTest,
                                public ::testing::WithParamInterface<MiscReceiptCase> {};

TEST_P(RCReportMiscReceiptTest, AMiscellaneousReceiptNamesItsPayerAndItsJobOrAccount)
{
    const MiscReceiptCase& row = GetParam();
    data::ARRCPT::Record& receipt = company.receipt(7001, row.customer, "75.00");
    // The value 1 sends the receipt to the MISCRECEIPT band, with no invoice lines and no closing
    // band.
    receipt.MiscReceipt = 1;
    receipt.PayerName = row.payer;
    receipt.JobID = row.job;
    // Set in all three cases, so the case with a job shows that the job is printed in place of the
    // account.
    receipt.CreditAccount = "4000";
    receipt.Description = "Scrap sold";
    company.insertReceipt();

    ASSERT_TRUE(static_cast<bool>(print()));

    EXPECT_EQ(bands(), (StringList{"MISCRECEIPT", "SPACE", "GRANDTOTALS"}));
    EXPECT_EQ(column("MISCRECEIPT", "CUSTOMERNAME"), (StringList{row.printedName}));
    EXPECT_EQ(column("MISCRECEIPT", "MISCACCOUNT"), (StringList{row.printedAccount}));
    EXPECT_EQ(column("MISCRECEIPT", "ARR:Description"), (StringList{"Scrap sold"}));
}

// A blank payer falls back to the customer's name, and with neither the line reads "Miscellaneous
// Receipt". A job prints after "J ", an account with an "A" behind it.
INSTANTIATE_TEST_SUITE_P(
    Payers, RCReportMiscReceiptTest,
    ::testing::Values(MiscReceiptCase{"CustomerAndJob", 312, "", "100", "Hillside Development", "J 100"},
                      MiscReceiptCase{"PayerAndAccount", 0, "Walk-in buyer", "", "Walk-in buyer", "4000A"},
                      MiscReceiptCase{"NoPayer", 0, "", "", "Miscellaneous Receipt", "4000A"}),
    [](const ::testing::TestParamInfo<MiscReceiptCase>& param) { return std::string(param.param.name); });

TEST_F(RCReportReceiptsJournalTest, AMiscellaneousReceiptCountsAsReceivedAndLeavesNothingUnreconciled)
{
    data::ARRCPT::Record& misc = company.receipt(7001, 0, "75.00");
    misc.MiscReceipt = 1;
    misc.Discount = dec("2.00");
    misc.Retention = dec("1.00");
    misc.CreditCardFee = dec("1.25");
    company.insertReceipt();
    // An ordinary receipt without links stands beside the miscellaneous one, so each grand total
    // shows which of the two it takes in.
    company.addReceipt(7002, 320, "40.00");

    ASSERT_TRUE(static_cast<bool>(print()));

    EXPECT_EQ(column("MISCRECEIPT", "UNRECONCILED"), (StringList{"0.00"}));
    EXPECT_EQ(column("GRANDTOTALS", "GRANDAMOUNT"), (StringList{"115.00"}));
    // The miscellaneous 75.00 counts as received without a link; the 40.00 of the other receipt
    // does not, as it was applied to nothing.
    EXPECT_EQ(column("GRANDTOTALS", "GRANDDETRECIEVE"), (StringList{"75.00"}));
    // Takes both the discount and the retention of the miscellaneous receipt, 2.00 + 1.00.
    EXPECT_EQ(column("GRANDTOTALS", "GRANDDETDISC"), (StringList{"3.00"}));
    EXPECT_EQ(column("GRANDTOTALS", "GRANDCREDITCARDFEES"), (StringList{"1.25"}));
    // Only the applied receipt's rest counts here.
    EXPECT_EQ(column("GRANDTOTALS", "GRANDUNREC"), (StringList{"40.00"}));
    // Neither receipt has an invoice line, so there is no open amount to add.
    EXPECT_EQ(column("GRANDTOTALS", "GRANDREMAINING"), (StringList{"0.00"}));
}

TEST_F(RCReportReceiptsJournalTest, ReceiptsPrintInOrderOfTheirPayersNameABlankNameFirst)
{
    company.addReceipt(7001, 312, "1.00");
    data::ARRCPT::Record& walkIn = company.receipt(7002, 0, "2.00");
    walkIn.PayerName = "Baker Fence";
    company.insertReceipt();
    company.addReceipt(7003, 320, "3.00");
    // Has neither a customer nor a payer, so its name is blank and it sorts first, although it is
    // added fourth.
    company.addReceipt(7004, 0, "4.00");
    company.addReceipt(7005, 312, "5.00");

    ASSERT_TRUE(static_cast<bool>(print()));

    // By name this reads blank, Acorn, Baker, Hillside, Hillside. Customer and payer names are
    // sorted together, and the two receipts of the same customer stay in number order.
    EXPECT_EQ(column("ARR:ReceiptNumber"), (StringList{"7004", "7003", "7002", "7001", "7005"}));
}

TEST_F(RCReportReceiptsJournalTest, AVoidingReceiptPrintsItsNegatedFiguresAndNegativeTotals)
{
    company.addARInvoice(101, 312, "10455", "100.00");
    data::ARRCPT::Record& voiding = company.receipt(7002, 312, "-100.00");
    voiding.Discount = dec("-2.00");
    company.insertReceipt();
    // The link is negative like its receipt: -98.00 and -2.00 together take back the full 100.00
    // of the invoice.
    company.addLink(7002, 101, "-98.00", "-2.00");
    // Replaces the type set by the constructor; the receipt still stands at 2, so it is selected
    // as any other would be.
    company.globals().POSTTYPE = PostType::ARReceiptVoid;

    ASSERT_TRUE(static_cast<bool>(print()));

    EXPECT_EQ(column("INVOICE1", "AMOUNTRECEIVED"), (StringList{"-98.00"}));
    EXPECT_EQ(column("GRANDTOTALS", "GRANDAMOUNT"), (StringList{"-100.00"}));
    EXPECT_EQ(column("GRANDTOTALS", "GRANDDETRECIEVE"), (StringList{"-98.00"}));
    EXPECT_EQ(column("GRANDTOTALS", "GRANDDISCRET"), (StringList{"-2.00"}));
}

TEST_F(RCReportReceiptsJournalTest, AReceiptOfAnotherKindIsMarkedButPrintsOnlyASpace)
{
    // 7 is neither an ordinary receipt (0) nor a miscellaneous one (1), so no band is printed for
    // it and its 9.00 stays out of the grand amount.
    company.receipt(7001, 312, "9.00").MiscReceipt = 7;
    company.insertReceipt();

    ASSERT_TRUE(static_cast<bool>(print()));

    EXPECT_EQ(bands(), (StringList{"SPACE", "GRANDTOTALS"}));
    EXPECT_EQ(column("GRANDTOTALS", "GRANDAMOUNT"), (StringList{"0.00"}));
    // Marked although it showed no figures, so a later run does not pick it up again.
    EXPECT_EQ(company.storedReceipt(7001).Posted, 1);
}

TEST_F(RCReportReceiptsJournalTest, WithoutReceiptsTheGrandTotalsOfZeroPrintAndTheSummaryFollows)
{
    // Puts a row in ARLIMITS beforehand, so the table isn't empty and the run has no need to lend
    // one; the count at the end must still be this single row.
    company.addSavedARLimits(5, "N");

    ASSERT_TRUE(static_cast<bool>(print()));

    EXPECT_EQ(bands(), (StringList{"GRANDTOTALS"}));
    for (const char* total : {"GRANDAMOUNT", "GRANDDISCRET", "GRANDCREDITCARDFEES", "GRANDUNREC", "GRANDDETRECIEVE",
                              "GRANDREMAINING"})
        EXPECT_EQ(column("GRANDTOTALS", total), (StringList{"0.00"})) << total;
    // The journal's file is written even when there is nothing to list.
    EXPECT_TRUE(std::filesystem::exists(company.reportPdf(RunFiles, 1)));
    EXPECT_EQ(output.producedBy, (StringList{"PrintARRPost", "PrintARRGLPost"}));
    EXPECT_EQ(company.arLimitsRows(), 1) << "saved limits stay";
    // The run leaves this value in the global filter even when it found no receipts.
    EXPECT_EQ(company.globals().REPORTFILTER.str(), "done");
}

} // namespace
} // namespace corlane::cormisc::testing
