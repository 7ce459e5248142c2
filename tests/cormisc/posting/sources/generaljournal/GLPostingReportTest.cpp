// The general ledger posting report: the lines the posting marked 2, journal by journal in line
// order (record-id order for the start-up wizard), each line's columns, the totals and the
// out-of-balance note, the marking of every printed line and its PDF with the digit 1. An empty
// GLLIMITS: GLPostingReportWithoutLimitsTest.

#include "GeneralJournalCompany.h"
#include "cormisc/postingreports/RecordingReportOutput.h"

#include "cormisc/postingreports/PrintGLPosting.h"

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

// Lines are put straight into the journal table and no posting is run, so each test chooses record
// ids, order and Posted marks itself.
class GLPostingReportTest : public ::testing::Test {
protected:
    void TearDown() override { EXPECT_EQ(posting.port().remaining(), 0u); }

    // A line the running posting wrote (GLT:Posted 2), unless `posted` says otherwise.
    data::GLTRANS::Record& addLine(std::int32_t recordId, int journalNo, int lineNo, const char* creditDebit,
                                   const char* amount, std::uint8_t posted = 2)
    {
        // The reference returned is to the session's one record buffer for this table, not to a
        // stored row. A test may change further fields through it, but nothing is kept until
        // insertLine is called, and the next addLine clears it.
        data::Table<data::GLTRANS>& journal = posting.session().access<data::GLTRANS>();
        EXPECT_EQ(journal.tryOpen(), 0);
        journal.clear();
        data::GLTRANS::Record& line = journal.rec();
        line.RecordID = recordId;
        line.JournalID = "G/J";
        line.JournalNo = Decimal(journalNo);
        line.LineNo = Decimal(lineNo);
        // Comparing with a std::string compares the text; two plain char pointers would be
        // compared by address. Debits go to 1000, everything else to 4000.
        line.AccountNumber = creditDebit == std::string("D") ? "1000" : "4000";
        line.FiscalPeriod = Decimal(3);
        line.FiscalPeriodLabel = "P03";
        line.TransDate = makeDate(11, 4, 2024);
        line.CreditDebit = creditDebit;
        line.Amount = dec(amount);
        // "N" stands for no subsidiary and prints as "None". Tests that need a job or equipment
        // overwrite it before the insert.
        line.SubsidiaryID = "N";
        line.Description = "Line " + std::to_string(recordId);
        line.Posted = posted;
        return line;
    }

    // Stores what the buffer holds at that moment, so it has to follow its addLine before another
    // one begins.
    void insertLine()
    {
        data::Table<data::GLTRANS>& journal = posting.session().access<data::GLTRANS>();
        ASSERT_EQ(journal.tryInsert(), 0);
    }

    void add(std::int32_t recordId, int journalNo, int lineNo, const char* creditDebit, const char* amount,
             std::uint8_t posted = 2)
    {
        addLine(recordId, journalNo, lineNo, creditDebit, amount, posted);
        insertLine();
    }

    // For the first report of a test only, since it expects exactly one delivery in total. A test
    // that prints again calls PrintGLPosting itself.
    const report::PageModel& print()
    {
        const PostingStepResult printed = PrintGLPosting(posting.session(), &output);
        EXPECT_FALSE(printed.failed()) << printed.text;
        EXPECT_EQ(output.delivered.size(), 1u);
        // The function returns a reference, so the fallback must outlive the call. With no
        // delivery the test gets an empty model and fails on its own checks instead of reading
        // past the end.
        static const report::PageModel none;
        return output.delivered.empty() ? none : output.delivered.back().pages;
    }

    // One text per printed detail line in the order of printing, made of journal id, journal
    // number and line number, such as "G/J 11-2".
    std::vector<std::string> journalColumn(const report::PageModel& pages)
    {
        std::vector<std::string> column;
        for (const report::PlacedBand* band : bandsNamed(pages, "DETAIL"))
            column.push_back(cellText(*band, "JOURNALSTRING"));
        return column;
    }

    std::filesystem::path reportFile() const { return posting.reportPdf(RunFiles, 1); }

    GeneralJournalCompany posting;
    RecordingReportOutput output;
};

TEST_F(GLPostingReportTest, ListsTheRunsLinesJournalByJournalAndMarksThemReported)
{
    // The record ids run against the journal order on purpose: sorting by id would give 12-2,
    // 11-2, 12-1, 11-1, so the expected list can only come from sorting by journal and line.
    add(1, 12, 2, "C", "40.00");
    add(2, 11, 2, "C", "100.00");
    add(3, 12, 1, "D", "40.00");
    add(4, 11, 1, "D", "100.00");
    add(5, 10, 1, "D", "7.00", 1); // an earlier posting's line

    const report::PageModel& pages = print();

    EXPECT_EQ(journalColumn(pages), (std::vector<std::string>{"G/J 11-1", "G/J 11-2", "G/J 12-1", "G/J 12-2"}));
    const std::vector<const report::PlacedBand*> totals = bandsNamed(pages, "TOTALS");
    ASSERT_EQ(totals.size(), 1u);
    // 100.00 and 40.00. The 7.00 of the line already marked 1 would have made it 147.00.
    EXPECT_EQ(cellText(*totals.front(), "MOD:DEBITTOTAL"), "140.00");
    EXPECT_EQ(cellText(*totals.front(), "MOD:CREDITTOTAL"), "140.00");
    EXPECT_TRUE(bandsNamed(pages, "OUTOFBALANCE").empty());
    const std::vector<std::string> header = pages.pages.front().bandsNamed("HEADER").front()->texts();
    EXPECT_NE(std::find(header.begin(), header.end(), "General Ledger Summary of General Journal Posting"), header.end());
    // The four listed lines went from 2 to 1; the fifth had the 1 from the start and must keep it.
    for (const data::GLTRANS::Record& line : posting.journalLines())
        EXPECT_EQ(line.Posted, 1);
    EXPECT_TRUE(std::filesystem::exists(reportFile()));
    EXPECT_EQ(posting.globals().PDFFILENAME.str(), reportFile().string());
    EXPECT_EQ(output.delivered.front().delivery.jobName, "PrintGLPosting");
    EXPECT_FALSE(output.delivered.front().delivery.preview);
}

TEST_F(GLPostingReportTest, TheStartUpWizardsPostingIsListedInRecordIdOrder)
{
    add(1, 12, 2, "C", "40.00");
    add(2, 11, 2, "C", "100.00");
    add(3, 12, 1, "D", "40.00");
    add(4, 11, 1, "D", "100.00");
    // This text is what selects record-id order. The lines are the same as in the test above, so
    // only the order can differ.
    posting.globals().REPORTFILTER = "wizard job stuff";

    const report::PageModel& pages = print();

    EXPECT_EQ(journalColumn(pages), (std::vector<std::string>{"G/J 12-2", "G/J 11-2", "G/J 12-1", "G/J 11-1"}));
    // The report empties the filter once it has used it, so a later report in the same session is
    // back in journal order.
    EXPECT_TRUE(posting.globals().REPORTFILTER.empty());
}

TEST_F(GLPostingReportTest, EachColumnOfALine)
{
    data::GLTRANS::Record& credit = addLine(1, 11, 1, "C", "75.50");
    credit.SubsidiaryQuantity = dec("5");
    credit.SubsidiaryID = "J";
    credit.JobID = "100";
    credit.CostCode = "200";
    credit.CostType = "L";
    credit.ChangeOrder = "CO1";
    credit.CheckNo = "1042";
    insertLine();
    // Reuses the buffer that `credit` refers to, so from here on `credit` must not be used for the
    // first line.
    data::GLTRANS::Record& equipment = addLine(2, 11, 2, "D", "60.00");
    equipment.SubsidiaryID = "E";
    equipment.EquipmentID = "D9";
    equipment.CostCategory = ".R";
    equipment.SubsidiaryQuantity = dec("3.5");
    insertLine();
    add(5508, 11, 3, "D", "15.50");

    const report::PageModel& pages = print();

    const std::vector<const report::PlacedBand*> lines = bandsNamed(pages, "DETAIL");
    ASSERT_EQ(lines.size(), 3u);
    // A record number prints in thirteen places without thousands separators.
    EXPECT_EQ(cellText(*lines[2], "GLT:RecordID"), "5508");
    const report::PlacedBand& first = *lines[0];
    EXPECT_EQ(cellText(first, "GLT:AccountNumber"), "4000");
    EXPECT_EQ(cellText(first, "GLT:FISCALPERIODLABEL"), "P03");
    EXPECT_EQ(cellText(first, "GLT:TransDate"), "11/04/24");
    EXPECT_EQ(cellText(first, "DESCRIPTIONSTRING"), " Line 1");
    EXPECT_EQ(cellText(first, "GLT:CheckNo"), "1042");
    // The cost type follows the cost code without a space, while the other parts are separated by
    // one.
    EXPECT_EQ(cellText(first, "SUBSIDIARY"), "J 100 200L CO1");
    // A credit's quantity prints with its sign turned, 5 as -5.00. The debit below keeps its sign,
    // 3.5 as 3.50.
    EXPECT_EQ(cellText(first, "SUBSIDIARYQUANTITY"), "-5.00");
    // The column for the other side stays blank instead of showing 0.00.
    EXPECT_EQ(cellText(first, "MOD:DEBITAMOUNT"), "");
    EXPECT_EQ(cellText(first, "MOD:CREDITAMOUNT"), "75.50");
    EXPECT_EQ(cellText(first, "GLT:RecordID"), "1");
    EXPECT_EQ(cellText(*lines[1], "SUBSIDIARY"), "E D9 .R");
    EXPECT_EQ(cellText(*lines[1], "SUBSIDIARYQUANTITY"), "3.50");
    EXPECT_EQ(cellText(*lines[1], "MOD:DEBITAMOUNT"), "60.00");
    EXPECT_EQ(cellText(*lines[2], "SUBSIDIARY"), "None");
    // The line was added without a quantity, and that prints as blank, not as 0.00.
    EXPECT_EQ(cellText(*lines[2], "SUBSIDIARYQUANTITY"), "");

    // A line without a check number takes the check number's column for its description.
    const auto descriptionWidth = [](const report::PlacedBand& band) {
        // The cell has to exist and to hold text: a missing item would be dereferenced as null,
        // and std::get throws if the content is of another kind.
        return std::get<report::TextRun>(band.item("DESCRIPTIONSTRING")->content).rect.width;
    };
    EXPECT_EQ(descriptionWidth(first), 1640);
    // 510 units wider than the line with check number 1042, the space that column would have
    // taken.
    EXPECT_EQ(descriptionWidth(*lines[1]), 2150);
}

// The widest line: every column prints whole, the subsidiary text to its twentieth character.
TEST_F(GLPostingReportTest, AJobLineWithAChangeOrderPrintsEveryColumnWhole)
{
    // The record id is the largest a 32-bit integer can hold, and it must print whole as well.
    data::GLTRANS::Record& line = addLine(2147483647, 1234567, 12345, "C", "999999999.99");
    line.AccountNumber = "888888888888";
    line.FiscalPeriodLabel = "JAN27";
    line.SubsidiaryID = "J";
    line.JobID = "2701";
    line.CostCode = "03-300";
    line.CostType = "M";
    line.ChangeOrder = "CO-001";
    line.SubsidiaryQuantity = dec("999999999.99");
    line.CheckNo = "123456789";
    insertLine();

    const report::PageModel& pages = print();

    const std::vector<const report::PlacedBand*> lines = bandsNamed(pages, "DETAIL");
    ASSERT_EQ(lines.size(), 1u);
    // The full subsidiary text, "J 2701 03-300M CO-001", has 21 characters, so the last 1 is
    // dropped. The empty entry is the debit column, which is placed on the page even when it has
    // nothing to show.
    const std::vector<std::string> expected{
        "888888888888", "JAN27", "11/04/24", "G/J 1234567-12345", " Line 2147483647", "123456789",
        "J 2701 03-300M CO-00", "-999,999,999.99", "", "999,999,999.99", "2147483647"};
    EXPECT_EQ(lines.front()->texts(), expected);
    const std::vector<std::string> header = pages.pages.front().bandsNamed("HEADER").front()->texts();
    // Captions are compared exactly, including the space at the end of "Debit ".
    for (const char* caption : {"Account", "Period", "Date", "Journal", "Description", "Check #", "Cost Disbursement",
                                "Quantity", "Debit ", "Credit", "Record#"})
        EXPECT_NE(std::find(header.begin(), header.end(), caption), header.end()) << caption;
}

TEST_F(GLPostingReportTest, TotalsThatDifferPrintTheOutOfBalanceNote)
{
    // The totals are a single cent apart, so a comparison that rounded or allowed a tolerance
    // would miss the note.
    add(1, 11, 1, "D", "100.00");
    add(2, 11, 2, "C", "99.99");

    const report::PageModel& pages = print();

    const std::vector<const report::PlacedBand*> note = bandsNamed(pages, "OUTOFBALANCE");
    ASSERT_EQ(note.size(), 1u);
    const std::vector<std::string> texts = note.front()->texts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), "This posting is out of balance.  If you believe you have"),
              texts.end());
    EXPECT_EQ(cellText(*bandsNamed(pages, "TOTALS").front(), "MOD:CREDITTOTAL"), "99.99");
}

TEST_F(GLPostingReportTest, ASecondRunInTheSameRunPrintsOnlyZeroTotals)
{
    add(1, 11, 1, "D", "100.00");
    add(2, 11, 2, "C", "100.00");
    // Prints both lines and marks them 1, which leaves none marked 2 for the second report.
    print();

    const PostingStepResult printed = PrintGLPosting(posting.session(), &output);

    ASSERT_FALSE(printed.failed());
    ASSERT_EQ(output.delivered.size(), 2u);
    const report::PageModel& again = output.delivered.back().pages;
    EXPECT_TRUE(bandsNamed(again, "DETAIL").empty());
    // With no lines to list, the report is still delivered and still has its totals band.
    EXPECT_EQ(cellText(*bandsNamed(again, "TOTALS").front(), "MOD:DEBITTOTAL"), "0.00");
    EXPECT_TRUE(std::filesystem::exists(reportFile()));
}

} // namespace
} // namespace corlane::cormisc::testing
