// MERGEPOSTINGPDFS: a run's report files merged in digit order into the "PLG" archive of its
// posting-log row, the abandoned row of an undone run, the pending value of "PostPDF.ini", the
// completion of an interrupted merge, and a failed merge that keeps the report files.

#include "RunEndCompany.h"

#include "cormisc/posting/engine/MergePostingPdfs.h"
#include "cormisc/posting/engine/PostingPdfNames.h"
#include "cormisc/posting/engine/PostingsInProgress.h"

#include "framework/kits/ZipArchive.h"
#include "framework/kits/ZipArchiveLock.h"
#include "support/ChildProcess.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace corlane::cormisc::testing {
namespace {

namespace fs = std::filesystem;

// Runs MERGEPOSTINGPDFS against a test company and checks what it leaves behind in the PDF folder,
// the PLG archives, the posting log and the user's line of "PostPDF.ini". A test writes labelled
// report PDFs and posting-log rows, sets the end state and calls the merge. It then reads the
// merged PDF back out of the archive and looks at the labels on its pages. The row number decides
// the archive, so the first test pins down that naming by itself. The end state decides whether
// the run's own row is used or an abandoned one is added.
TEST(PlgArchiveName, KeepsAHundredRowsInEachArchive)
{
    // The number in the name is the row divided by 100, remainder dropped, in six digits: 1234
    // gives 12, 100 gives 1 and 99 gives 0. Row 99999999 gives 999999, which fills the six digits.
    const std::vector<std::pair<std::int64_t, const char*>> cases{
        {1234, "PLG000012.tps"}, {100, "PLG000001.tps"}, {99, "PLG000000.tps"}, {99999999, "PLG999999.tps"}};
    for (const auto& [row, archive] : cases)
        EXPECT_EQ(plgArchiveName(row), archive) << row;
}

// Helpers to lay out report files and to read back what a merge produced. GoogleTest builds a new
// fixture for each test, so the row counts below start from that test's own rows.
class MergePostingPdfsTest : public ::testing::Test {
protected:
    // Whether another process comes to wait for the lock on `file` (the kernel lists a waiter
    // with "->" in /proc/locks), looking until a generous deadline.
    static bool someoneWaitsFor(const fs::path& file)
    {
        struct stat held {};
        if (::stat(file.c_str(), &held) != 0)
            return false;
        const std::string inode = ":" + std::to_string(held.st_ino) + " ";
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (std::chrono::steady_clock::now() < deadline) {
            std::ifstream locks("/proc/locks");
            for (std::string line; std::getline(locks, line);)
                if (line.find(" -> ") != std::string::npos && line.find(inode) != std::string::npos)
                    return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1)); // between looks, not to wait for an order
        }
        return false;
    }

    void writeReports(const std::string& files, std::initializer_list<int> digits)
    {
        // The digit goes into the file name as well as the label, so digit 4 of 124B5E07X is the
        // file 124B5E07X4.pdf with the text "Report 124B5E07X digit 4". The label is what shows
        // the page order after the merge.
        for (int digit : digits)
            RunEndCompany::writeLabelledPdf(posting.reportPdf(files, digit),
                                            "Report " + files + " digit " + std::to_string(digit));
    }

    // Asks a newly made PostingsInProgress each time, so the answer does not depend on an object
    // that a test used to set the mark.
    std::string pending() { return PostingsInProgress(posting.dataFolder(), "ABC").pending(); }

    // The user's line of "PostPDF.ini" as it stands in the file.
    std::string pendingLine()
    {
        // Reads the raw line, which shows a stray blank that a parsed value might hide. The result
        // is empty when the file has no line for the user.
        std::ifstream file(posting.dataFolder() / "PostPDF.ini");
        for (std::string line; std::getline(file, line);)
            if (line.rfind("ABC=", 0) == 0)
                return line;
        return {};
    }

    // The text of the archived PDF of `files`, read from the row's archive.
    std::string archivedText(std::int64_t row, const std::string& files)
    {
        kits::ZipArchive archive;
        std::string bytes;
        EXPECT_EQ(archive.open(posting.dataFolder() / plgArchiveName(row), kits::ZipOpenMode::Read), 0);
        EXPECT_EQ(archive.extractToBytes(files + ".pdf", bytes), 0) << archive.lastError();
        // The text is extracted from a file, so the bytes go into a temporary copy. It lies in the
        // PDF folder and has to be removed again, because tests check that folder's contents after
        // calling this.
        const fs::path copy = posting.pdfFolder() / "extracted.pdf";
        testsupport::writeBytes(copy, bytes);
        std::string text = RunEndCompany::pdfText(copy);
        fs::remove(copy);
        return text;
    }

    // The labels of the report pages in `text`, in the order they stand.
    static std::vector<std::string> labelsIn(const std::string& text)
    {
        // A label runs from "Report " to the end of its line, or to the end of the text if no line
        // break follows. Repeats are kept, so a page merged twice would show up.
        std::vector<std::string> labels;
        for (std::size_t at = text.find("Report "); at != std::string::npos; at = text.find("Report ", at + 1))
            labels.push_back(text.substr(at, text.find('\n', at) - at));
        return labels;
    }

    RunEndCompany posting;
};

TEST_F(MergePostingPdfsTest, MergesACommittedRunsReportsInDigitOrderIntoItsRowsArchive)
{
    // Written in the order 9, 4, 1, so the pages come out as 1, 4, 9 only if the merge sorts by
    // digit. The gaps show that the digits need not follow one another.
    writeReports(RunFiles, {9, 4, 1});
    posting.addPostLogRow(1234, "P", "0003  General Ledger posting Completed", RunFiles);
    posting.module.EndStateByte = EndState::Finished;

    ASSERT_TRUE(MERGEPOSTINGPDFS(posting.session(), posting.module));

    EXPECT_EQ(labelsIn(archivedText(1234, RunFiles)),
              (std::vector<std::string>{"Report 124B5E07X digit 1", "Report 124B5E07X digit 4",
                                        "Report 124B5E07X digit 9"}));
    EXPECT_TRUE(testsupport::entriesOf(posting.pdfFolder()).empty()) << "report and merged files are removed";
    EXPECT_EQ(pending(), "None");
    // The global still names the merged file in the PDF folder, though that file is gone once it
    // has been archived.
    EXPECT_EQ(posting.globals().PDFFILENAME.str(), (posting.pdfFolder() / "124B5E07X.pdf").string());
    // A finished run uses the row it already has; a second row here would mean that an abandoned
    // one was added.
    EXPECT_EQ(posting.postLog().size(), 1u);
}

TEST_F(MergePostingPdfsTest, KeepsAnUndoneRunsFinalPageWithOneAbandonedPostingRow)
{
    // No posting-log row is added by the test, so the one found afterwards was written by the
    // merge.
    writeReports(RunFiles, {9});
    posting.module.EndStateByte = EndState::Undone;
    // An AP check posting started by a program: the row keeps the posting's own type.
    posting.module.RunPostType = PostType::ProgramStarted + 6;

    ASSERT_TRUE(MERGEPOSTINGPDFS(posting.session(), posting.module));

    const std::vector<data::POSTLOG::Record> rows = posting.postLog();
    ASSERT_EQ(rows.size(), 1u);
    const data::POSTLOG::Record& row = rows.front();
    EXPECT_EQ(row.Type.str(), "A");
    EXPECT_EQ(row.Error.str(), "Abandoned Posting");
    EXPECT_EQ(row.PostType, 6);
    EXPECT_EQ(row.UserID.str(), "ABC");
    EXPECT_EQ(row.VersionNumber, dec("2.50"));
    EXPECT_EQ(row.Date, makeDate(11, 5, 2024));
    EXPECT_EQ(row.Time, makeTime(14, 7, 33));
    EXPECT_EQ(row.ConfirmationNo.str(), RunFiles);
    // The new row's number is not known beforehand, so the archive is looked up by the RecordID
    // that the row was given.
    EXPECT_EQ(labelsIn(archivedText(row.RecordID, RunFiles)),
              (std::vector<std::string>{"Report 124B5E07X digit 9"}));
    EXPECT_EQ(pending(), "None");
}

TEST_F(MergePostingPdfsTest, AddsNoRowAndMergesNothingWithoutAConfirmationNumber)
{
    posting.globals().CONFIRMATIONNO = "";
    // Undone is the state that adds an abandoned row in the test before this one, so the empty log
    // shows that the missing number is what stops it.
    posting.module.EndStateByte = EndState::Undone;

    ASSERT_TRUE(MERGEPOSTINGPDFS(posting.session(), posting.module));

    EXPECT_TRUE(posting.postLog().empty());
    EXPECT_EQ(pending(), "None");
    for (const std::string& entry : testsupport::entriesOf(posting.dataFolder()))
        EXPECT_NE(entry.substr(0, 3), "PLG") << entry;
}

TEST_F(MergePostingPdfsTest, AFailedMergeKeepsTheReportFilesAndSaysWhere)
{
    writeReports(RunFiles, {1, 9});
    // The unreadable file has digit 2, between two good ones, so the merge fails after its first
    // report instead of at the start.
    testsupport::writeBytes(posting.reportPdf(RunFiles, 2), "not a PDF");
    posting.addPostLogRow(7, "P", "0002  General Ledger posting Completed", RunFiles);
    posting.module.EndStateByte = EndState::Finished;
    // The message names the damaged file by its full path. The port is told of the message before
    // the merge runs, and remaining() at 0 shows that it did appear.
    const std::string damaged = posting.reportPdf(RunFiles, 2).string();
    posting.company.port.expect("PDF2.ReadDocument(" + damaged + ") error = ", 1);

    const PostingStepResult merged = MERGEPOSTINGPDFS(posting.session(), posting.module);

    EXPECT_TRUE(merged.failed());
    const Message& shown = posting.company.port.shown().back();
    EXPECT_EQ(shown.caption, "Combine Files Error");
    EXPECT_EQ(shown.icon, MessageIcon::Exclamation);
    EXPECT_NE(shown.text.find("||The posting's report files are kept in the PDF folder:|" +
                              posting.pdfFolder().string()),
              std::string::npos)
        << shown.text;
    // The three reports are all still there and no 124B5E07X.pdf is among them, so the merge
    // leaves no partial result.
    EXPECT_EQ(testsupport::entriesOf(posting.pdfFolder()),
              (std::vector<std::string>{"124B5E07X1.pdf", "124B5E07X2.pdf", "124B5E07X9.pdf"}));
    EXPECT_FALSE(fs::exists(posting.dataFolder() / plgArchiveName(7)));
    // The mark is taken off after a failure as well, so the next call does not find this run as an
    // interrupted merge.
    EXPECT_EQ(pending(), "None");
    EXPECT_EQ(posting.company.port.remaining(), 0u);
}

TEST_F(MergePostingPdfsTest, AnArchiveThatCannotBeWrittenKeepsTheReportFilesToo)
{
    writeReports(RunFiles, {1, 9});
    posting.addPostLogRow(7, "P", "0002  General Ledger posting Completed", RunFiles);
    posting.module.EndStateByte = EndState::Finished;
    // Row 7 belongs to archive 0 (7 / 100), so the merge meets this file when it comes to store
    // its result.
    testsupport::writeBytes(posting.dataFolder() / "PLG000000.tps", "not a zip archive");
    posting.company.port.expect("The posting's report files are kept in the PDF folder", 1);

    EXPECT_TRUE(MERGEPOSTINGPDFS(posting.session(), posting.module).failed());

    // Here the reports merged and the archiving failed, so the merged 124B5E07X.pdf stays beside
    // the reports it was made from. The file that could not be opened as an archive is left as it
    // was.
    EXPECT_EQ(testsupport::entriesOf(posting.pdfFolder()),
              (std::vector<std::string>{"124B5E07X.pdf", "124B5E07X1.pdf", "124B5E07X9.pdf"}));
    EXPECT_EQ(testsupport::readBytes(posting.dataFolder() / "PLG000000.tps"), "not a zip archive");
    EXPECT_EQ(posting.company.port.remaining(), 0u);
}

TEST_F(MergePostingPdfsTest, CompletesAnInterruptedMergeAndThenMergesTheCurrentRun)
{
    // The program stopped inside the merge of an earlier run, E1AAAAAAAA, whose rows are 57
    // and 58; the current run's memory line is row 60.
    const std::string earlier = "1AAAAAAAA";
    std::string errorText;
    // The mark holds the full number with its leading E, while the report files and the log rows
    // go by the number without it.
    ASSERT_EQ(PostingsInProgress(posting.dataFolder(), "ABC").setPending("E" + earlier, errorText), 0);
    writeReports(earlier, {1, 9});
    posting.addPostLogRow(57, "P", "0001  Start General Ledger Posting", earlier.c_str());
    posting.addPostLogRow(58, "P", "0002  General Ledger posting Completed", earlier.c_str());
    // The current run has its own reports and row, so a single call has two merges to do: the
    // interrupted one and this one.
    writeReports(RunFiles, {1, 9});
    posting.addPostLogRow(60, "P", "0002  General Ledger posting Completed", RunFiles);
    posting.module.EndStateByte = EndState::Finished;

    ASSERT_TRUE(MERGEPOSTINGPDFS(posting.session(), posting.module));

    EXPECT_EQ(labelsIn(archivedText(58, earlier)),
              (std::vector<std::string>{"Report 1AAAAAAAA digit 1", "Report 1AAAAAAAA digit 9"}));
    EXPECT_EQ(labelsIn(archivedText(60, RunFiles)),
              (std::vector<std::string>{"Report 124B5E07X digit 1", "Report 124B5E07X digit 9"}));
    std::vector<kits::ZipMember> members;
    kits::ZipArchive archive;
    ASSERT_EQ(archive.open(posting.dataFolder() / "PLG000000.tps", kits::ZipOpenMode::Read), 0);
    ASSERT_EQ(archive.members(members), 0);
    // Rows 58 and 60 both fall in archive 0, so the two merged PDFs share one file and are told
    // apart by their member names. The second merge must add to the archive and not replace it.
    EXPECT_EQ(members.size(), 2u);
    EXPECT_TRUE(testsupport::entriesOf(posting.pdfFolder()).empty());
    EXPECT_EQ(pending(), "None");
    EXPECT_EQ(pendingLine(), "ABC=None");
    // Finishing the earlier merge must not leave its number in the global, which has to name the
    // current run again.
    EXPECT_EQ(posting.globals().CONFIRMATIONNO.str(), RunNumber);
}

// A run's full number starts with a blank; the user's line holds it without, and "None" after.
TEST_F(MergePostingPdfsTest, TheUsersLineHoldsTheNumberAndThenNoneWithoutABlank)
{
    std::string errorText;
    PostingsInProgress marks(posting.dataFolder(), "ABC");
    ASSERT_EQ(marks.markMerge(" C26CUF37J", "03Cl7W", errorText), 0) << errorText;
    EXPECT_EQ(pendingLine(), "ABC=C26CUF37J");
    // The line holds the nine characters C26CUF37J, and fullConfirmationNo puts the blank back in
    // front to make ten. Without it the number read back would not equal the one the run was
    // marked with.
    EXPECT_EQ(fullConfirmationNo(marks.pending()), " C26CUF37J");
    ASSERT_EQ(marks.unmarkMerge(" C26CUF37J", errorText), 0) << errorText;
    EXPECT_EQ(pendingLine(), "ABC=None");
}

TEST_F(MergePostingPdfsTest, AnInterruptedMergeWithoutAFinishedRowOnlyRemovesItsFiles)
{
    std::string errorText;
    ASSERT_EQ(PostingsInProgress(posting.dataFolder(), "ABC").setPending("E1BBBBBBBB", errorText), 0);
    writeReports("1BBBBBBBB", {1, 9});
    // The row says that the posting started and none says that it completed, so there is no row to
    // archive under and the report files are just removed.
    posting.addPostLogRow(5, "P", "0001  Start General Ledger Posting", "1BBBBBBBB");
    // With no number for the current run, what the test sees afterwards comes from clearing up the
    // interrupted merge alone.
    posting.globals().CONFIRMATIONNO = "";

    ASSERT_TRUE(MERGEPOSTINGPDFS(posting.session(), posting.module));

    EXPECT_TRUE(testsupport::entriesOf(posting.pdfFolder()).empty());
    EXPECT_FALSE(fs::exists(posting.dataFolder() / "PLG000000.tps"));
    EXPECT_EQ(pending(), "None");
    EXPECT_EQ(pendingLine(), "ABC=None");
}

TEST_F(MergePostingPdfsTest, AHistoryMoveMergesIntoItsOwnRowEvenAfterAnUndoneRun)
{
    writeReports(RunFiles, {1});
    posting.addPostLogRow(42, "M", "Finished Moving Transactions", RunFiles);
    // Left as an undone run would leave it. The REPORTFILTER text, the same as the text of the "M"
    // row, is what marks this call as a history move.
    posting.module.EndStateByte = EndState::Undone;
    posting.globals().REPORTFILTER = "Finished Moving Transactions";

    ASSERT_TRUE(MERGEPOSTINGPDFS(posting.session(), posting.module));

    // The merge turns the end state from undone to finished, which keeps it from adding an
    // abandoned row and sends the PDF to row 42.
    EXPECT_EQ(posting.module.EndStateByte.str(), "F");
    EXPECT_EQ(posting.postLog().size(), 1u) << "no abandoned row";
    EXPECT_EQ(labelsIn(archivedText(42, RunFiles)), (std::vector<std::string>{"Report 124B5E07X digit 1"}));
}

} // namespace
} // namespace corlane::cormisc::testing
