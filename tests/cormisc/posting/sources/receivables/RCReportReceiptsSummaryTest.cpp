// The general-ledger summary of a receipt posting, PrintARRGLPost, and the combined receipt
// report, PrintARReceiptPostingReports: the receipts line descriptions (profit lines keep their
// prefixes, refund checks show their own text), the PDF digits, the general-ledger pages after
// the receipts pages in one file, the pause setting, and the invoice report of a receipt run
// that posted invoices kept in a file of its own.

#include "RCReportCompany.h"

#include "cormisc/postingreports/PayablesGLSummary.h"
#include "cormisc/postingreports/PrintARRGLPost.h"
#include "cormisc/postingreports/PrintARReceiptPostingReports.h"
#include "cormisc/postingreports/PostingReportLayout.h"
#include "cormisc/postingreports/ReceivablesReceiptReports.h"
#include "runtime/IniFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <variant>
#include <vector>

namespace corlane::cormisc::testing {
namespace {

// Shared set-up for the tests below: one customer, one open invoice and a small ledger. GoogleTest
// builds a new fixture object for each test, so rows, settings and delivered reports do not carry
// over from one test to the next.
class RCReportReceiptsSummaryTest : public ::testing::Test {
protected:
    // Journal 1 holds a single 999.00 line that must stay out of the summaries. The receipts
    // journal balances: debits 98.00 + 2.00 against a credit of 100.00. Changing one amount breaks
    // the totals expected further down.
    void SetUp() override
    {
        company.addCustomer(312, "Hillside Development");
        company.addARInvoice(10455, 312, "10455", "100.00");
        company.addGLLine(1, 20, "D", "999.00", "An older journal");
        // arGLLine hands back the record to be stored, so the extra fields have to be set before
        // insertGLLine is called.
        data::GLTRANS::Record& cash = company.arGLLine(2, "D", "98.00", "Cash receipt", ReceiptJournal);
        cash.CustomerID = 312;
        cash.ARInvoiceID = 10455;
        cash.CheckNo = "4417";
        company.insertGLLine();
        // This line gets a customer but no invoice, which gives the summary a description with the
        // customer prefix alone.
        data::GLTRANS::Record& discount = company.arGLLine(3, "D", "2.00", "Discount taken", ReceiptJournal);
        discount.CustomerID = 312;
        company.insertGLLine();
        data::GLTRANS::Record& receivable = company.arGLLine(4, "C", "100.00", "Receivable", ReceiptJournal);
        receivable.CustomerID = 312;
        receivable.ARInvoiceID = 10455;
        company.insertGLLine();
    }

    void TearDown() override { EXPECT_EQ(company.company.port.remaining(), 0u); }

    // The size check is non-fatal, so with nothing delivered the at(0) call throws and the test
    // still fails rather than reading past the end. After several print calls this remains the
    // first delivered report.
    const report::PageModel& printed()
    {
        EXPECT_GE(output.delivered.size(), 1u);
        return output.delivered.at(0).pages;
    }

    std::filesystem::path settingsFile() const { return company.dataFolder() / "CNSetup.ini"; }

    RCReportCompany company;
    RecordingReportOutput output;
};

// One ledger line and the text expected for it. The name becomes the test's suffix, so it must be
// unique and made of characters GoogleTest accepts.
struct ReceiptsDescriptionCase {
    const char* name;
    std::int32_t customer;
    std::int32_t invoice;
    const char* subsidiary;
    std::string description;
    std::string printed;
};

class RCReportReceiptsDescriptionTest : public RCReportReceiptsSummaryTest,
                                        public ::testing::WithParamInterface<ReceiptsDescriptionCase> {};

// Calls the description function directly, without printing a report. The line is read again after
// the insert, so the test relies on the record keeping its values once stored.
TEST_P(RCReportReceiptsDescriptionTest, TheDescriptionNamesTheInvoiceAndTheCustomer)
{
    const ReceiptsDescriptionCase& row = GetParam();
    data::GLTRANS::Record& line = company.arGLLine(10, "D", "10.00", row.description.c_str(), ReceiptJournal);
    line.CustomerID = row.customer;
    line.ARInvoiceID = row.invoice;
    line.SubsidiaryID = row.subsidiary;
    company.insertGLLine();

    EXPECT_EQ(receiptsGLDescription(company.session(), line), row.printed);
}

// The customer name is cut to ten characters, so Hillside Development prints as Hillside D. With
// customer 0 the invoice prefix goes as well, although the line names invoice 10455. The refund
// text has its parenthesis at the tenth character and prints alone; in Ck(1203) it is the third
// character and the customer prefix stays.
INSTANTIATE_TEST_SUITE_P(
    Lines, RCReportReceiptsDescriptionTest,
    ::testing::Values(
        ReceiptsDescriptionCase{"InvoiceAndCustomer", 312, 10455, "N", "Cash receipt",
                                "(#10455) - Hillside D (312) -Cash receipt"},
        // Unlike the invoice summary, a profit line keeps its prefixes.
        ReceiptsDescriptionCase{"ProfitLine", 312, 10455, "N", "A/R Posting: Profit",
                                "(#10455) - Hillside D (312) -A/R Posting: Profit"},
        ReceiptsDescriptionCase{"NoSubsidiaryNoCustomer", 0, 10455, "N", "Deposit", "Deposit"},
        // A refund check shows its own text.
        ReceiptsDescriptionCase{"RefundCheck", 312, 0, "N", "Ck# 1203 (Refund) Hillside",
                                "Ck# 1203 (Refund) Hillside"},
        ReceiptsDescriptionCase{"CheckWithoutParenthesis", 312, 0, "N", "Ck# 1203 refund",
                                "Hillside D (312) -Ck# 1203 refund"},
        ReceiptsDescriptionCase{"ParenthesisTooEarly", 312, 0, "N", "Ck(1203)", "Hillside D (312) -Ck(1203)"}),
    [](const ::testing::TestParamInfo<ReceiptsDescriptionCase>& param) { return std::string(param.param.name); });

TEST_F(RCReportReceiptsSummaryTest, TheSummaryListsTheJournalThePostingWroteLastUnderItsDigit)
{
    ASSERT_TRUE(static_cast<bool>(PrintARRGLPost(company.session(), &output)));

    const report::PageModel& pages = printed();
    EXPECT_EQ(columnText(pages, "DETAIL", "JOURNALSTRING"), (StringList{"A/R 41-2", "A/R 41-3", "A/R 41-4"}));
    EXPECT_EQ(columnText(pages, "DETAIL", "DESCRIPTIONSTRING"),
              (StringList{"(#10455) - Hillside D (312) -Cash receipt", "Hillside D (312) -Discount taken",
                          "(#10455) - Hillside D (312) -Receivable"}));
    EXPECT_EQ(columnText(pages, "DETAIL", "GLT:CheckNo"), (StringList{"4417", "", ""}));
    // 98.00 cash plus 2.00 discount make 100.00, equal to the credit, so the out-of-balance band
    // checked next must have no message.
    EXPECT_EQ(columnText(pages, "TOTALS", "MOD:DEBITTOTAL"), (StringList{"100.00"}));
    EXPECT_TRUE(columnText(pages, "OUTOFBALANCE", "OUTOFBALANCEMESSAGE").empty());
    EXPECT_TRUE(testsupport::headerShows(pages.pages.front(), "General Ledger Summary of Receipts Posting"));
    EXPECT_TRUE(testsupport::headerShows(pages.pages.front(), "Job"));
    // The summary printed on its own goes to the file with digit 2; the combined report puts the
    // same pages into digit 1.
    const std::string text = RCReportCompany::pdfText(company.reportPdf(RunFiles, 2));
    EXPECT_NE(text.find("General Ledger Summary of Receipts Posting"), std::string::npos) << text;
    EXPECT_EQ(company.arLimitsRows(), 0);
}

TEST_F(RCReportReceiptsSummaryTest, TheCombinedReportPrintsTheLedgerAfterTheReceiptsInOnePdf)
{
    // Zero selects the combined report; with 1 the receipts and the ledger are printed by two
    // separate reports, as the run-files cases below show.
    company.globals().SEPARATEPOSTINGREPORTS = 0;
    data::ARRCPT::Record& receipt = company.receipt(7001, 312, "98.00");
    receipt.Discount = dec("2.00");
    receipt.CreditCardFee = dec("1.50");
    company.insertReceipt();
    // The application of 98.00 plus 2.00 discount covers the whole 100.00 of invoice 10455.
    company.addLink(7001, 10455, "98.00", "2.00");

    // The last argument says whether the run posted invoices. With false no invoice report is
    // produced, so one producer is expected.
    ASSERT_TRUE(static_cast<bool>(printReceivablesReceiptReports(company.session(), &output, false)));

    EXPECT_EQ(output.producedBy, (StringList{"PrintARReceiptPostingReports"}));
    const report::PageModel& pages = printed();
    // This must be fatal, because the checks below index both pages. The two parts have different
    // headers: the reconciliation text belongs to the receipts page and Record # to the ledger
    // page, and neither may leak into the other.
    ASSERT_EQ(pages.pages.size(), 2u);
    EXPECT_TRUE(testsupport::headerShows(pages.pages.at(0), "Receipts Posting Detail"));
    EXPECT_TRUE(testsupport::headerShows(pages.pages.at(0), "Reconciliation Information"));
    EXPECT_FALSE(testsupport::headerShows(pages.pages.at(0), "Record #"));
    EXPECT_TRUE(testsupport::headerShows(pages.pages.at(1), "General Ledger Summary of Receipts Posting"));
    EXPECT_TRUE(testsupport::headerShows(pages.pages.at(1), "Record #"));
    EXPECT_FALSE(testsupport::headerShows(pages.pages.at(1), "Reconciliation Information"));
    // The bands up to GRANDTOTALS come from the receipts part. The three DETAIL bands are the
    // three lines of the receipts journal, followed by their TOTALS, which proves the order of the
    // parts.
    EXPECT_EQ(bodyBandNames(pages), (StringList{"INVOICE1", "TOTALON2", "SPACE", "SPACE", "GRANDTOTALS", "DETAIL",
                                                "DETAIL", "DETAIL", "TOTALS"}));
    EXPECT_EQ(columnText(pages, "TOTALS", "MOD:CREDITTOTAL"), (StringList{"100.00"}));
    EXPECT_EQ(company.storedReceipt(7001).Posted, 1);

    // The ledger has been printed into digit 1, so a digit 2 file would mean it was also written
    // separately.
    EXPECT_FALSE(std::filesystem::exists(company.reportPdf(RunFiles, 2)));
    const std::string text = RCReportCompany::pdfText(company.reportPdf(RunFiles, 1));
    for (const char* expected : {"Receipts Posting Detail", "Credit Card Fees:", "General Ledger Summary of Receipts Posting",
                                 "(#10455) - Hillside D (312) -Receivable"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
    EXPECT_EQ(company.arLimitsRows(), 0) << "the lent driver row is gone again";
}

// No receipt is added here, yet the journal from the set-up still fills a ledger page, so both
// widths can be measured.
TEST_F(RCReportReceiptsSummaryTest, TheCombinedReportNarrowsTheShadingBoxForTheLedgerPages)
{
    company.globals().SEPARATEPOSTINGREPORTS = 0;

    ASSERT_TRUE(static_cast<bool>(PrintARReceiptPostingReports(company.session(), &output)));

    const report::PageModel& pages = printed();
    ASSERT_EQ(pages.pages.size(), 2u);
    EXPECT_EQ(bodyBandNames(pages).front(), "GRANDTOTALS") << "no receipt: the totals of zero";
    // Returns the width of the first box placed for the shading control, or 0 if the page has
    // none, so a missing box fails the comparison. get_if yields null for items that hold another
    // kind of content, which is why it is tested before use.
    const auto shadingWidth = [](const report::Page& page) {
        for (const report::PlacedBand& band : page.bands)
            for (const report::PlacedItem& item : band.items)
                if (const auto* box = std::get_if<report::BoxShape>(&item.content);
                    box != nullptr && item.control == ReportShadingBoxControl)
                    return box->rect.width;
        return 0;
    };
    EXPECT_EQ(shadingWidth(pages.pages.at(0)), 7750);
    EXPECT_EQ(shadingWidth(pages.pages.at(1)), 7500);
}

struct ReceiptDelayCase {
    const char* stored; // nullptr: no key
    const char* after;
};

// The missing key, 0 and the non-numeric text soon all end up as 10 in the file, while a usable
// value of 3 is left alone.
TEST_F(RCReportReceiptsSummaryTest, AMissingOrZeroPauseSettingIsWrittenBackAsTen)
{
    const ReceiptDelayCase cases[] = {{nullptr, "10"}, {"0", "10"}, {"soon", "10"}, {"3", "3"}};
    for (const ReceiptDelayCase& row : cases) {
        // Removing the file first keeps the value written by the previous case from standing in
        // for a missing key. Removing a file that does not exist is no error.
        std::filesystem::remove(settingsFile());
        if (row.stored != nullptr) {
            IniFile settings(settingsFile());
            ASSERT_TRUE(static_cast<bool>(
                settings.set("Darnmoor Corlane", "PostingReportTimerDelay", std::string_view(row.stored))));
        }

        ASSERT_TRUE(static_cast<bool>(PrintARReceiptPostingReports(company.session(), &output)));

        // A new IniFile is opened after the run so that the value comes from the file. The empty
        // default makes a key that was not written back fail the comparison.
        IniFile settings(settingsFile());
        EXPECT_EQ(settings.get("Darnmoor Corlane", "PostingReportTimerDelay", ""), row.after)
            << (row.stored != nullptr ? row.stored : "no key");
    }
}

// The rows are initialised by position, and postType comes last so that the plain receipt rows can
// leave it out and take the default.
struct ReceiptRunFilesCase {
    const char* name;
    std::uint8_t separate;
    StringList reports;
    std::vector<int> digits;      // the PDFs written
    std::vector<int> missing;     // and not
    std::uint8_t postType = PostType::ARReceipts; // a receipt void voids generated invoices
};

class RCReportReceiptRunFilesTest : public RCReportReceiptsSummaryTest,
                                    public ::testing::WithParamInterface<ReceiptRunFilesCase> {};

// Runs the dispatcher with the invoice flag set and checks which reports ran, in which order, and
// which files exist afterwards. The producer list starts with the invoice report in both modes.
TEST_P(RCReportReceiptRunFilesTest, AReceiptRunThatPostedInvoicesKeepsTheInvoiceReportBesideItsOwn)
{
    const ReceiptRunFilesCase& row = GetParam();
    company.globals().SEPARATEPOSTINGREPORTS = row.separate;
    company.globals().POSTTYPE = row.postType;
    // The invoice the run generated from a prepaid amount, and the receipt that pays it.
    company.addARInvoice(10470, 312, "10470", "40.00");
    company.addARLine(10470, "DEPOSIT", "40.00");
    company.addReceipt(7001, 312, "40.00");
    // Receipt and application are both 40.00, the full amount of invoice 10470, so nothing is left
    // open on either side.
    company.addLink(7001, 10470, "40.00");

    ASSERT_TRUE(static_cast<bool>(printReceivablesReceiptReports(company.session(), &output, true)));

    EXPECT_EQ(output.producedBy, row.reports);
    for (int digit : row.digits)
        EXPECT_TRUE(std::filesystem::exists(company.reportPdf(RunFiles, digit))) << digit;
    for (int digit : row.missing)
        EXPECT_FALSE(std::filesystem::exists(company.reportPdf(RunFiles, digit))) << digit;
    // Digit 3 is the invoice report's file in both modes. Finding the receipts title in it would
    // mean the two reports had been merged.
    const std::string invoices = RCReportCompany::pdfText(company.reportPdf(RunFiles, 3));
    EXPECT_NE(invoices.find("Receivables Trade Invoice Posted Journal"), std::string::npos) << invoices;
    EXPECT_EQ(invoices.find("Receipts Posting Detail"), std::string::npos) << invoices;
    const std::string receipts = RCReportCompany::pdfText(company.reportPdf(RunFiles, 1));
    EXPECT_NE(receipts.find("Receipts Posting Detail"), std::string::npos) << receipts;
    EXPECT_EQ(company.storedARInvoice(10470).Posted, 1);
    EXPECT_EQ(company.storedReceipt(7001).Posted, 1);
}

// Separate mode writes receipts to 1, the ledger to 2 and invoices to 3. Combined mode folds the
// ledger into 1, so 2 must be missing. The void rows expect the same reports and files as the
// receipt rows.
INSTANTIATE_TEST_SUITE_P(
    Modes, RCReportReceiptRunFilesTest,
    ::testing::Values(ReceiptRunFilesCase{"Separate", 1, {"PrintARIPost", "PrintARRPost", "PrintARRGLPost"}, {1, 2, 3}, {}},
                      ReceiptRunFilesCase{"Combined", 0, {"PrintARInvoicePostingReports", "PrintARReceiptPostingReports"},
                                          {1, 3}, {2}},
                      ReceiptRunFilesCase{"VoidSeparate", 1, {"PrintARIPost", "PrintARRPost", "PrintARRGLPost"},
                                          {1, 2, 3}, {}, PostType::ARReceiptVoid},
                      ReceiptRunFilesCase{"VoidCombined", 0,
                                          {"PrintARInvoicePostingReports", "PrintARReceiptPostingReports"}, {1, 3}, {2},
                                          PostType::ARReceiptVoid}),
    [](const ::testing::TestParamInfo<ReceiptRunFilesCase>& param) { return std::string(param.param.name); });

} // namespace
} // namespace corlane::cormisc::testing
