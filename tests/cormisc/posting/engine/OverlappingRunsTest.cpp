// Two postings by one user at once, on two stations of one company: the second starts while the
// first is still ending (its closing line not yet logged, its report PDFs being merged). Each
// keeps its own run log in the posting log and its own reports in the archive.

#include "OtherStation.h"
#include "RunEndCompany.h"

#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/POSTLOG.h"
#include "cormisc/posting/engine/MergePostingPdfs.h"
#include "cormisc/posting/engine/PostingLog.h"
#include "cormisc/posting/engine/PostingPdfMerge.h"
#include "cormisc/posting/engine/PostingPdfNames.h"
#include "cormisc/posting/engine/RunLog.h"
#include "cormisc/postingreports/RunLogReading.h"
#include "framework/kits/ZipArchive.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace corlane::cormisc::testing {
namespace {

namespace fs = std::filesystem;

constexpr const char* SecondNumber = "E2BBBBBBBB";
constexpr const char* SecondFiles = "2BBBBBBBB";

class OverlappingRunsTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        EXPECT_EQ(first.company.port.remaining(), 0u);
        EXPECT_EQ(second.port.remaining(), 0u);
    }

    // The posting log's texts of a confirmation number's rows, in record order.
    std::vector<std::string> postLogTexts(const std::string& files)
    {
        std::vector<std::string> texts;
        for (const data::POSTLOG::Record& row : first.postLog())
            if (row.ConfirmationNo.str() == files)
                texts.push_back(row.Error.str());
        return texts;
    }

    void writeReports(const std::string& files, std::initializer_list<int> digits)
    {
        for (int digit : digits)
            RunEndCompany::writeLabelledPdf(first.reportPdf(files, digit),
                                            "Report " + files + " digit " + std::to_string(digit));
    }

    // The labels of the report pages the row's archive keeps for `files`.
    std::vector<std::string> archivedLabels(std::int64_t row, const std::string& files)
    {
        kits::ZipArchive archive;
        std::string bytes;
        EXPECT_EQ(archive.open(first.dataFolder() / plgArchiveName(row), kits::ZipOpenMode::Read), 0);
        EXPECT_EQ(archive.extractToBytes(files + ".pdf", bytes), 0) << archive.lastError();
        const fs::path copy = first.dataFolder() / "extracted.pdf";
        testsupport::writeBytes(copy, bytes);
        const std::string text = RunEndCompany::pdfText(copy);
        fs::remove(copy);
        std::vector<std::string> labels;
        for (std::size_t at = text.find("Report "); at != std::string::npos; at = text.find("Report ", at + 1))
            labels.push_back(text.substr(at, text.find('\n', at) - at));
        return labels;
    }

    static bool startsWith(const std::string& text, const std::string& start) { return text.rfind(start, 0) == 0; }

    RunEndCompany first;
    OtherStation second{first};
};

TEST_F(OverlappingRunsTest, EachRunsPostingLogHoldsItsOwnRunLogOnly)
{
    // The journal posting on the first station commits its run log ...
    PostingRun& journal = *first.run;
    ASSERT_EQ(first.session().logout(5, {&data::GLTRANS::def(), &data::POSTLOG::def()}), 0);
    ASSERT_EQ(StartRunLog(journal, "Start General Ledger Posting"), 0);
    first.globals().CONFIRMATIONNO = RunNumber;
    journal.HaltText = "General Ledger posting Completed";
    ASSERT_TRUE(AddPostError(journal));
    ASSERT_EQ(first.session().commit(), 0);

    // ... the equipment posting on the second station starts ...
    std::unique_ptr<PostingRun> equipment = second.newRun();
    ASSERT_EQ(second.session().logout(5, {&data::GLTRANS::def(), &data::POSTLOG::def()}), 0);
    ASSERT_EQ(StartRunLog(*equipment, "Start Equipment Posting"), 0);
    second.globals.CONFIRMATIONNO = SecondNumber;

    // ... the journal posting logs its closing line, and the equipment posting commits.
    ASSERT_TRUE(AppendClosingLine(journal, "General Ledger posting Completed"));
    equipment->HaltText = "Equipment posting Completed";
    ASSERT_TRUE(AddPostError(*equipment));
    ASSERT_EQ(second.session().commit(), 0);

    const std::vector<std::string> equipmentRows = postLogTexts(SecondFiles);
    ASSERT_EQ(equipmentRows.size(), 2u) << ::testing::PrintToString(equipmentRows);
    EXPECT_TRUE(startsWith(equipmentRows[0], "0001  Start Equipment Posting")) << equipmentRows[0];
    EXPECT_TRUE(startsWith(equipmentRows[1], "0002  Equipment posting Completed")) << equipmentRows[1];
    const std::vector<std::string> journalRows = postLogTexts(RunFiles);
    ASSERT_EQ(journalRows.size(), 2u) << ::testing::PrintToString(journalRows);
    EXPECT_TRUE(startsWith(journalRows[0], "0001  Start General Ledger Posting")) << journalRows[0];

    // The journal posting's final page prints its own run log, with its closing line.
    std::vector<RunLogLine> journalLog;
    ASSERT_EQ(readRunLog(first.session(), journalLog), 0);
    ASSERT_EQ(journalLog.size(), 2u);
    EXPECT_TRUE(startsWith(journalLog[0].text, "0001  Start General Ledger Posting")) << journalLog[0].text;
    EXPECT_TRUE(startsWith(journalLog[1].text, "0002  General Ledger posting Completed")) << journalLog[1].text;
}

TEST_F(OverlappingRunsTest, AMergeInProgressOnAnotherStationIsLeftToIt)
{
    // The journal posting on the first station is merging its reports into row 7 ...
    ASSERT_EQ(StartRunLog(*first.run, "Start General Ledger Posting"), 0);
    writeReports(RunFiles, {1, 9});
    first.addPostLogRow(7, "P", "0002  General Ledger posting Completed", RunFiles);
    PostingPdfMerge journalMerge(first.session(), RunNumber, 7);
    ASSERT_TRUE(journalMerge.begin());
    ASSERT_TRUE(journalMerge.mergeFiles());

    // ... when the same user's equipment posting on the second station merges its own.
    std::unique_ptr<PostingRun> equipment = second.newRun();
    ASSERT_EQ(StartRunLog(*equipment, "Start Equipment Posting"), 0);
    second.globals.CONFIRMATIONNO = SecondNumber;
    writeReports(SecondFiles, {1, 9});
    second.addPostLogRow(8, "P", "0002  Equipment posting Completed", SecondFiles);
    second.module.EndStateByte = EndState::Finished;
    ASSERT_TRUE(MERGEPOSTINGPDFS(second.session(), second.module));

    const PostingStepResult archived = journalMerge.archive();
    EXPECT_TRUE(archived) << archived.text;
    EXPECT_TRUE(journalMerge.finish());

    EXPECT_EQ(archivedLabels(7, RunFiles),
              (std::vector<std::string>{"Report 124B5E07X digit 1", "Report 124B5E07X digit 9"}));
    EXPECT_EQ(archivedLabels(8, SecondFiles),
              (std::vector<std::string>{"Report 2BBBBBBBB digit 1", "Report 2BBBBBBBB digit 9"}));
    EXPECT_TRUE(testsupport::entriesOf(first.pdfFolder()).empty());
    EXPECT_EQ(PostingsInProgress(first.dataFolder(), "ABC").pending(), "None");
}

TEST_F(OverlappingRunsTest, AMergeWhoseRunEndedUnfinishedIsCompletedByTheNextMerge)
{
    // The journal posting stopped inside its merge: its run ended with the mark still set.
    writeReports(RunFiles, {1, 9});
    first.addPostLogRow(7, "P", "0002  General Ledger posting Completed", RunFiles);
    {
        ASSERT_EQ(StartRunLog(*first.run, "Start General Ledger Posting"), 0);
        PostingPdfMerge stopped(first.session(), RunNumber, 7);
        ASSERT_TRUE(stopped.begin());
        first.run.reset();
    }

    std::unique_ptr<PostingRun> equipment = second.newRun();
    ASSERT_EQ(StartRunLog(*equipment, "Start Equipment Posting"), 0);
    second.globals.CONFIRMATIONNO = SecondNumber;
    writeReports(SecondFiles, {9});
    second.addPostLogRow(8, "P", "0002  Equipment posting Completed", SecondFiles);
    second.module.EndStateByte = EndState::Finished;
    ASSERT_TRUE(MERGEPOSTINGPDFS(second.session(), second.module));

    EXPECT_EQ(archivedLabels(7, RunFiles),
              (std::vector<std::string>{"Report 124B5E07X digit 1", "Report 124B5E07X digit 9"}));
    EXPECT_EQ(archivedLabels(8, SecondFiles), (std::vector<std::string>{"Report 2BBBBBBBB digit 9"}));
    EXPECT_TRUE(testsupport::entriesOf(first.pdfFolder()).empty());
    EXPECT_EQ(PostingsInProgress(first.dataFolder(), "ABC").pending(), "None");
}

} // namespace
} // namespace corlane::cormisc::testing
