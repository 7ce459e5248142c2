// The job close posting report: the lines of the journals the run wrote, the
// out-of-balance note, the re-open title, the company's own preview setting, the empty journal
// and the PDF with the digit 1. The report of a whole job close run, each line's columns and the
// balanced totals, is the posting case tests/fixtures/postings/jobclose/TheFinishedJobIsClosed.

#include "JobCloseCompany.h"
#include "cormisc/postingreports/RecordingReportOutput.h"

#include "cormisc/frame/CompanyRecords.h"
#include "cormisc/posting/engine/JobCostPrimitives.h"
#include "cormisc/postingreports/PrintJobClosePosting.h"

#include "support/PageModelText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <variant>
#include <vector>

namespace corlane::cormisc::testing {
using namespace testsupport;

namespace {

// The tests put journal lines into a JobCloseCompany, run PrintJobClosePosting and read the page
// model that a RecordingReportOutput kept. The fixture's add() and addLine() with insertLine()
// write GLTRANS rows. Its print() hands a journal number to the report through a RunJournals and
// returns the last delivered pages. Globals and company settings that the report reads have to be
// set before it runs. The header helper and the band helpers then look up captions, cells and
// totals by name.
bool jobReportHeaderHas(const report::PageModel& pages, const std::string& text)
{
    // Only the first HEADER band of the first page is searched, so the model must have both. A
    // text counts only when it matches whole, not as part of a longer one.
    const std::vector<std::string> header = pages.pages.front().bandsNamed("HEADER").front()->texts();
    return std::find(header.begin(), header.end(), text) != header.end();
}

class JobClosePostingReportTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The posting delivers its reports to this recorder, and the tests read them back from
        // output.delivered.
        posting.endings.reports = &output;
        ASSERT_EQ(ReadSystemsRecord(posting.session()), 0);
    }
    // A scripted answer that no message asked for is still waiting here and fails the test.
    void TearDown() override { EXPECT_EQ(posting.port().remaining(), 0u); }

    // A line of journal `journalNo`, as a job close writes it; inserted by insertLine().
    data::GLTRANS::Record& addLine(std::int32_t recordId, int journalNo, const char* creditDebit, const char* amount)
    {
        data::Table<data::GLTRANS>& journal = posting.session().access<data::GLTRANS>();
        EXPECT_EQ(journal.tryOpen(), 0);
        // Clearing first keeps fields of the line before out of this one. The check number 1001
        // set on one line would otherwise put a CK# prefix on the next line's description.
        journal.clear();
        // The returned reference is the table's own buffer, not a stored row. A test may change
        // further fields through it until insertLine() writes the row.
        data::GLTRANS::Record& line = journal.rec();
        line.RecordID = recordId;
        line.JournalID = "J/C";
        line.JournalNo = Decimal(journalNo);
        line.LineNo = Decimal(recordId);
        line.AccountNumber = "1410";
        line.FiscalPeriod = Decimal(3);
        line.FiscalPeriodLabel = "P03";
        line.TransDate = makeDate(11, 4, 2024);
        line.CreditDebit = creditDebit;
        line.Amount = dec(amount);
        line.Description = "Line " + std::to_string(recordId);
        line.Posted = 1;
        return line;
    }

    void insertLine()
    {
        // Inserts whatever the GLTRANS buffer holds now, so nothing else may use that table
        // between addLine() and this call.
        ASSERT_EQ(posting.session().access<data::GLTRANS>().tryInsert(), 0);
    }

    void add(std::int32_t recordId, int journalNo, const char* creditDebit, const char* amount)
    {
        addLine(recordId, journalNo, creditDebit, amount);
        insertLine();
    }

    const report::PageModel& print(std::int32_t journalNo)
    {
        RunJournals journals;
        // The report learns its journals from this object. Lines of journals not noted here stay
        // out of it.
        journals.note(journalNo);
        const PostingStepResult printed = PrintJobClosePosting(posting.session(), &output, journals);
        EXPECT_FALSE(printed.failed()) << printed.text;
        // A run that delivered nothing still needs a model for the returned reference, and a
        // static one outlives the call.
        static const report::PageModel none;
        return output.delivered.empty() ? none : output.delivered.back().pages;
    }

    void setCompanyPreview(std::uint8_t preview)
    {
        // The stored row is read first, so the update below changes the preview setting and leaves
        // the row's other fields as they were.
        ASSERT_EQ(ReadSystemsRecord(posting.session()), 0);
        data::Table<data::SYSTEMS>& systems = posting.session().access<data::SYSTEMS>();
        systems.rec().PreviewPostingReports = preview;
        ASSERT_EQ(systems.tryUpdate(), 0);
    }

    JobCloseCompany posting;
    RecordingReportOutput output;
};

TEST_F(JobClosePostingReportTest, AReopenRunHasTheReopenTitle)
{
    add(1, 20, "D", "5.00");
    // The post type in the globals chooses the title, so it is set before the report is printed.
    posting.globals().POSTTYPE = PostType::JobReopen;

    const report::PageModel& pages = print(20);

    EXPECT_TRUE(jobReportHeaderHas(pages, "General Ledger Summary of Job Re-Open Posting"));
}

TEST_F(JobClosePostingReportTest, OnlyTheLatestJournalIsListedWithCheckNumbersAndCutDescriptions)
{
    // Journals 19 and 21 stand on either side of the noted 20 and must both stay out, leaving the
    // two lines of 100.00.
    add(1, 19, "D", "7.00");
    data::GLTRANS::Record& retention = addLine(2, 20, "D", "100.00");
    retention.CheckNo = "1001";
    retention.Description = "Retention";
    insertLine();
    data::GLTRANS::Record& longer = addLine(3, 20, "C", "100.00");
    // The text is longer than the column takes: the first 50 characters print, ending in "and it".
    longer.Description = "CLOSE (2603) - Resurfacing of the north lot and its drainage";
    insertLine();
    add(4, 21, "C", "9.00");

    const report::PageModel& pages = print(20);

    const std::vector<const report::PlacedBand*> lines = bandsNamed(pages, "DETAIL");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(cellText(*lines[0], "DESCRIPTIONSTRING"), "CK#1001-Retention");
    EXPECT_EQ(cellText(*lines[1], "DESCRIPTIONSTRING"), "CLOSE (2603) - Resurfacing of the north lot and it");
    // The 7.00 of journal 19 would make this 107.00.
    EXPECT_EQ(cellText(*bandsNamed(pages, "TOTALS").front(), "MOD:DEBITTOTAL"), "100.00");
}

// A run that wrote no line lists none, not the lines of an earlier run's journal.
TEST_F(JobClosePostingReportTest, ARunWithoutLinesListsNoEarlierJournal)
{
    add(1, 19, "D", "7.00");
    posting.globals().LATESTJOURNALNO = 19;

    // The report is called directly because print() always notes a journal. With none noted, the
    // 19 left in LATESTJOURNALNO must not bring that journal's 7.00 back.
    const PostingStepResult printed = PrintJobClosePosting(posting.session(), &output, RunJournals{});

    ASSERT_FALSE(printed.failed()) << printed.text;
    ASSERT_EQ(output.delivered.size(), 1u);
    const report::PageModel& pages = output.delivered.back().pages;
    EXPECT_TRUE(bandsNamed(pages, "DETAIL").empty());
    EXPECT_EQ(cellText(*bandsNamed(pages, "TOTALS").front(), "MOD:DEBITTOTAL"), "0.00");
}

// The widest line: every column and caption prints whole.
TEST_F(JobClosePostingReportTest, EveryColumnOfTheWidestLinePrintsWhole)
{
    // The record number is the largest a signed 32-bit integer holds, and it also ends up in the
    // description.
    data::GLTRANS::Record& line = addLine(2147483647, 1234567, "D", "999999999.99");
    line.LineNo = Decimal(12345);
    line.AccountNumber = "888888888888";
    line.FiscalPeriodLabel = "JAN27";
    line.SubsidiaryCode = jobCostRecordId("2701", "03-300", "M", "A");
    line.SubsidiaryQuantity = dec("-999999999.99");
    insertLine();

    const report::PageModel& pages = print(1234567);

    const std::vector<const report::PlacedBand*> lines = bandsNamed(pages, "DETAIL");
    ASSERT_EQ(lines.size(), 1u);
    // The job is padded to ten characters and so is the phase, then the two one-letter codes
    // follow. The credit cell is empty because the line is a debit. The record number gets
    // thousands separators, the journal number does not.
    const std::vector<std::string> expected{
        "888888888888", "JAN27", "11/04/24", "J/C 1234567-12345", "Line 2147483647", "2701      03-300    MA",
        "-999,999,999.99", "999,999,999.99", "", "2,147,483,647"};
    EXPECT_EQ(lines.front()->texts(), expected);
    for (const char* caption : {"Account", "Period", "Date", "Journal", "Description", "Cost Disbursement", "Quantity",
                                "Debit", "Credit", "Record #"})
        EXPECT_TRUE(jobReportHeaderHas(pages, caption)) << caption;
}

TEST_F(JobClosePostingReportTest, TotalsThatDifferPrintTheOutOfBalanceNote)
{
    // A difference of one cent is enough for the note.
    add(1, 20, "D", "100.00");
    add(2, 20, "C", "99.99");

    const report::PageModel& pages = print(20);

    const std::vector<const report::PlacedBand*> note = bandsNamed(pages, "OUTOFBALANCE");
    ASSERT_EQ(note.size(), 1u);
    const std::vector<std::string> texts = note.front()->texts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), "received this message in error, please click the 'Undo' button."),
              texts.end());
}

TEST_F(JobClosePostingReportTest, ThePreviewFollowsTheCompanySettingAlone)
{
    struct Case {
        const char* name;
        std::uint8_t global;
        std::uint8_t company;
        bool previews;
    };
    // Global and company setting are opposite in both cases, so a report that followed the global
    // would fail each of them.
    for (const Case& c : {Case{"GlobalOnly", 1, 0, false}, Case{"CompanyOnly", 0, 1, true}}) {
        SCOPED_TRACE(c.name);
        posting.globals().PREVIEWPOSTINGREPORTS = c.global;
        setCompanyPreview(c.company);
        // Without this the second case would find two deliveries, and front() would be the first
        // case's.
        output.delivered.clear();

        print(20);

        ASSERT_EQ(output.delivered.size(), 1u);
        EXPECT_EQ(output.delivered.front().delivery.preview, c.previews);
    }
}

TEST_F(JobClosePostingReportTest, AnEmptyJournalPrintsZeroTotalsAndWritesThePdf)
{
    // Journal 20 is noted but has no lines, unlike a run that noted no journal at all.
    const report::PageModel& pages = print(20);

    EXPECT_TRUE(bandsNamed(pages, "DETAIL").empty());
    EXPECT_EQ(cellText(*bandsNamed(pages, "TOTALS").front(), "MOD:CREDITTOTAL"), "0.00");
    const std::filesystem::path file = posting.reportPdf(RunFiles, 1);
    EXPECT_TRUE(std::filesystem::exists(file));
    // Printing also leaves the full path of the PDF in the globals.
    EXPECT_EQ(posting.globals().PDFFILENAME.str(), file.string());
}

} // namespace
} // namespace corlane::cormisc::testing
