// The course of the job close and re-open posting: a job already closed (or still open) is
// refused, an id without a job is skipped, nothing tagged has nothing to post, the user's cancel
// and Abort leave the tables as they were and LATESTJOURNALNO alone, and the engine runs the
// routine for both posting types. What every routine does alike is in
// SourceCourseConformanceTest.cpp.

#include "JobCloseCompany.h"

#include "cormisc/posting/engine/PostingEngine.h"
#include "cormisc/posting/engine/PostingPdfNames.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace corlane::cormisc::testing {
namespace {

constexpr const char* JobCloseDone = "Job Close posting process is completed.";
constexpr const char* JobCloseDoneWithErrors = "Job Close posting process is completed with ERROR(S).";
constexpr const char* JobCloseHalted = "Job Close posting process was halted.";
// Closing job 2603 writes 1 line for its billings, 7 for the cost rows that hold a cost (the
// eighth, Contingency, is 0.00), 6 for the cost types and 1 for the closed billings: 1 + 7 + 6 + 1
// = 15.
constexpr std::size_t FinishedJobLines = 15;

class JobClosePostingCourseTest : public ::testing::Test {
protected:
    // Runs after each test of the fixture, so a test only has to script its questions; one left
    // unasked is reported here.
    void TearDown() override { EXPECT_EQ(posting.port().remaining(), 0u) << "questions the run did not ask"; }

    JobCloseCompany posting;
};

TEST_F(JobClosePostingCourseTest, ASecondCloseOfTheSameJobPostsNothingAndLogsTheRefusal)
{
    // The second run ends with an error, and the test answers it with Finish, so the right to
    // finish with errors is set beforehand.
    posting.setFinishRight(MayFinishWithErrors);
    posting.tag(FinishedJobId);
    posting.port().expect(JobCloseDone, "Finish");
    posting.postJobs();
    // Taken after the first close, so the later comparison shows only what the second run does to
    // the balances.
    const std::vector<std::string> balances = posting.rows(data::GLBAL::def());
    // Finishing a run that has errors brings a second question, about the backup, which a clean
    // finish does not ask.
    posting.port().expect(JobCloseDoneWithErrors, "Finish").expect("Did you backup prior to this posting?", "Yes");

    posting.postJobs();

    // Still the 15 lines of the first close; a repeated posting would have made 30.
    EXPECT_EQ(posting.journalLines().size(), FinishedJobLines);
    EXPECT_EQ(posting.rows(data::GLBAL::def()), balances);
    const std::string refusal = "Error: Job is already closed, not closed again, JobClosePosting31 - JCH:JobID=2603";
    EXPECT_EQ(posting.logged(refusal).size(), 1u);
    EXPECT_EQ(posting.job(FinishedJob).Closed, 1);
}

TEST_F(JobClosePostingCourseTest, AReopenOfAnOpenJobPostsNothingAndLogsTheRefusal)
{
    posting.tag(FinishedJobId);
    const std::vector<std::string> before = posting.jobCloseTables();
    // The fixture's job has never been closed, so the re-open is refused. Undo is the answer here,
    // which is why no finish right is set and no backup question is scripted.
    posting.port().expect("Job Re-Open posting process is completed with ERROR(S).", "Undo");

    posting.postJobs(PostType::JobReopen);

    EXPECT_EQ(posting.logged("Error: Job is not closed, not re-opened, JobClosePosting31 - JCH:JobID=2603").size(), 1u);
    // The error preview must be the first end-of-run step called, ahead of the others.
    EXPECT_EQ(posting.endings.calls.front(), "PreviewPostingErrors");
    EXPECT_EQ(posting.jobCloseTables(), before);
}

TEST_F(JobClosePostingCourseTest, AnIdWithoutAJobIsSkippedAndNotPostedFromThePreviousJob)
{
    posting.setFinishRight(MayFinishWithErrors);
    posting.tag(FinishedJobId);
    // No job has record id 99. It is tagged next to a good job so that a row left in the JCHEADER
    // buffer by job 2603 could be posted a second time if the failed read were not skipped.
    posting.tag(99);
    posting.port().expect(JobCloseDoneWithErrors, "Finish").expect("Did you backup prior to this posting?", "Yes");

    posting.postJobs();

    const std::vector<data::GLTRANS::Record> lines = posting.journalLines();
    EXPECT_EQ(lines.size(), FinishedJobLines);
    const std::vector<std::string> errors = posting.logged("JCHeader Read Error");
    // Fatal, because the next check reads the first element.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors.front().find(", JobClosePosting30 - JCH:RecordID=99"), std::string::npos);
    // Posting the buffer twice would bring the closed billings to 237,000.00, twice 118,500.00.
    EXPECT_EQ(lines.back().Amount, dec("118500.00")); // the closed billings of job 2603 alone
}

TEST_F(JobClosePostingCourseTest, NothingTaggedHasNothingToPost)
{
    const std::vector<std::string> before = posting.jobCloseTables();
    // The answer is given as a button number here, not as a label.
    posting.port().expect("Nothing to post; selected batches are empty.", 1);

    posting.postJobs();

    EXPECT_EQ(posting.run->runState, RunState::NothingToPost);
    EXPECT_EQ(posting.jobCloseTables(), before);
    // With nothing to post, not even an empty report is written.
    EXPECT_TRUE(std::filesystem::is_empty(posting.pdfFolder()));
}

TEST_F(JobClosePostingCourseTest, AFinishedRunLeavesItsReportAndItsRunLog)
{
    posting.tag(FinishedJobId);
    posting.port().expect(JobCloseDone, "Finish");

    posting.postJobs();

    const std::string files = confirmationFileText(posting.globals().CONFIRMATIONNO);
    EXPECT_TRUE(std::filesystem::exists(posting.reportPdf(files, 1)));
    const std::vector<std::string> log = posting.runLog();
    EXPECT_NE(log.front().find("Start Job Close Posting"), std::string::npos);
    EXPECT_NE(log.back().find("Job Close posting Completed"), std::string::npos);
    // The closing log line carries the run's journal number, 11, the first one this company gives
    // out.
    EXPECT_NE(log.back().find("<JN>11</JN>"), std::string::npos);
    EXPECT_EQ(posting.module.PERCENTCOMPLETE, Decimal(100));
}

TEST_F(JobClosePostingCourseTest, AnsweringYesToTheCancelQuestionStopsTheRunAndUndoesIt)
{
    posting.tag(FinishedJobId);
    // A marker value: a finished close would replace it with 11, so finding 7 again shows that the
    // undone run left it alone.
    posting.globals().LATESTJOURNALNO = 7;
    const std::vector<std::string> before = posting.jobCloseTables();
    posting.stopAtCheck = 3; // asked after the first cost row
    posting.port().expect("Do you wish to cancel the posting?", "Yes").expect(JobCloseHalted, 1);

    posting.postJobs();

    const Message& question = posting.port().shown().front();
    EXPECT_EQ(question.caption, "(8) Exit Posting Process");
    EXPECT_EQ(question.buttons, "&Yes|&No");
    // Button 2 is No, so the default answer lets the posting go on.
    EXPECT_EQ(question.defaultButton, 2);
    EXPECT_EQ(posting.run->runState, RunState::Stopped);
    EXPECT_EQ(posting.jobCloseTables(), before);
    EXPECT_EQ(posting.globals().LATESTJOURNALNO, 7);
    EXPECT_EQ(posting.globals().POSTTYPE, PostType::NotCommitted);
}

TEST_F(JobClosePostingCourseTest, AbortInTheExceptionsWindowUndoesTheRunAndKeepsLatestJournalNo)
{
    // The job gets the income control account 4999 in place of the usual 4000. It is added before
    // the tables are dumped, so the job itself appears in both dumps and does not upset the
    // comparison.
    posting.addClosableJob(4, "2660", "Bad income account", "10.00", "", "4999");
    posting.tag(4);
    posting.globals().LATESTJOURNALNO = 7;
    const std::vector<std::string> before = posting.jobCloseTables();
    posting.endings.abortInExceptions = true;
    posting.port().expect(JobCloseHalted, 1);

    posting.postJobs();

    EXPECT_EQ(posting.run->runState, RunState::Stopped);
    EXPECT_EQ(posting.jobCloseTables(), before);
    EXPECT_EQ(posting.globals().LATESTJOURNALNO, 7);
}

// Stands outside the fixture, so it builds its own company and has to check the unasked questions
// itself at the end.
TEST(JobClosePostingEngine, TheEngineRunsTheRoutineForACloseAndForAReopen)
{
    JobCloseCompany posting;
    posting.tag(FinishedJobId);
    SourceRoutineTable routines;
    // One routine serves both posting types and tells them apart by POSTTYPE.
    routines.add(PostType::JobClose, JobClosePosting);
    routines.add(PostType::JobReopen, JobClosePosting);
    posting.port()
        .expect(JobCloseDone, "Finish")
        .expect("Job Re-Open posting process is completed.", "Finish");

    // The order matters: a re-open is refused while the job is open, so the close has to come
    // first. The job is tagged only once, and that tag serves both runs.
    for (const std::uint8_t postType : {PostType::JobClose, PostType::JobReopen}) {
        // Set again for each run, because a finished run leaves POSTTYPE as Committed.
        posting.globals().POSTTYPE = postType;
        PostingEngine engine(posting.session(), posting.module, routines, posting.endings);
        EXPECT_EQ(engine.run(), fw::ProcessOutcome::Completed);
    }

    // 15 lines from the close and 15 from the re-open, 30 together; the re-open adds lines and
    // does not delete those of the close.
    EXPECT_EQ(posting.journalLines().size(), 2 * FinishedJobLines);
    EXPECT_EQ(posting.job(FinishedJob).Closed, 0);
    EXPECT_EQ(posting.port().remaining(), 0u);
}

} // namespace
} // namespace corlane::cormisc::testing
