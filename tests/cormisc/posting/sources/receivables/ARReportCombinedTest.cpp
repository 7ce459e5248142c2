// The combined posting report of a receivables invoice posting, PrintARInvoicePostingReports:
// the trade section with the invoices' profit, the progress section and the general-ledger
// summary, each from a new page under its own title and captions, in one report and one PDF
// (digit 1); the journal alone in a receipt posting; nothing at all without an invoice; and the
// pause setting it reads and mends.

#include "ARReportCompany.h"

#include "cormisc/postingreports/PrintARInvoicePostingReports.h"
#include "cormisc/postingreports/ReceivablesInvoiceReports.h"

#include "runtime/IniFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace corlane::cormisc::testing {
namespace {

// Checks a combined receivables report against a fresh company per test: the fixture stores one
// trade invoice, one progress billing and a two-line ledger journal, runs the report into a
// recorder and reads back the page model, the PDF and the stored rows. The constructor turns
// separate reports off, since the company helper turns them on. Printing changes the data: it
// marks the invoices reported, so a test that prints again must add a new invoice or expect the
// no-records prompt. Teardown fails a test that leaves an expected prompt unasked.
class ARReportCombinedTest : public ::testing::Test {
protected:
    ARReportCombinedTest() { company.globals().SEPARATEPOSTINGREPORTS = 0; }

    void SetUp() override
    {
        company.addCustomer(312, "Hillside Development");
        company.setContract("100", "Hillside Tower", "10000.00", "2000.00", "200.00", "0");
        // The amounts agree with each other: 100.00 for the taxable line plus 10.00 tax make
        // 110.00, and the profit of 12.50 stays outside that sum.
        data::ARINV::Record& trade = company.arInvoice(101, 312, "10455", "110.00");
        trade.Profit = dec("12.50");
        trade.Tax1 = dec("10.00");
        company.insertARInvoice();
        company.addARLine(101, "LUMBER", "100.00", true);
        data::ARINV::Record& progress = company.arInvoice(102, 312, "PB-4", "2000.00", 2);
        progress.JobID = "100";
        company.insertARInvoice();
        // The ledger pair covers both invoices, 110.00 + 2,000.00 = 2,110.00 on each side, so the
        // summary balances.
        data::GLTRANS::Record& receivable = company.arGLLine(1, "D", "2110.00", "Receivable");
        receivable.CustomerID = 312;
        receivable.ARInvoiceID = 101;
        company.insertGLLine();
        company.arGLLine(2, "C", "2110.00", "Sales");
        company.insertGLLine();
    }

    void TearDown() override { EXPECT_EQ(company.company.port.remaining(), 0u); }

    PostingStepResult print() { return PrintARInvoicePostingReports(company.session(), &output); }

    // A wrong count does not stop the helper, because it must return a reference; with nothing
    // delivered, at(0) throws and ends the test there.
    const report::PageModel& printed()
    {
        EXPECT_EQ(output.delivered.size(), 1u);
        return output.delivered.at(0).pages;
    }

    // Adds a title for each page that shows it, in page order, so a section running over two pages
    // would name its title twice.
    StringList pageTitles()
    {
        StringList titles;
        const char* known[] = {"Receivables Trade Invoice Posted Journal", "Progress Billing Posted Journal",
                               "General Ledger Summary of Receivables Posting"};
        for (const report::Page& page : printed().pages)
            for (const char* title : known)
                if (testsupport::headerShows(page, title))
                    titles.push_back(title);
        return titles;
    }

    std::filesystem::path settingsFile() const { return company.dataFolder() / "CNSetup.ini"; }

    ARReportCompany company;
    RecordingReportOutput output;
};

TEST_F(ARReportCombinedTest, EverySectionPrintsOnItsOwnPagesInOnePdf)
{
    ASSERT_TRUE(static_cast<bool>(print()));

    EXPECT_EQ(pageTitles(), (StringList{"Receivables Trade Invoice Posted Journal", "Progress Billing Posted Journal",
                                        "General Ledger Summary of Receivables Posting"}));
    const report::PageModel& pages = printed();
    EXPECT_TRUE(testsupport::headerShows(pages.pages.at(0), "Item ID"));
    EXPECT_TRUE(testsupport::headerShows(pages.pages.at(2), "Record #"));
    EXPECT_FALSE(testsupport::headerShows(pages.pages.at(2), "Customer"));
    // The profit prints between the other charge and the retention, and counts apart.
    const StringList bands = bodyBandNames(pages);
    const auto other = std::find(bands.begin(), bands.end(), "TRADEOTHER5");
    ASSERT_NE(other, bands.end());
    EXPECT_EQ(*(other + 1), "TRADEPROFIT");
    EXPECT_EQ(fieldColumn(pages, "TRADEPROFIT", "ARI:PROFIT"), (StringList{"12.50"}));
    EXPECT_EQ(fieldColumn(pages, "TRADEGRANDTOTAL", "GRANDPROFIT"), (StringList{"12.50"}));
    // 100.00 + 10.00; with the profit added it would read 122.50.
    EXPECT_EQ(fieldColumn(pages, "TRADEGRANDTOTAL", "GRANDTOTAL"), (StringList{"110.00"}));
    EXPECT_EQ(fieldColumn(pages, "PROGRESSLINE", "ARI:InvoiceNo"), (StringList{"PB-4"}));
    EXPECT_EQ(columnText(pages, "DETAIL", "DESCRIPTIONSTRING"),
              (StringList{"(#10455) - Hillside D (312) -Receivable", "Sales"}));

    EXPECT_EQ(output.producedBy, (StringList{"PrintARInvoicePostingReports"}));
    // Digit 2 belongs to the separate ledger summary's PDF, so its absence shows that the ledger
    // went into the first file.
    EXPECT_FALSE(std::filesystem::exists(company.reportPdf(RunFiles, 2)));
    const std::string text = ARReportCompany::pdfText(company.reportPdf(RunFiles, 1));
    for (const char* expected : {"Receivables Trade Invoice Posted Journal", "Progress Billing Posted Journal",
                                 "General Ledger Summary of Receivables Posting", "Total Profit", "Hillside Tower"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
    // Both sections take their invoices from Posted 2 to 1.
    EXPECT_EQ(company.storedARInvoice(101).Posted, 1);
    EXPECT_EQ(company.storedARInvoice(102).Posted, 1);
    EXPECT_EQ(company.arLimitsRows(), 0);
}

TEST_F(ARReportCombinedTest, AReceiptPostingGetsTheInvoiceSectionsAlone)
{
    company.globals().POSTTYPE = PostType::ARReceipts;

    ASSERT_TRUE(static_cast<bool>(print()));

    EXPECT_EQ(pageTitles(), (StringList{"Receivables Trade Invoice Posted Journal", "Progress Billing Posted Journal"}));
    // The ledger lines from SetUp are still on file, so the empty column comes from the posting
    // type and not from missing data.
    EXPECT_TRUE(columnText(printed(), "DETAIL", "DESCRIPTIONSTRING").empty());
}

TEST_F(ARReportCombinedTest, WithoutAnUnreportedInvoiceNothingPrintsNotEvenTheLedger)
{
    // The first run marks both invoices reported, which leaves none for the second.
    ASSERT_TRUE(static_cast<bool>(print()));
    output.delivered.clear();
    company.company.port.expect("Your Limits have excluded both records!", "Ok");

    ASSERT_TRUE(static_cast<bool>(print()));

    EXPECT_TRUE(output.delivered.empty());
}

TEST_F(ARReportCombinedTest, TheCompanyChoosesTheCombinedReportOrTheJournalWithItsSummary)
{
    ASSERT_TRUE(static_cast<bool>(printReceivablesInvoiceReports(company.session(), &output)));
    EXPECT_EQ(output.producedBy, (StringList{"PrintARInvoicePostingReports"}));

    company.globals().SEPARATEPOSTINGREPORTS = 1;
    // The run above used up invoices 101 and 102; without a new one the journal would have nothing
    // to list.
    company.addARInvoice(103, 312, "10456", "10.00");
    output.producedBy.clear();
    ASSERT_TRUE(static_cast<bool>(printReceivablesInvoiceReports(company.session(), &output)));
    EXPECT_EQ(output.producedBy, (StringList{"PrintARIPost", "PrintARIGLPost"}));
}

struct DelayCase {
    const char* stored; // nullptr: no key
    const char* after;
};

TEST_F(ARReportCombinedTest, APauseSettingBelowTenIsWrittenBackAsTen)
{
    // 9 lies just under the limit, a missing key and a word that is no number count as below it,
    // and 25 must come back unchanged.
    const DelayCase cases[] = {{nullptr, "10"}, {"0", "10"}, {"9", "10"}, {"soon", "10"}, {"25", "25"}};
    std::uint32_t nextInvoice = 200;
    for (const DelayCase& row : cases) {
        // Each round starts without the file, so no value written back by an earlier round can
        // reach it.
        std::filesystem::remove(settingsFile());
        if (row.stored != nullptr) {
            IniFile settings(settingsFile());
            ASSERT_TRUE(static_cast<bool>(
                settings.set("Darnmoor Corlane", "PostingReportTimerDelay", std::string_view(row.stored))));
        }
        output.delivered.clear();
        // A print uses up the unreported invoices, so each round needs a new one with an id not
        // used before.
        company.addARInvoice(nextInvoice++, 312, "X", "1.00");

        ASSERT_TRUE(static_cast<bool>(print()));

        IniFile settings(settingsFile());
        // The empty default makes an unwritten key fail the comparison.
        EXPECT_EQ(settings.get("Darnmoor Corlane", "PostingReportTimerDelay", ""), row.after)
            << (row.stored != nullptr ? row.stored : "no key");
    }
}

} // namespace
} // namespace corlane::cormisc::testing
