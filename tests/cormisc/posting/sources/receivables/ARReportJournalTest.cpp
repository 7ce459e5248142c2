// The receivables invoice journal, PrintARIPost: the invoices the running posting left
// unreported, each marked reported; the trade invoice's block of lines with its particulars row
// by row, its totals, payment particulars, text, service and serial lines, tax text and
// commissions; the progress section with its job's contract; the order of the invoices; the
// driver row lent to an empty ARLIMITS; and the general-ledger summary it starts.

#include "ARReportCompany.h"

#include "cormisc/postingreports/PrintARIPost.h"
#include "cormisc/postingreports/ReceivablesJournalPrinting.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace corlane::cormisc::testing {
namespace {

// Checks the invoice journal end to end: a test stores invoices, item lines and related rows,
// prints into a recorder, and compares the names and printed fields of the body bands with what it
// stored. Invoices go in at Posted 2, and the journal picks those up and sets them to 1, so a
// second print finds none. Because separate reports are on, an invoice posting delivers the
// journal first and the ledger summary after it, and the helpers therefore read the first
// delivery. Prompts must be expected before the print that raises them.
class ARReportJournalTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        company.addCustomer(312, "Hillside Development");
        company.addCustomer(320, "Acorn Builders");
        company.addCustomer(330, "Zephyr Homes");
    }

    void TearDown() override { EXPECT_EQ(company.company.port.remaining(), 0u); }

    PostingStepResult print() { return PrintARIPost(company.session(), &output); }

    // At least one delivery, not exactly one, since the ledger summary may follow the journal.
    const report::PageModel& journal()
    {
        EXPECT_GE(output.delivered.size(), 1u);
        return output.delivered.at(0).pages;
    }

    StringList bands() { return bodyBandNames(journal()); }
    // Looks through all body bands, for fields whose band changes with the number of item lines;
    // the overload below reads one named band and gives an entry for each, blank if the field is
    // not in it.
    StringList column(const char* field) { return fieldColumn(journal(), field); }
    StringList column(const char* band, const char* field) { return fieldColumn(journal(), band, field); }

    ARReportCompany company;
    RecordingReportOutput output;
};

TEST_F(ARReportJournalTest, ATradeInvoiceWithOneLinePrintsItsWholeBlockAndIsMarkedReported)
{
    // 100.00 of goods + 8.25 tax + 10.00 freight + 15.00 other charge = 133.25, the total that the
    // block and the grand total must both show.
    data::ARINV::Record& invoice = company.arInvoice(101, 312, "10455", "133.25");
    invoice.JobID = "100";
    invoice.Tax1 = dec("8.25");
    invoice.FREIGHT = dec("10.00");
    invoice.MISCCHARGE = dec("15.00");
    invoice.TAXCODE = "ST";
    invoice.TERMS = "Net 30";
    invoice.WORKORDER = "WO-7";
    invoice.PURCHASEORDERID = "PO-88";
    company.insertARInvoice();
    // The taxable 100.00 is the base of the rate: 8.25 / 100.00 prints as 8.25%.
    company.addARLine(101, "LUMBER", "100.00", true);
    // An invoice another run left reported is not this run's.
    company.arInvoice(90, 320, "OLD", "5.00").Posted = 1;
    company.insertARInvoice();

    ASSERT_TRUE(static_cast<bool>(print()));

    // The number in a band's name is its row in the block: one item takes row 1 and the closing
    // figures follow on rows 2 to 6. The first SPACE ends the invoice, the second comes before the
    // grand total.
    EXPECT_EQ(bands(), (StringList{"TRADELINE1", "TRADESUB2", "TRADETAX3", "TRADESHIP4", "TRADEOTHER5",
                                   "TRADETOTAL6", "SPACE", "SPACE", "TRADEGRANDTOTAL"}));
    // The particulars, one row per line of the block.
    EXPECT_EQ(column("TRADELINE1", "LOC:CUSTOMERNAME"), (StringList{"312 - Hillside Development"}));
    EXPECT_EQ(column("TRADELINE1", "ARI:InvoiceNo"), (StringList{"10455"}));
    EXPECT_EQ(column("TRADESUB2", "OPENORPAID"), (StringList{"Open"}));
    EXPECT_EQ(column("TRADESUB2", "JOBSTRING"), (StringList{"Job:"}));
    EXPECT_EQ(column("TRADESUB2", "ARI:InvoiceDate"), (StringList{"11/04/24"}));
    EXPECT_EQ(column("TRADETAX3", "ARI:DueDate"), (StringList{"12/04/24"}));
    EXPECT_EQ(column("TRADESHIP4", "ARI:WORKORDER"), (StringList{"WO-7"}));
    EXPECT_EQ(column("TRADEOTHER5", "ARI:PURCHASEORDERID"), (StringList{"PO-88"}));
    // The figures.
    EXPECT_EQ(column("TRADELINE1", "ARD:AMOUNT"), (StringList{"100.00"}));
    EXPECT_EQ(column("TRADESUB2", "SUBTOTAL"), (StringList{"100.00"}));
    EXPECT_EQ(column("TRADETAX3", "TAXTOTAL"), (StringList{"8.25"}));
    EXPECT_EQ(column("TRADETAX3", "LOC:TAXINFO"), (StringList{"(ST 8.25%)"}));
    EXPECT_EQ(column("TRADETAX3", "ARI:TERMS"), (StringList{"Net 30"}));
    EXPECT_EQ(column("TRADESHIP4", "ARI:FREIGHT"), (StringList{"10.00"}));
    EXPECT_EQ(column("TRADEOTHER5", "ARI:MISCCHARGE"), (StringList{"15.00"}));
    EXPECT_EQ(column("TRADETOTAL6", "NETAMOUNT"), (StringList{"133.25"}));
    EXPECT_EQ(column("TRADEGRANDTOTAL", "GRANDSUB"), (StringList{"100.00"}));
    EXPECT_EQ(column("TRADEGRANDTOTAL", "GRANDTOTAL"), (StringList{"133.25"}));
    EXPECT_TRUE(testsupport::headerShows(journal().pages.front(), "Receivables Trade Invoice Posted Journal"));
    EXPECT_TRUE(testsupport::headerShows(journal().pages.front(), "Invoice #"));

    EXPECT_EQ(company.storedARInvoice(101).Posted, 1);
    EXPECT_TRUE(std::filesystem::exists(company.reportPdf(RunFiles, 1)));
    const std::string text = ARReportCompany::pdfText(company.reportPdf(RunFiles, 1));
    EXPECT_NE(text.find("Hillside Development"), std::string::npos) << text;
    EXPECT_NE(text.find("Total this Invoice"), std::string::npos) << text;
    EXPECT_NE(text.find("133.25"), std::string::npos) << text;
    EXPECT_EQ(company.arLimitsRows(), 0) << "the lent driver row is gone again";

    // A second journal in the same posting finds nothing left to list.
    RecordingReportOutput again;
    // The prompt comes from a journal with nothing to list; the posting still goes on to its
    // ledger summary.
    company.company.port.expect("Your Limits have excluded both records!", "Ok");
    ASSERT_TRUE(static_cast<bool>(PrintARIPost(company.session(), &again)));
    ASSERT_EQ(again.delivered.size(), 1u) << "the ledger summary alone";
    // No ledger lines were stored, so the summary has its totals band and no detail.
    EXPECT_EQ(bodyBandNames(again.delivered.at(0).pages), (StringList{"TOTALS"}));
}

// One block shape: how many item lines and what retention go in, and which bands must come out,
// ending with the SPACE that closes the invoice.
struct BlockCase {
    const char* name;
    int itemLines;
    const char* retention;
    StringList bands; // the invoice's block, its commissions and SPACE
};

class ARReportJournalBlockTest : public ARReportJournalTest, public ::testing::WithParamInterface<BlockCase> {};

TEST_P(ARReportJournalBlockTest, TheBlockTakesTheBandOfEachLinesRow)
{
    const BlockCase& row = GetParam();
    data::ARINV::Record& invoice = company.arInvoice(101, 312, "A-1", "500.00");
    invoice.Retention = dec(row.retention);
    company.insertARInvoice();
    for (int line = 1; line <= row.itemLines; ++line)
        company.addARLine(101, ("ITEM" + std::to_string(line)).c_str(), "10.00");

    ASSERT_TRUE(static_cast<bool>(print()));

    // Each case lists only the invoice's own bands; the closing SPACE and the grand total are the
    // same for all.
    StringList expected = row.bands;
    expected.push_back("SPACE");
    expected.push_back("TRADEGRANDTOTAL");
    EXPECT_EQ(bands(), expected);
    // An invoice without lines still counts in the totals.
    EXPECT_EQ(column("TRADEGRANDTOTAL", "GRANDRETAINED"), (StringList{Decimal::parse(row.retention)->toString(2)}));
}

// Row numbers stop at 6. Four items put the subtotal on row 5 and all that follows on 6; with
// seven, the seventh item uses TRADELINE6 again. Retention adds a band before the total. Without
// items neither subtotal nor total prints, yet a retention other than 0 still gets its band.
INSTANTIATE_TEST_SUITE_P(
    Lines, ARReportJournalBlockTest,
    ::testing::Values(
        BlockCase{"NoLinesWithRetention", 0, "25.00", {"TRADERETENTION6", "SPACE"}},
        BlockCase{"NoLinesNoRetention", 0, "0", {"SPACE"}},
        BlockCase{"OneLineWithRetention", 1, "25.00",
                  {"TRADELINE1", "TRADESUB2", "TRADETAX3", "TRADESHIP4", "TRADEOTHER5", "TRADERETENTION6",
                   "TRADETOTAL6", "SPACE"}},
        BlockCase{"FourLines", 4, "0",
                  {"TRADELINE1", "TRADELINE2", "TRADELINE3", "TRADELINE4", "TRADESUB5", "TRADETAX6", "TRADESHIP6",
                   "TRADEOTHER6", "TRADETOTAL6", "SPACE"}},
        BlockCase{"SevenLines", 7, "0",
                  {"TRADELINE1", "TRADELINE2", "TRADELINE3", "TRADELINE4", "TRADELINE5", "TRADELINE6", "TRADELINE6",
                   "TRADESUB6", "TRADETAX6", "TRADESHIP6", "TRADEOTHER6", "TRADETOTAL6", "SPACE"}}),
    [](const ::testing::TestParamInfo<BlockCase>& param) { return std::string(param.param.name); });

TEST_F(ARReportJournalTest, PaymentParticularsShowTheCardTheCheckOrOpen)
{
    data::ARINV::Record& card = company.arInvoice(101, 312, "CARD", "50.00");
    // Paid with the invoice and without a check number; the card row added below supplies the
    // text, with the last four digits of the number.
    card.PaidWithInvoice = 1;
    card.PaymentDate = makeDate(3, 7, 2024);
    company.insertARInvoice();
    company.addCardAuthorisation(101, "xxxxxxxxxxxx4242", "A77");
    data::ARINV::Record& check = company.arInvoice(102, 312, "CHECK", "60.00");
    check.PaidWithInvoice = 1;
    check.PaymentDate = makeDate(11, 14, 2024);
    // No card row exists for this invoice, so its payment text comes from the check number.
    check.CheckNo = "5521";
    company.insertARInvoice();
    company.addARInvoice(103, 312, "OPEN", "70.00");
    // Four items make rows 1 to 4 item bands, so the payment fields are looked up in whichever
    // band shows them.
    for (std::uint32_t id : {101u, 102u, 103u})
        for (int line = 1; line <= 4; ++line)
            company.addARLine(id, "ITEM", "1.00");

    ASSERT_TRUE(static_cast<bool>(print()));

    EXPECT_EQ(column("OPENORPAID"), (StringList{"Prepaid", "Prepaid", "Open"}));
    EXPECT_EQ(column("CHECKDATE"), (StringList{"Paid on:  3/7/24", "Paid on:  11/14/24", ""}));
    EXPECT_EQ(column("CHECKNUMBER"), (StringList{"Card: *4242  Auth: A77", "Check #:  5521", ""}));
}

TEST_F(ARReportJournalTest, TextServiceAndSerialLinesPrintTheirOwnTexts)
{
    company.addARInvoice(101, 312, "T-1", "100.00");
    company.addSerial(77, "SN-0077");
    // The serial number is looked up by SerialID and joined to the description after SN:.
    data::ARDETAIL::Record& serial = company.arLine(101, "PUMP", "1", "60.00", "60.00");
    serial.Description = "Sump pump";
    serial.SerialID = 77;
    company.insertARLine();
    data::ARDETAIL::Record& gone = company.arLine(101, "VALVE", "1", "40.00", "40.00");
    gone.Description = "Check valve";
    gone.SerialID = 78; // no such serial row
    // These three fields make up the extra service row, printed in its own band below the item.
    gone.ServiceDate = makeDate(11, 2, 2024);
    gone.TicketNo = "TK-9";
    gone.JobLocation = "North yard";
    company.insertARLine();
    company.addTextLine(101, std::string(97, 'a'));
    // The line above, 97 characters, prints whole; this one has 97 + 4 = 101, and its last four
    // give way to three dots.
    company.addTextLine(101, std::string(97, 'b') + "cdef");

    ASSERT_TRUE(static_cast<bool>(print()));

    EXPECT_EQ(column("LOCALDESCRIPTION"), (StringList{"Sump pump  SN: SN-0077", "Check valve"}));
    // Two items take rows 1 and 2, the service text row 3 and the text lines rows 4 and 5, which
    // the band names confirm.
    EXPECT_EQ(column("TRADETEXT3", "TEXTSTRING"),
              (StringList{std::string(33, ' ') + "Date: 11/02/24   Ticket: TK-9   Job Location: North yard"}));
    EXPECT_EQ(column("TRADETEXT4", "TEXTSTRING"), (StringList{std::string(97, 'a')}));
    EXPECT_EQ(column("TRADETEXT5", "TEXTSTRING"), (StringList{std::string(97, 'b') + "..."}));
    EXPECT_EQ(column("TRADELINE2", "ARD:ITEMID"), (StringList{"VALVE"}));
}

struct TaxInfoCase {
    const char* tax;
    const char* taxable;
    const char* code;
    const char* text;
};

TEST(ARReportTaxInfoTest, TheTaxTextNamesTheCodeAndTheRate)
{
    // The rate is tax over taxable amount: 8.25 / 100.00 = 8.25%. Two negatives, as in a void,
    // give the same positive rate. With nothing taxable the rate prints as 0.00%, where a division
    // would fail, and with no tax only the code remains.
    const TaxInfoCase cases[] = {
        {"8.25", "100.00", "ST", "(ST 8.25%)"},
        {"8.25", "100.00", "", "(  8.25%)"},
        {"0", "100.00", "ST", "(ST)"},
        {"0", "100.00", "", ""},
        {"5.00", "0", "", "(  0.00%)"},
        {"-8.25", "-100.00", "ST", "(ST 8.25%)"},
    };
    for (const TaxInfoCase& row : cases)
        EXPECT_EQ(receivablesTaxInfo(dec(row.tax), dec(row.taxable), row.code), row.text)
            << row.tax << " on " << row.taxable << " " << row.code;
}

TEST_F(ARReportJournalTest, OnlyPostedCommissionsPrintUnderTheirHeading)
{
    company.addARInvoice(101, 312, "C-1", "100.00");
    company.addEmployee(7, "Dana Reyes");
    company.addCommission(101, 7, "100.00", "2.5000", "2.50");
    // Not posted, so it must stay out; employee 8 has no row on file either.
    company.addCommission(101, 8, "100.00", "1.0000", "1.00", 0);

    ASSERT_TRUE(static_cast<bool>(print()));

    EXPECT_EQ(column("COMMISSIONHEAD", "ARIC:EmployeeID").size(), 1u);
    EXPECT_EQ(column("COMMISSIONDETAIL", "PRE:FULLNAME"), (StringList{"Dana Reyes"}));
    EXPECT_EQ(column("COMMISSIONDETAIL", "ARIC:COMMISSIONPERCENT"), (StringList{"2.5000%"}));
    EXPECT_EQ(column("COMMISSIONDETAIL", "ARIC:COMMISSIONAMOUNT"), (StringList{"2.50"}));
}

TEST_F(ARReportJournalTest, TheProgressSectionShowsEachJobsContractOnAPageOfItsOwn)
{
    // Job 100 has billed 40% of its contract and holds back 4%, the figures its lines repeat; job
    // 200 has a contract of 0, which leaves the percentages without a divisor.
    company.setContract("100", "Hillside Tower", "10000.00", "4000.00", "400.00", "150.00");
    company.setContract("200", "Empty Lot", "0", "0", "0", "0");
    company.addARInvoice(101, 312, "TR-1", "50.00");
    data::ARINV::Record& progress = company.arInvoice(102, 312, "PB-4", "2000.00", 2);
    progress.JobID = "100";
    progress.Retention = dec("200.00");
    progress.RETENTIONRATE = 10;
    progress.Tax1 = dec("20.00");
    progress.Tax2 = dec("5.00");
    company.insertARInvoice();
    // Type 3, stored before the last type 2 billing, so the expected order PB-4, PB-1, RB-1 shows
    // sorting by type and not by id.
    data::ARINV::Record& retention = company.arInvoice(103, 312, "RB-1", "150.00", 3);
    retention.JobID = "100";
    retention.Tax1 = dec("3.00");
    company.insertARInvoice();
    data::ARINV::Record& noContract = company.arInvoice(104, 320, "PB-1", "300.00", 2);
    noContract.JobID = "200";
    company.insertARInvoice();

    ASSERT_TRUE(static_cast<bool>(print()));

    const report::PageModel& pages = journal();
    ASSERT_EQ(pages.pages.size(), 2u);
    EXPECT_TRUE(testsupport::headerShows(pages.pages.at(0), "Receivables Trade Invoice Posted Journal"));
    EXPECT_TRUE(testsupport::headerShows(pages.pages.at(1), "Progress Billing Posted Journal"));
    EXPECT_TRUE(testsupport::headerShows(pages.pages.at(1), "Job Information"));
    EXPECT_FALSE(testsupport::headerShows(pages.pages.at(1), "Item ID"));
    // Progress billings before retention billings, in the order read.
    EXPECT_EQ(column("PROGRESSLINE", "ARI:InvoiceNo"), (StringList{"PB-4", "PB-1", "RB-1"}));
    EXPECT_EQ(column("PROGRESSLINE", "JCH:JobName"), (StringList{"Hillside Tower", "Empty Lot", "Hillside Tower"}));
    EXPECT_EQ(column("PROGRESSLINE", "ARI:Amount"), (StringList{"2,000.00", "300.00", "150.00"}));
    // 2,000.00 / 10,000.00 is 20%. The retention billing shows 0% here although its job has a
    // contract, and the job without a contract shows 0% in each percentage.
    EXPECT_EQ(column("PROGRESSLINE", "PECENTCURRENT"), (StringList{"20%", "0%", "0%"}));
    EXPECT_EQ(column("PROGRESSLINE", "PERCENTTODATE"), (StringList{"40%", "0%", "40%"}));
    EXPECT_EQ(column("PROGRESSLINE", "PERCENTRETAINED"), (StringList{"4%", "0%", "4%"}));
    // PB-4 is on the same job as RB-1 yet shows 0.00; the reconciled amount belongs to the
    // retention billing.
    EXPECT_EQ(column("PROGRESSLINE", "AMOUNTRECONCILED"), (StringList{"0.00", "0.00", "150.00"}));
    // Here both taxes count, 20.00 + 5.00 = 25.00, unlike in the grand total.
    EXPECT_EQ(column("PROGRESSLINE", "TAXTOTAL"), (StringList{"25.00", "0.00", "3.00"}));
    EXPECT_EQ(column("PROGRESSLINE", "ARI:RETENTIONRATE"), (StringList{"10%", "0%", "0%"}));
    // The billed total leaves out the retention billing, which counts as reconciled; the
    // progress tax adds the first tax of the progress billings only.
    EXPECT_EQ(column("PROGRESSGRANDTOTAL", "GRANDBILLED"), (StringList{"2,300.00"}));
    EXPECT_EQ(column("PROGRESSGRANDTOTAL", "GRANDRECONCILED"), (StringList{"150.00"}));
    EXPECT_EQ(column("PROGRESSGRANDTOTAL", "GRANDRETAINED"), (StringList{"200.00"}));
    EXPECT_EQ(column("PROGRESSGRANDTOTAL", "GRANDTAX"), (StringList{"20.00"}));
    // The contract total counts job 100 twice: 20,000.00; 2,300.00 of it is 12 %.
    EXPECT_EQ(column("PROGRESSGRANDTOTAL", "PECENTCURRENT"), (StringList{"12%"}));
    // 200.00 retained of 2,300.00 billed is 8.7%, rounded to 9%.
    EXPECT_EQ(column("PROGRESSGRANDTOTAL", "PERCENTRETAINED"), (StringList{"9%"}));
}

TEST_F(ARReportJournalTest, OnlyProgressBillingsStartOnTheFirstPageWithoutABreak)
{
    company.setContract("100", "Hillside Tower", "1000.00", "100.00", "0", "0");
    // No trade invoice is stored, so no trade bands, trade total or empty first page may come out.
    data::ARINV::Record& progress = company.arInvoice(102, 312, "PB-4", "100.00", 2);
    progress.JobID = "100";
    company.insertARInvoice();

    ASSERT_TRUE(static_cast<bool>(print()));

    EXPECT_EQ(bands(), (StringList{"PROGRESSLINE", "SPACE", "PROGRESSGRANDTOTAL"}));
    EXPECT_TRUE(testsupport::headerShows(journal().pages.at(0), "Progress Billing Posted Journal"));
}

TEST_F(ARReportJournalTest, AVoidListsTheReversingInvoicesWithTheirSignsUnderTheVoidedTitles)
{
    // Set before printing, because the posting type chooses the voided titles.
    company.globals().POSTTYPE = PostType::ARInvoiceVoid;
    // A contract below zero makes the sign visible in the contract column.
    company.setContract("100", "Hillside Tower", "-1000.00", "0", "0", "0");
    // -100.00 for the line and -8.25 tax make -108.25.
    data::ARINV::Record& trade = company.arInvoice(201, 312, "10455", "-108.25");
    trade.Tax1 = dec("-8.25");
    company.insertARInvoice();
    company.arLine(201, "LUMBER", "-1", "100.00", "-100.00").TAXABLE = 1;
    company.insertARLine();
    data::ARINV::Record& progress = company.arInvoice(202, 312, "PB-4", "-500.00", 2);
    progress.JobID = "100";
    progress.Tax1 = dec("-5.00");
    progress.VOIDREASON = "Voids InvoiceID: 102";
    company.insertARInvoice();

    ASSERT_TRUE(static_cast<bool>(print()));

    const report::PageModel& pages = journal();
    ASSERT_EQ(pages.pages.size(), 2u);
    EXPECT_TRUE(testsupport::headerShows(pages.pages.at(0), "Voided A/R Trade Invoice Posted Journal"));
    EXPECT_TRUE(testsupport::headerShows(pages.pages.at(1), "Voided Progress Billing Posted Journal"));
    EXPECT_EQ(column("TRADELINE1", "ARD:QUANTITY"), (StringList{"-1.00"}));
    EXPECT_EQ(column("TRADELINE1", "ARD:AMOUNT"), (StringList{"-100.00"}));
    EXPECT_EQ(column("PROGRESSLINE", "ARI:VOIDREASON"), (StringList{"Voids InvoiceID: 102"}));
    EXPECT_EQ(column("TRADEGRANDTOTAL", "GRANDTOTAL"), (StringList{"-108.25"}));
    // Columns that the journal's pictures would print unsigned keep their sign.
    EXPECT_EQ(column("PROGRESSLINE", "TAXTOTAL"), (StringList{"-5.00"}));
    EXPECT_EQ(column("PROGRESSLINE", "JCH:CURRENTCONTRACT"), (StringList{"-1,000.00"}));
    EXPECT_EQ(column("PROGRESSGRANDTOTAL", "GRANDTAX"), (StringList{"-5.00"}));
}

TEST_F(ARReportJournalTest, TheFirstLimitsRowChoosesOrderByCustomerWithinEachType)
{
    // By customer id 312 would come first, by name Acorn does; invoice 102 has type 1 and so
    // follows the invoices of type 0 whatever its customer.
    company.addARInvoice(101, 330, "Z-1", "10.00");
    company.addARInvoice(102, 312, "H-1", "10.00", 1);
    company.addARInvoice(103, 320, "A-1", "10.00");
    company.addARInvoice(104, 312, "H-2", "10.00");

    // The customer name sits in the band of the first item, so an invoice without lines would be
    // missing from the column.
    for (std::uint32_t id : {101u, 102u, 103u, 104u})
        company.addARLine(id, "ITEM", "10.00");
    company.addSavedARLimits(1, "C");
    // The row with id 1 decides; this second row, which asks for another order, has no effect.
    company.addSavedARLimits(2, "N");

    ASSERT_TRUE(static_cast<bool>(print()));

    EXPECT_EQ(column("LOC:CUSTOMERNAME"),
              (StringList{"320 - Acorn Builders", "312 - Hillside Development", "330 - Zephyr Homes",
                          "312 - Hillside Development"}));
    EXPECT_EQ(company.arLimitsRows(), 2) << "saved limits stay as they were";
}

TEST_F(ARReportJournalTest, WithoutACustomerOrderTheInvoicesKeepTheirPostingOrderWithinEachType)
{
    // Z-1 and A-1 keep their id order within type 0, though Acorn comes before Zephyr by name, and
    // H-1 of type 1 goes last.
    company.addARInvoice(101, 330, "Z-1", "10.00");
    company.addARInvoice(102, 312, "H-1", "10.00", 1);
    company.addARInvoice(103, 320, "A-1", "10.00");
    for (std::uint32_t id : {101u, 102u, 103u})
        company.addARLine(id, "ITEM", "10.00");
    company.addSavedARLimits(1, "N");

    ASSERT_TRUE(static_cast<bool>(print()));

    EXPECT_EQ(column("LOC:CUSTOMERNAME"),
              (StringList{"330 - Zephyr Homes", "320 - Acorn Builders", "312 - Hillside Development"}));
}

TEST_F(ARReportJournalTest, ACustomerNotOnFilePrintsBlankNotTheNextCustomer)
{
    company.addARInvoice(101, 315, "GONE", "10.00"); // customer 315 is gone; 320 follows it
    company.addARLine(101, "ITEM", "10.00");

    ASSERT_TRUE(static_cast<bool>(print()));

    // The id comes from the invoice itself, so it still prints, with nothing after the dash.
    EXPECT_EQ(column("LOC:CUSTOMERNAME"), (StringList{"315 -"}));
    const StringList errors = wrappedColumn(journal(), "DETAILERROR", "ERRORMESSAGE");
    // The one missing customer gives two error lines, each with its own number.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors.at(0).find(" - ARCust Error02"), std::string::npos) << errors.at(0);
    EXPECT_NE(errors.at(1).find(" - ARCust Error06"), std::string::npos) << errors.at(1);
    // A missing customer does not keep the invoice from being marked reported.
    EXPECT_EQ(company.storedARInvoice(101).Posted, 1);
}

TEST_F(ARReportJournalTest, AnInvoiceThatCannotBeMarkedIsListedUnderAnErrorLine)
{
    company.addARInvoice(101, 312, "10455", "10.00");
    company.addARLine(101, "ITEM", "10.00");
    // Refusal starts after the inserts, so only the journal's own attempt to mark the invoice runs
    // into it; the print below must succeed all the same.
    company.refuseUpdates(data::ARINV::def());

    ASSERT_TRUE(static_cast<bool>(print()));

    // The whole message prints, what failed included, however long the runtime's text.
    const StringList errors = wrappedColumn(journal(), "DETAILERROR", "ERRORMESSAGE");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors.at(0).find(" - ARInv Write Error01"), std::string::npos) << errors.at(0);
    EXPECT_EQ(column("TRADELINE1", "ARI:InvoiceNo"), (StringList{"10455"}));
}

TEST_F(ARReportJournalTest, ItStartsTheLedgerSummaryAndHandsBackItsOwnResponse)
{
    company.addARInvoice(101, 312, "10455", "100.00");
    company.addARLine(101, "LUMBER", "100.00");
    data::GLTRANS::Record& receivable = company.arGLLine(1, "D", "100.00", "Receivable");
    receivable.CustomerID = 312;
    receivable.ARInvoiceID = 101;
    company.insertGLLine();
    company.addGLLine(2, ARInvoiceJournal, "C", "100.00", "Sales");

    ASSERT_TRUE(static_cast<bool>(print()));

    ASSERT_EQ(output.delivered.size(), 2u);
    EXPECT_EQ(output.producedBy, (StringList{"PrintARIPost", "PrintARIGLPost"}));
    // The response is held per thread and the nested summary runs on the same session; 1 is what
    // the caller must find after both.
    EXPECT_EQ(company.session().thread().GLOBALRESPONSE, 1);
    // The journal's PDF has digit 1 and the summary's digit 2, so neither overwrites the other.
    EXPECT_TRUE(std::filesystem::exists(company.reportPdf(RunFiles, 1)));
    EXPECT_TRUE(std::filesystem::exists(company.reportPdf(RunFiles, 2)));
}

TEST_F(ARReportJournalTest, AReceiptPostingPrintsTheJournalWithoutTheLedgerSummary)
{
    company.globals().POSTTYPE = PostType::ARReceipts;
    company.addARInvoice(101, 312, "10455", "100.00");
    // A ledger line is on file, so the missing summary is due to the posting type alone.
    company.addGLLine(1, ARInvoiceJournal, "D", "100.00", "Receivable");

    ASSERT_TRUE(static_cast<bool>(print()));

    EXPECT_EQ(output.producedBy, (StringList{"PrintARIPost"}));
    EXPECT_FALSE(std::filesystem::exists(company.reportPdf(RunFiles, 2)));
}

} // namespace
} // namespace corlane::cormisc::testing
