// The combined cash-sale report, PrintCashSalesPostingReports: the sales, then on a new page
// the ledger lines of the run's own journal (the company's last journal number) in one PDF,
// none of an earlier posting's when the run wrote no line, and the pause setting.

#include "RCReportCompany.h"

#include "cormisc/postingreports/CashSalesReports.h"
#include "cormisc/postingreports/PrintCashSalesPostingReports.h"
#include "runtime/IniFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace corlane::cormisc::testing {
namespace {

// Runs the combined cash-sale report against a test company that holds one unreported sale of
// 20.00 and, under journal 50, two ledger lines of an earlier posting. The tests store 51 as the
// last journal number, print, and read the result both as recorded pages and as text from the PDF.
// The journal 50 lines are bait: their text or their 999.00 in the output would mean the wrong
// journal was picked. A last test runs the report over several stored pause settings and reads the
// settings file back.
class RCReportCashSalesCombinedTest : public ::testing::Test {
protected:
    RCReportCashSalesCombinedTest()
    {
        company.globals().POSTTYPE = PostType::CashSales;
        // With 0 here, printCashSalesReports takes the combined path, where sales and ledger share
        // one PDF and one producer name is recorded.
        company.globals().SEPARATEPOSTINGREPORTS = 0;
    }

    void SetUp() override
    {
        company.addRegister(1, "Front counter");
        company.addSale(10, 1, "F-10", "20.00");
        company.addSaleLine(10, "NAILS", "20.00");
        // An earlier posting's journal, the last lines in the table.
        company.addGLLine(1, 50, "D", "999.00", "An earlier posting");
        // Debit and credit are equal, so a wrongly chosen journal would still balance; the tests
        // notice it by its total of 999.00 and its description.
        company.addGLLine(2, 50, "C", "999.00", "An earlier posting");
    }

    // A message the test expected but the report did not show is still queued here and fails the
    // test.
    void TearDown() override { EXPECT_EQ(company.company.port.remaining(), 0u); }

    // The false says that the run wrote no ledger lines. Printed apart, the reports would then be
    // skipped; the combined report prints all the same, which both page tests rely on.
    PostingStepResult print() { return printCashSalesReports(company.session(), &output, false); }

    const report::PageModel& printed()
    {
        EXPECT_EQ(output.delivered.size(), 1u);
        return output.delivered.at(0).pages;
    }

    std::filesystem::path settingsFile() const { return company.dataFolder() / "CNSetup.ini"; }

    RCReportCompany company;
    RecordingReportOutput output;
};

TEST_F(RCReportCashSalesCombinedTest, TheLedgerOfTheRunsJournalFollowsTheSalesOnANewPageOfTheSamePdf)
{
    // glLine hands back the record still to be stored, so the journal id has to be set before
    // insertGLLine; it becomes the front part of "C/S 51-3".
    company.glLine(3, 51, "D", "20.00", "Cash Drawer").JournalID = "C/S";
    company.insertGLLine();
    company.glLine(4, 51, "C", "20.00", "Cash Register Sale").JournalID = "C/S";
    company.insertGLLine();
    company.setLastJournal(51);

    ASSERT_TRUE(static_cast<bool>(print()));

    EXPECT_EQ(output.producedBy, (StringList{"PrintCashSalesPostingReports"}));
    const report::PageModel& pages = printed();
    ASSERT_EQ(pages.pages.size(), 2u);
    EXPECT_TRUE(testsupport::headerShows(pages.pages.at(0), "Cash Sales Posting Detail"));
    EXPECT_TRUE(testsupport::headerShows(pages.pages.at(0), "Invoice #"));
    // Checked in both directions, because the column heads must change with the section: a sales
    // heading carried over to the ledger page would fail.
    EXPECT_FALSE(testsupport::headerShows(pages.pages.at(0), "Record #"));
    EXPECT_TRUE(testsupport::headerShows(pages.pages.at(1), "General Ledger Summary of Cash Sales Posting"));
    EXPECT_TRUE(testsupport::headerShows(pages.pages.at(1), "Record #"));
    EXPECT_FALSE(testsupport::headerShows(pages.pages.at(1), "Invoice #"));
    EXPECT_EQ(columnText(pages, "DETAIL", "JOURNALSTRING"), (StringList{"C/S 51-3", "C/S 51-4"}));
    EXPECT_EQ(columnText(pages, "TOTALS", "MOD:DEBITTOTAL"), (StringList{"20.00"}));
    EXPECT_EQ(company.storedSale(10).Posted, 1);

    EXPECT_FALSE(std::filesystem::exists(company.reportPdf(RunFiles, 2)));
    const std::string text = RCReportCompany::pdfText(company.reportPdf(RunFiles, 1));
    for (const char* expected : {"Cash Sales Posting Detail", "NAILS", "General Ledger Summary of Cash Sales Posting",
                                 "Cash Register Sale"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
    EXPECT_EQ(text.find("An earlier posting"), std::string::npos) << text;
    EXPECT_EQ(company.arLimitsRows(), 0) << "the lent driver row is gone again";
}

TEST_F(RCReportCashSalesCombinedTest, ARunThatWroteNoLedgerLineShowsAnEmptyLedgerNotAnEarlierJournal)
{
    // The run took journal 51 and stored it, but wrote no line under it.
    company.setLastJournal(51);

    ASSERT_TRUE(static_cast<bool>(print()));

    const report::PageModel& pages = printed();
    ASSERT_EQ(pages.pages.size(), 2u);
    EXPECT_TRUE(columnText(pages, "DETAIL", "JOURNALSTRING").empty());
    // The totals band still prints for an empty journal, with zeros; picking journal 50 would give
    // 999.00 on both sides.
    EXPECT_EQ(columnText(pages, "TOTALS", "MOD:DEBITTOTAL"), (StringList{"0.00"}));
    EXPECT_EQ(columnText(pages, "TOTALS", "MOD:CREDITTOTAL"), (StringList{"0.00"}));
    const std::string text = RCReportCompany::pdfText(company.reportPdf(RunFiles, 1));
    EXPECT_EQ(text.find("An earlier posting"), std::string::npos) << text;
}

struct CashSalesDelayCase {
    const char* stored; // nullptr: no key
    const char* after;
};

TEST_F(RCReportCashSalesCombinedTest, AMissingOrZeroPauseSettingIsWrittenBackAsTen)
{
    // A missing key, a zero and text that is no number all end as 10, while a usable 3 stays as it
    // was.
    const CashSalesDelayCase cases[] = {{nullptr, "10"}, {"0", "10"}, {"later", "10"}, {"3", "3"}};
    for (const CashSalesDelayCase& row : cases) {
        // Each row starts without the file; otherwise the 10 written back for one row would still
        // be there for the next.
        std::filesystem::remove(settingsFile());
        if (row.stored != nullptr) {
            IniFile settings(settingsFile());
            ASSERT_TRUE(static_cast<bool>(
                settings.set("Darnmoor Corlane", "PostingReportTimerDelay", std::string_view(row.stored))));
        }

        ASSERT_TRUE(static_cast<bool>(PrintCashSalesPostingReports(company.session(), &output)));

        IniFile settings(settingsFile());
        EXPECT_EQ(settings.get("Darnmoor Corlane", "PostingReportTimerDelay", ""), row.after)
            << (row.stored != nullptr ? row.stored : "no key");
    }
}

} // namespace
} // namespace corlane::cormisc::testing
