// The end of a posting run: which question is asked for which run, what is committed or rolled
// back, the closing line of the run log, the user's right to finish a run with errors and the
// override by another user, the check-run log, and the order of the final page and the merge.

#include "FakeRunEndings.h"
#include "PostingTestCompany.h"
#include "PostingUsers.h"

#include "cordata/tables/CHECKLOG.h"
#include "cordata/tables/PENDFILE.h"
#include "cordata/tables/POSTLOG.h"
#include "cormisc/posting/engine/RollbackCommit.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace corlane::cormisc::testing {
namespace {

using Calls = std::vector<std::string>;
using Close = OverrideAttempt::Close;

constexpr const char* Name = "Test Journal posting";
// Set as the confirmation number in SetUp. It must not be empty, since a run without one gets no
// final page and no merge.
constexpr const char* Number = "E724B5E07Q";
// What FakeRunEndings records for a run that is finished without further events, in order. The
// letter after PrintUndoReport follows the end state: F for finished, U for undone, and nothing
// when a run stops before anyone could choose.
const Calls CommittedEnd{"AddPostError", "PrintUndoReport F", "MERGEPOSTINGPDFS"};
const Calls UndoneEnd{"PrintUndoReport U", "MERGEPOSTINGPDFS"};

// A test builds a run with runAtItsEnd, queues the answers on the message port, calls end and then
// checks the tables, the globals, the log and the recorded calls. The answers must be queued
// first, because RollbackCommit asks its questions before it returns.
class RollbackCommitTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        posting.setUp();
        // One user for each right. ABC is also the current user that PostingCompany sets, so a
        // test that names no user runs as somebody who may not finish with errors.
        addUser(session(), {"ABC", "Ann", "", "Baker", "Baker, Ann", MayNotFinishWithErrors, "apple"});
        addUser(session(), {"SUP", "Sue", "P", "Pratt", "Pratt, Sue", MayFinishWithErrors, "Secret"});
        addUser(session(), {"CLK", "Carl", "", "Klein", "Klein, Carl", MayFinishWithConsent, "pear"});
        globals().GNAME = "Corlane";
        globals().PDFPATH = pdfFolder.path().string();
        globals().CONFIRMATIONNO = Number;
    }

    // An answer still queued means that an expected message did not come. Tests rely on this check
    // where they script a message and do not look at it again.
    void TearDown() override { EXPECT_EQ(port().remaining(), 0u) << "messages the run did not show"; }

    data::Session& session() { return posting.session(); }
    data::Globals& globals() { return posting.globals(); }
    ScriptedMessagePort& port() { return posting.company.port; }

    // A run at its end: its transaction open with one journal line written, the counters given.
    PostingRun& runAtItsEnd(std::uint8_t runState, int errorLines = 1, int warningLines = 0)
    {
        // The fixture owns the run, and a second call would destroy the first one, so keep one run
        // per test. The default of one error line stands for a run without errors; tests of runs
        // with errors pass 2 or more.
        run_ = posting.newRun();
        // Opens the transaction before the journal line is written. In the other order the line
        // would survive a rollback, and lineKept could not tell a finished run from an undone one.
        EXPECT_EQ(session().logout(5, {&data::GLTRANS::def(), &data::POSTLOG::def()}), 0);
        // Journal 11 follows the last journal number 10 in the setup row.
        posting.addHistoryLine(500, 11, "1000", "D", "10.00");
        run_->runState = runState;
        run_->LogErrorCount = static_cast<std::uint16_t>(errorLines);
        run_->LogWarningCount = static_cast<std::uint16_t>(warningLines);
        run_->SourceName = Name;
        run_->SourceCode = "T/J";
        return *run_;
    }

    void end(PostingRun& run) { RollbackCommit(run, endings); }

    void setCurrentUser(const char* userId) { globals().USERID = userId; }

    // The company starts with an empty journal, so the one line there can be is the one
    // runAtItsEnd wrote: present after a commit, gone after a rollback.
    bool lineKept() { return posting.journalLines().size() == 1; }
    std::string lastLogLine()
    {
        // An empty log gives an empty text, so a search in it fails the expectation instead of
        // reading the last element of an empty vector.
        const std::vector<std::string> log = posting.runLog();
        return log.empty() ? std::string() : log.back();
    }
    // Needs at least one message shown; call it after a run that must have asked or told
    // something.
    const Message& lastMessage() { return port().shown().back(); }

    testsupport::TempFolder pdfFolder;
    PostingCompany posting;
    FakeRunEndings endings;

private:
    // Declared last and so destroyed first, while the company whose session it was made with still
    // exists. The folder, declared first, goes last.
    std::unique_ptr<PostingRun> run_;
};

// ---- A run that went through, without errors ------------------------------------------------

struct AnswerCase {
    const char* name;
    int warningLines;
    std::vector<std::string> answers; // button labels, "" for a box closed without a button
    bool committed;
    Calls calls;
};

// GoogleTest finds this by argument lookup and prints the case name in a failure instead of the
// raw bytes of the struct. The same holds for StopCase below.
void PrintTo(const AnswerCase& c, std::ostream* os) { *os << c.name; }

class RunThatWentThroughTest : public RollbackCommitTest, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(RunThatWentThroughTest, CommitsOrRollsBackAsTheUserAnswers)
{
    const AnswerCase& c = GetParam();
    PostingRun& run = runAtItsEnd(RunState::WentThrough, 1, c.warningLines);
    // The vector cannot hold "no button", so an empty label stands for a box that is closed, and
    // the port is told to dismiss it.
    for (const std::string& answer : c.answers) {
        if (answer.empty())
            port().dismiss();
        else
            port().answer(answer);
    }

    end(run);

    // One flag decides the journal line, POSTTYPE, the end state and the word in the closing line,
    // so a run that is committed but reported as undone, or the reverse, fails here.
    EXPECT_EQ(lineKept(), c.committed);
    EXPECT_EQ(globals().POSTTYPE, c.committed ? PostType::Committed : PostType::NotCommitted);
    EXPECT_EQ(run.module.EndStateByte, c.committed ? EndState::Finished : EndState::Undone);
    EXPECT_NE(lastLogLine().find(std::string(Name) + (c.committed ? " Completed" : " Aborted")), std::string::npos)
        << lastLogLine();
    EXPECT_EQ(endings.calls, c.calls);
}

// Closing the box counts as Undo, with or without warnings. The button reads "Warning" for one
// warning and "Warnings" for more, and pressing it shows the list and asks again: in
// WarningsFinish two presses give two BrowsePostingErrors calls before Finish. Case names become
// test names, so they must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Answers, RunThatWentThroughTest,
    ::testing::Values(
        AnswerCase{"FinishWithoutWarnings", 0, {"Finish"}, true, CommittedEnd},
        AnswerCase{"UndoWithoutWarnings", 0, {"Undo"}, false, UndoneEnd},
        AnswerCase{"ClosedBoxIsUndo", 0, {""}, false, UndoneEnd},
        AnswerCase{"WarningShownThenFinish", 1, {"Warning", "Finish"}, true,
                   {"BrowsePostingErrors", "AddPostError", "PrintUndoReport F", "MERGEPOSTINGPDFS"}},
        AnswerCase{"OneWarningUndo", 1, {"Undo"}, false, UndoneEnd},
        AnswerCase{"WarningsFinish", 3, {"Warnings", "Warnings", "Finish"}, true,
                   {"BrowsePostingErrors", "BrowsePostingErrors", "AddPostError", "PrintUndoReport F",
                    "MERGEPOSTINGPDFS"}},
        AnswerCase{"WarningsClosedBoxIsUndo", 2, {""}, false, UndoneEnd}),
    [](const ::testing::TestParamInfo<AnswerCase>& param) { return param.param.name; });

TEST_F(RollbackCommitTest, TheCleanRunIsAnnouncedAsAchievedWithATick)
{
    // No warnings and the default single error line, so the question has neither an Errors nor a
    // Warnings button. The "&" in the expected button text marks the access key; scripted answers
    // leave it out.
    PostingRun& run = runAtItsEnd(RunState::WentThrough);
    port().answer("Finish");

    end(run);

    EXPECT_EQ(lastMessage().text, "Test Journal posting process is completed.");
    EXPECT_EQ(lastMessage().caption, "T/J Achieved");
    EXPECT_EQ(lastMessage().icon, MessageIcon::Tick);
    EXPECT_EQ(lastMessage().buttons, "&Finish|&Undo");
}

TEST_F(RollbackCommitTest, OneWarningIsQuotedWhenTheSourceRoutineGaveItsText)
{
    PostingRun& run = runAtItsEnd(RunState::WentThrough, 1, 1);
    // The text and its flag are set together, as a source routine would leave them. The question
    // then quotes the text after an empty line, which "||" makes.
    run.WarningText = "Sales tax account 2100 is inactive";
    run.HasWarningText = 1;
    port().answer("Finish");

    end(run);

    EXPECT_EQ(lastMessage().text, "Test Journal posting process is completed with a Warning:||"
                                  "Sales tax account 2100 is inactive");
    EXPECT_EQ(lastMessage().iconFile, "crosstick.ico");
    EXPECT_EQ(lastMessage().buttons, "&Warning|&Finish|&Undo");
}

TEST_F(RollbackCommitTest, MultiplePostingsCommitsAtOnceWithoutAQuestionEvenWithErrors)
{
    globals().MULTIPLEPOSTINGS = 1;
    // Three error lines and two warnings would normally lead to a question; under MULTIPLEPOSTINGS
    // none is asked, so nothing is queued on the port.
    PostingRun& run = runAtItsEnd(RunState::WentThrough, 3, 2);

    end(run);

    EXPECT_TRUE(port().shown().empty());
    EXPECT_TRUE(lineKept());
    EXPECT_EQ(globals().POSTTYPE, PostType::Committed);
    EXPECT_NE(lastLogLine().find("Test Journal posting Completed"), std::string::npos);
}

// ---- A completed preview --------------------------------------------------------------------

TEST_F(RollbackCommitTest, ACompletedPreviewRollsBackDeletesItsReportFilesAndEndsThere)
{
    posting.module.PreviewMode = 1;
    // The number carries a leading blank, but the files below are named without it, so the
    // deletion has to work with the trimmed number. Two files begin with it and must go; the third
    // belongs to another run and must stay.
    globals().CONFIRMATIONNO = " PRE-AB3CD";
    const std::filesystem::path folder = pdfFolder.path();
    for (const char* file : {"PRE-AB3CD1.pdf", "PRE-AB3CD9.pdf", "E24B5E07Q1.pdf"})
        std::ofstream(folder / file) << "%PDF";
    PostingRun& run = runAtItsEnd(RunState::WentThrough);
    // Taken after the run is set up, so that the comparison covers just what the end of the run
    // writes.
    const std::vector<std::string> logBefore = posting.runLog();
    port().expect("Test Journal posting preview is completed.", "Undo");

    end(run);

    EXPECT_FALSE(lineKept());
    EXPECT_EQ(lastMessage().caption, "T/J Preview Achieved");
    EXPECT_EQ(lastMessage().buttons, "&Undo");
    EXPECT_FALSE(std::filesystem::exists(folder / "PRE-AB3CD1.pdf"));
    EXPECT_FALSE(std::filesystem::exists(folder / "PRE-AB3CD9.pdf"));
    EXPECT_TRUE(std::filesystem::exists(folder / "E24B5E07Q1.pdf"));
    EXPECT_EQ(posting.runLog(), logBefore); // no closing line
    EXPECT_TRUE(endings.calls.empty());
    EXPECT_EQ(globals().POSTTYPE, PostType::NotCommitted);
    // The preview's one button is called Undo, yet the end state is not Undone as it would be
    // after Undo on a real run.
    EXPECT_EQ(run.module.EndStateByte, EndState::None);
}

TEST_F(RollbackCommitTest, AHaltedPreviewLeavesNoPostingLogRowAndDeletesItsReportFiles)
{
    posting.module.PreviewMode = 1;
    globals().CONFIRMATIONNO = " PRE-AB3CD";
    std::ofstream(pdfFolder.path() / "PRE-AB3CD1.pdf") << "%PDF";
    // Unlike a completed preview, a halted one does write its closing line, as the last check
    // shows. Both roll back, delete their report files and skip the final page and the merge.
    PostingRun& run = runAtItsEnd(RunState::Stopped);
    port().expect("Test Journal posting process was halted.", "OK");

    end(run);

    EXPECT_FALSE(lineKept());
    EXPECT_FALSE(std::filesystem::exists(pdfFolder.path() / "PRE-AB3CD1.pdf"));
    EXPECT_TRUE(endings.calls.empty());
    EXPECT_NE(lastLogLine().find("Test Journal posting Process was halted"), std::string::npos);
}

// ---- Runs that stop --------------------------------------------------------------------------

struct StopCase {
    const char* name;
    std::uint8_t runState;
    std::uint8_t multiplePostings;
    const char* haltText;
    std::optional<std::string> message; // none: no message at all
    const char* closingText;
};

void PrintTo(const StopCase& c, std::ostream* os) { *os << c.name; }

class StoppedRunTest : public RollbackCommitTest, public ::testing::WithParamInterface<StopCase> {};

TEST_P(StoppedRunTest, SaysWhyRollsBackAndClosesTheLog)
{
    const StopCase& c = GetParam();
    // Under MULTIPLEPOSTINGS a stopped run shows no message, but it is rolled back and logged just
    // the same.
    globals().MULTIPLEPOSTINGS = c.multiplePostings;
    PostingRun& run = runAtItsEnd(c.runState);
    run.HaltText = c.haltText;
    session().rec<data::POSTLOG>().RecordID = 41; // an earlier run's posting-log row
    if (c.message)
        port().expect(*c.message, "OK");

    end(run);

    // Nobody pressed Undo: the end state stays as it was and the final page says neither; the
    // run has no posting-log row of its own to take its pages.
    EXPECT_EQ(run.module.EndStateByte, EndState::None);
    // The blank at the end belongs to the recorded text: the end-state letter after it is empty.
    EXPECT_EQ(endings.calls, (Calls{"PrintUndoReport ", "MERGEPOSTINGPDFS"}));
    // The 41 set above has to be cleared, or the pages of this run would be filed under the
    // earlier run's row.
    EXPECT_EQ(session().rec<data::POSTLOG>().RecordID, 0);

    if (c.message) {
        EXPECT_EQ(lastMessage().text, *c.message);
        EXPECT_EQ(lastMessage().caption, "T/J Terminated");
        EXPECT_EQ(lastMessage().icon, MessageIcon::Exclamation);
    }
    EXPECT_FALSE(lineKept());
    EXPECT_EQ(globals().POSTTYPE, PostType::NotCommitted);
    EXPECT_NE(lastLogLine().find(c.closingText), std::string::npos) << lastLogLine();
}

// The cases cover how the halt reason joins the message: a reason without a closing "|" gets one,
// so the sentence starts on its own line, and "GLTrans Read Error 03.|" keeps the one it has, so
// no empty line appears. A run still marked Running at its end counts as halted. Terminated shows
// nothing, but it is closed in the log like a halt.
INSTANTIATE_TEST_SUITE_P(
    Stops, StoppedRunTest,
    ::testing::Values(
        StopCase{"NothingToPost", RunState::NothingToPost, 0, "", "Nothing to post; selected batches are empty.",
                 "Nothing to Post - Selected Batches are empty"},
        StopCase{"NothingToPostUnderMultiplePostings", RunState::NothingToPost, 1, "", std::nullopt,
                 "Nothing to Post - Selected Batches are empty"},
        StopCase{"HaltedWithItsReasonOnALineOfItsOwn", RunState::Stopped, 0, "Access:EQCost.Usefile() Failed",
                 "Access:EQCost.Usefile() Failed|Test Journal posting process was halted.",
                 "Test Journal posting Process was halted"},
        StopCase{"AReasonThatEndsItsLineGetsNoEmptyLine", RunState::Stopped, 0, "GLTrans Read Error 03.|",
                 "GLTrans Read Error 03.|Test Journal posting process was halted.",
                 "Test Journal posting Process was halted"},
        StopCase{"HaltedWithoutReason", RunState::Running, 0, "", "Test Journal posting process was halted.",
                 "Test Journal posting Process was halted"},
        StopCase{"TerminatedByTheMissingAccountsTestSaysNothingMore", RunState::Terminated, 0, "", std::nullopt,
                 "Test Journal posting Process was halted"},
        StopCase{"HaltedUnderMultiplePostings", RunState::Stopped, 1, "Error", std::nullopt,
                 "Test Journal posting Process was halted"}),
    [](const ::testing::TestParamInfo<StopCase>& param) { return param.param.name; });

// ---- Finishing with errors -------------------------------------------------------------------

TEST_F(RollbackCommitTest, AUserWithoutTheRightIsToldSoAndCanOnlyUndo)
{
    PostingRun& run = runAtItsEnd(RunState::WentThrough, 2);
    // The port compares a part of the message, so this fragment stands for the long question; its
    // whole text is checked once, below.
    port().expect("process is completed with ERROR(S).", "Finish");
    port().expect("User ABC is not allowed to finish postings with errors.|", "OK");
    port().expect("process is completed with ERROR(S).", "Errors");
    port().expect("process is completed with ERROR(S).", "Undo");

    end(run);

    // Messages are kept in the order shown: the question is at 0, the refusal at 1, and the
    // question again at 2 and 3.
    const Message& question = port().shown()[0];
    EXPECT_EQ(question.text, "Test Journal posting process is completed with ERROR(S).|"
                             "Follow these steps to properly finsh this posting:||"
                             "              1 - Press the \"Undo\" button|"
                             "              2 - Fix the noted errors|"
                             "              3 - Backup your data|"
                             "              4 - Post again|"
                             "              5 - If errors persist call Technical Support|");
    EXPECT_EQ(question.caption, "T/J Achieved");
    EXPECT_EQ(question.icon, MessageIcon::Cross);
    EXPECT_EQ(question.buttons, "&Errors|&Finish|&Undo");
    EXPECT_EQ(port().shown()[1].text, "User ABC is not allowed to finish postings with errors.|"
                                      "To change this setting, go to Setup > User Information, |"
                                      "edit the user, and click the \"Edit Menu Access Levels\"|"
                                      "button. This setting can be found on the \"Setup\" tab.");
    EXPECT_EQ(port().shown()[1].caption, "User Cannot Finish Posting");
    EXPECT_FALSE(lineKept());
    // AddPostError is missing because the run was not finished; the one browse comes from the
    // Errors button.
    EXPECT_EQ(endings.calls, (Calls{"BrowsePostingErrors", "PrintUndoReport U", "MERGEPOSTINGPDFS"}));
}

// Told each time he presses Finish; the question comes back whole, so a script's Undo stays the
// third button, and closing it without a button undoes the run.
TEST_F(RollbackCommitTest, AUserWithoutTheRightIsToldEachTimeAndAskedTheWholeQuestionAgain)
{
    PostingRun& run = runAtItsEnd(RunState::WentThrough, 2);
    port().expect("process is completed with ERROR(S).", "Finish");
    port().expect("User ABC is not allowed to finish postings with errors.|", "OK");
    port().expect("process is completed with ERROR(S).", "Finish");
    port().expect("User ABC is not allowed to finish postings with errors.|", "OK");
    port().expect("process is completed with ERROR(S).", "Errors");
    port().expectDismiss("process is completed with ERROR(S).");

    end(run);

    const std::vector<Message>& shown = port().shown();
    // The refusals are messages 1 and 3, the questions 0, 2, 4 and 5. The last two are neighbours
    // because Errors opens the list through the endings and not through a message.
    ASSERT_EQ(shown.size(), 6u);
    for (const std::size_t question : {0u, 2u, 4u, 5u})
        EXPECT_EQ(shown[question].buttons, "&Errors|&Finish|&Undo") << question;
    EXPECT_FALSE(lineKept());
    EXPECT_NE(globals().POSTTYPE, PostType::Committed);
    EXPECT_EQ(endings.calls, (Calls{"BrowsePostingErrors", "PrintUndoReport U", "MERGEPOSTINGPDFS"}));
}

TEST_F(RollbackCommitTest, AUserWithoutTheRightUndoesWithTheThirdButtonAfterBeingTold)
{
    PostingRun& run = runAtItsEnd(RunState::WentThrough, 2);
    port().expect("process is completed with ERROR(S).", "Finish");
    port().expect("User ABC is not allowed to finish postings with errors.|", "OK");
    port().expect("process is completed with ERROR(S).", "Undo");

    end(run);

    // Question, refusal, question: the shortest way out for this user. The Errors button was not
    // pressed, so no browse is recorded below.
    EXPECT_EQ(port().shown().size(), 3u);
    EXPECT_FALSE(lineKept());
    EXPECT_NE(globals().POSTTYPE, PostType::Committed);
    EXPECT_EQ(endings.calls, (Calls{"PrintUndoReport U", "MERGEPOSTINGPDFS"}));
}

TEST_F(RollbackCommitTest, AUserWithTheRightFinishesOnceHeSaysHeBackedUp)
{
    // This user has the full right, so no override window is involved. "No" to the backup question
    // leads back to the errors question, and "Yes" commits.
    setCurrentUser("SUP");
    PostingRun& run = runAtItsEnd(RunState::WentThrough, 2);
    port().expect("process is completed with ERROR(S).", "Finish");
    port().expect("Did you backup prior to this posting?", "No");
    port().expect("process is completed with ERROR(S).", "Finish");
    port().expect("Did you backup prior to this posting?", "Yes");

    end(run);

    EXPECT_EQ(port().shown()[1].caption, "T/J Errors");
    EXPECT_TRUE(lineKept());
    EXPECT_EQ(globals().POSTTYPE, PostType::Committed);
}

TEST_F(RollbackCommitTest, TheBackupQuestionClosedWithoutAButtonAnswersNo)
{
    setCurrentUser("SUP");
    PostingRun& run = runAtItsEnd(RunState::WentThrough, 2);
    port().expect("process is completed with ERROR(S).", "Finish");
    // A closed box must count as "No". Were it taken for "Yes", the run would be committed and the
    // Undo queued next would be left over.
    port().expectDismiss("Did you backup prior to this posting?");
    port().expect("process is completed with ERROR(S).", "Undo");

    end(run);

    EXPECT_FALSE(lineKept());
}

// For runs that need another user's consent. The test fills endings.attempts with what is typed in
// the override window and how it is closed, one entry per window, while the messages around it are
// scripted on the port.
class OverrideTest : public RollbackCommitTest {
protected:
    // A run with errors whose user has right 1.
    PostingRun& runOfAUserWhoNeedsConsent()
    {
        setCurrentUser("CLK");
        return runAtItsEnd(RunState::WentThrough, 2);
    }
    // Queues the two messages that come before an override window. A test in which a window is
    // cancelled and tried again needs this twice.
    void finishAndSayBackedUp()
    {
        port().expect("process is completed with ERROR(S).", "Finish");
        port().expect("Did you backup prior to this posting?", "Yes");
    }
    void expectRefusal() { port().expect("Unable to Override with this Username and Password!", "OK"); }
};

TEST_F(OverrideTest, AnotherUsersPasswordInAnyCaseFinishesTheRun)
{
    PostingRun& run = runOfAUserWhoNeedsConsent();
    finishAndSayBackedUp();
    // The stored user id is "SUP" and the password was hashed from "Secret" without regard to
    // case, so both may be typed in another case.
    endings.attempts = {{"sup", "SECRET", Close::Ok}};

    end(run);

    EXPECT_TRUE(lineKept());
    EXPECT_EQ(globals().POSTTYPE, PostType::Committed);
}

TEST_F(OverrideTest, TwoWrongPasswordsACancelAndOneMoreMakeThreeAttemptsAndTheRunIsRolledBack)
{
    PostingRun& run = runOfAUserWhoNeedsConsent();
    // The two wrong passwords count 1 and 2; the cancel neither counts nor resets the count; the
    // last one makes 3. The third failure brings the abort message in place of the usual refusal,
    // so just two refusals are queued.
    endings.attempts = {{"SUP", "wrong", Close::Ok},
                        {"SUP", "wrong2", Close::Ok},
                        {"SUP", "", Close::Cancel},
                        {"SUP", "wrong3", Close::Ok}};
    finishAndSayBackedUp();
    expectRefusal();
    expectRefusal();
    finishAndSayBackedUp(); // the cancelled window leads back to the errors question
    port().expect("Three attempts to override|were made unsuccessfully!|This posting has been aborted.", "OK");

    end(run);

    EXPECT_EQ(lastMessage().caption, "Excessive Attempts!");
    EXPECT_FALSE(lineKept());
    EXPECT_EQ(globals().POSTTYPE, PostType::NotCommitted);
    EXPECT_EQ(run.module.EndStateByte, EndState::Undone);
    // Nothing left here shows that the window was opened for each of the four entries, the one
    // after the cancel included.
    EXPECT_TRUE(endings.attempts.empty());
}

TEST_F(OverrideTest, AbortInTheWindowRollsBackAtOnce)
{
    PostingRun& run = runOfAUserWhoNeedsConsent();
    finishAndSayBackedUp();
    // Unlike Cancel, Abort does not lead back to the errors question, so no further answer is
    // queued.
    endings.attempts = {{"SUP", "", Close::Abort}};

    end(run);

    EXPECT_FALSE(lineKept());
    EXPECT_NE(lastLogLine().find("Test Journal posting Aborted"), std::string::npos);
}

TEST_F(OverrideTest, AUserWhoMayOnlyFinishWithConsentCannotConsent)
{
    PostingRun& run = runOfAUserWhoNeedsConsent();
    finishAndSayBackedUp();
    // The first entry is the current user with his own right password. It is refused for his
    // right, not for the password, and the next attempt by SUP is accepted.
    endings.attempts = {{"CLK", "pear", Close::Ok}, {"SUP", "Secret", Close::Ok}};
    expectRefusal();

    end(run);

    EXPECT_TRUE(lineKept());
}

TEST_F(OverrideTest, ARightPasswordTypedBeforeCancelGrantsNothing)
{
    PostingRun& run = runOfAUserWhoNeedsConsent();
    finishAndSayBackedUp();
    // The password would be accepted with Ok. How the window was closed decides first, and the
    // errors question comes back, where the script undoes the run.
    endings.attempts = {{"SUP", "Secret", Close::Cancel}};
    port().expect("process is completed with ERROR(S).", "Undo");

    end(run);

    EXPECT_FALSE(lineKept());
}

TEST_F(OverrideTest, TheNextAttemptKeepsTheUserIdButNotThePassword)
{
    PostingRun& run = runOfAUserWhoNeedsConsent();
    finishAndSayBackedUp();
    endings.attempts = {{"SUP", "wrong", Close::Ok}, {"SUP", "Secret", Close::Ok}};
    expectRefusal();

    end(run);

    // What the window was opened with, one entry per attempt: blank at first, then the user id
    // typed before. The password field is blank both times.
    EXPECT_EQ(endings.userIdsShown, (std::vector<std::string>{"", "SUP"}));
    EXPECT_EQ(endings.passwordsShown, (std::vector<std::string>{"", ""}));
    EXPECT_TRUE(lineKept());
}

// ---- What the end of a run must not get wrong ------------------------------------------------

TEST_F(RollbackCommitTest, AFailedCommitIsLoggedShownInTheLogAndNotCalledCompleted)
{
    PostingRun& run = runAtItsEnd(RunState::WentThrough);
    ASSERT_EQ(session().commit(), 0); // the transaction is gone: the commit will fail
    // The stale value would make a failed commit look finished if the end of the run left it
    // alone; it must become Undone.
    run.module.EndStateByte = EndState::Finished; // left by an earlier run
    port().answer("Finish");

    end(run);

    const std::vector<std::string> log = posting.runLog();
    ASSERT_GE(log.size(), 2u);
    // The failure stands just above the closing line, hence the last but one; the size check
    // before it keeps the index in range. The journal line is not checked, since the early commit
    // has already kept it.
    EXPECT_NE(log[log.size() - 2].find(" - COMMIT failed, RollbackCommit05"), std::string::npos) << log[log.size() - 2];
    EXPECT_NE(log.back().find("Test Journal posting Aborted"), std::string::npos);
    EXPECT_EQ(globals().POSTTYPE, PostType::NotCommitted);
    EXPECT_EQ(run.module.EndStateByte, EndState::Undone);
    // AddPostError runs before the commit is tried. The errors are shown once it has failed, and
    // the final page then carries U although the user chose Finish.
    EXPECT_EQ(endings.calls,
              (Calls{"AddPostError", "BrowsePostingErrors", "PrintUndoReport U", "MERGEPOSTINGPDFS"}));
}

TEST_F(RollbackCommitTest, AFailedPostingLogCopyIsShownBeforeCommittingAndTheRunIsRolledBack)
{
    PostingRun& run = runAtItsEnd(RunState::WentThrough);
    // Makes the fake's AddPostError fail. The answer was Finish, but the run must stop before its
    // commit, tell the user the reason and roll back.
    endings.addPostErrorCode = 90;
    port().answer("Finish");
    port().expect("Test Journal posting could not be finished:||Error Inserting PostLog record, AddPostError02", "OK");

    end(run);

    EXPECT_EQ(lastMessage().caption, "T/J Error");
    EXPECT_FALSE(lineKept());
    EXPECT_EQ(globals().POSTTYPE, PostType::NotCommitted);
    EXPECT_EQ(endings.calls,
              (Calls{"AddPostError", "BrowsePostingErrors", "PrintUndoReport U", "MERGEPOSTINGPDFS"}));
}

// What the commit owes (its report merge, its staged files) is written with it or the run is not
// committed: a commit whose files a stop could lose is no commit to make.
TEST_F(RollbackCommitTest, ARunWhoseOwedWorkCannotBeRecordedIsShownBeforeCommittingAndRolledBack)
{
    std::string errorText;
    // Reopened before the run is made, because the run opens its transaction on the company's
    // tables. Without PENDFILE the owed work has no place to be recorded.
    ASSERT_EQ(posting.company.reopen(allTablesWithout(data::PENDFILE::def()), errorText), 0) << errorText;
    PostingRun& run = runAtItsEnd(RunState::WentThrough);
    port().answer("Finish");
    port().expect("Test Journal posting could not be finished:||Error AutoIncrementing PendFile, RollbackCommit41",
                  "OK");

    end(run);

    EXPECT_FALSE(lineKept());
    EXPECT_EQ(globals().POSTTYPE, PostType::NotCommitted);
    EXPECT_EQ(run.module.EndStateByte, EndState::Undone);
}

TEST_F(RollbackCommitTest, ARunWithoutConfirmationNumberGetsNoFinalPageAndNoMerge)
{
    // Overrides the number set in SetUp. The final page and the merge belong to a confirmation
    // number, so without one neither is called.
    globals().CONFIRMATIONNO = "";
    PostingRun& run = runAtItsEnd(RunState::Stopped);
    port().answer("OK");

    end(run);

    EXPECT_TRUE(endings.calls.empty());
}

TEST_F(RollbackCommitTest, AnUnreadableUserMayNotFinishWithErrorsAndTheFailureIsLoggedAndShown)
{
    // No row in the user file has this id. A failed read of the user must count as having no
    // right, not as permission.
    setCurrentUser("ZZZ");
    PostingRun& run = runAtItsEnd(RunState::WentThrough, 2);
    port().expect("process is completed with ERROR(S).", "Finish");
    port().expect("User ZZZ is not allowed to finish postings with errors.", "OK");
    port().expect("process is completed with ERROR(S).", "Undo");

    end(run);

    const std::vector<std::string> log = posting.runLog();
    ASSERT_GE(log.size(), 2u);
    EXPECT_NE(log[log.size() - 2].find("User Read Error35, RollbackCommit13"), std::string::npos);
    // Nobody pressed Errors here: the browse comes from the logged read failure.
    EXPECT_EQ(endings.calls, (Calls{"BrowsePostingErrors", "PrintUndoReport U", "MERGEPOSTINGPDFS"}));
}

// ---- Check runs ------------------------------------------------------------------------------

class CheckRunTest : public RollbackCommitTest {
protected:
    // The new row stays in the session's CHECKLOG buffer after the insert. The payroll tests
    // depend on that: a payroll check run takes the buffered row as its own.
    void addCheckLog(const char* type, std::uint8_t warning)
    {
        data::Table<data::CHECKLOG>& log = session().access<data::CHECKLOG>();
        ASSERT_EQ(log.tryOpen(), 0);
        log.clear();
        log.rec().Type = type;
        log.rec().Warning = warning;
        // The id is primed after the fields are filled, since clear would wipe it if it came
        // before.
        ASSERT_EQ(log.tryPrimeAutoInc(), 0);
        ASSERT_EQ(log.tryInsert(), 0);
    }

    // "type:warning" per row in stored order.
    std::vector<std::string> checkLog()
    {
        // Reading steps the shared CHECKLOG buffer over the rows, so call this after the run has
        // ended; earlier it would move the buffer off the run's own row.
        std::vector<std::string> rows;
        data::Table<data::CHECKLOG>& log = session().access<data::CHECKLOG>();
        if (log.tryOpen() != 0 || log.setStored() != 0)
            return rows;
        while (log.tryNext() == 0)
            rows.push_back(log.rec().Type.str() + ":" + std::to_string(log.rec().Warning));
        return rows;
    }
};

TEST_F(CheckRunTest, ACommittedAPCheckRunClearsTheAPWarningsAndHandsItsBankFileOver)
{
    // Two A/P rows with a payroll row between them show that the run clears the warnings of its
    // own type and passes over the other.
    addCheckLog("AP", 1);
    addCheckLog("PR", 1);
    addCheckLog("AP", 1);
    globals().POSTTYPE = PostType::APChecks;
    PostingRun& run = runAtItsEnd(RunState::WentThrough);
    port().answer("Finish");

    end(run);

    EXPECT_EQ(checkLog(), (std::vector<std::string>{"AP:0", "PR:1", "AP:0"}));
    // The bank file is completed before the commit and handed over after it, so a failure while
    // writing it can still stop the run. The recorded number is 6 for A/P check runs and 7 for
    // payroll ones.
    EXPECT_EQ(endings.calls, (Calls{"AddPostError", "CompleteBankFile 6", "EndBankFile 6 committed",
                                    "PrintUndoReport F", "MERGEPOSTINGPDFS"}));
}

TEST_F(CheckRunTest, AnUndoneAPCheckRunLeavesAWarningRowThatOutlivesTheRollback)
{
    globals().POSTTYPE = PostType::APChecks;
    globals().USERID = "SUP";
    PostingRun& run = runAtItsEnd(RunState::WentThrough);
    port().answer("Undo");
    port().expect("WARNING!  All Checks created during this check run MUST| BE DESTROYED.  They are not "
                  "accounted for in Corlane.",
                  "OK");

    end(run);

    EXPECT_EQ(lastMessage().caption, "A/P Checks are not accounted for");
    // The warning row exists although the journal line is gone, so it must not be lost with the
    // run's transaction. CompleteBankFile is not recorded below, since the user chose Undo before
    // any file was completed.
    EXPECT_EQ(checkLog(), (std::vector<std::string>{"AP:1"}));
    EXPECT_FALSE(lineKept());
    EXPECT_EQ(endings.calls, (Calls{"EndBankFile 6 rolled back", "PrintUndoReport U", "MERGEPOSTINGPDFS"}));
}

TEST_F(CheckRunTest, ABankFileThatCannotBeCompletedKeepsTheCheckRunUncommitted)
{
    globals().POSTTYPE = PostType::APChecks;
    PostingRun& run = runAtItsEnd(RunState::WentThrough);
    // Makes the fake fail to complete the bank file. Two messages follow: why the run could not be
    // finished, and the warning that the printed checks must be destroyed.
    endings.bankFileCode = 5;
    port().answer("Finish");
    port().expect("could not be finished:||EFT - Post2 Write Error, RollbackCommit27", "OK");
    port().expect("WARNING!  All Checks created during this check run MUST", "OK");

    end(run);

    EXPECT_FALSE(lineKept());
    EXPECT_EQ(checkLog(), (std::vector<std::string>{"AP:1"}));
    EXPECT_EQ(endings.calls, (Calls{"AddPostError", "CompleteBankFile 6", "BrowsePostingErrors",
                                    "EndBankFile 6 rolled back", "PrintUndoReport U", "MERGEPOSTINGPDFS"}));
}

TEST_F(CheckRunTest, APreparedBankFileIsWithdrawnWhenTheCommitFails)
{
    globals().POSTTYPE = PostType::PayrollChecks;
    PostingRun& run = runAtItsEnd(RunState::WentThrough);
    ASSERT_EQ(session().commit(), 0); // the commit will fail
    port().answer("Finish");
    port().expect("WARNING!  All Checks created during this check run MUST", "OK");

    end(run);

    // The bank file was complete when the commit failed, so it has to be ended as rolled back, or
    // it would pay checks that were not posted. The failed commit brings no message of its own,
    // just the error list; the one message is the check warning.
    EXPECT_EQ(endings.calls, (Calls{"AddPostError", "CompleteBankFile 7", "BrowsePostingErrors",
                                    "EndBankFile 7 rolled back", "PrintUndoReport U", "MERGEPOSTINGPDFS"}));
}

TEST_F(CheckRunTest, ACommittedPayrollCheckRunRemovesItsOwnRowAndClearsThePayrollWarnings)
{
    addCheckLog("PR", 1);
    addCheckLog("AP", 1);
    // Has to be added last, because the insert after it would replace the buffered row.
    addCheckLog("PR", 1); // the run's own row, left in the buffer
    globals().POSTTYPE = PostType::PayrollChecks;
    PostingRun& run = runAtItsEnd(RunState::WentThrough);
    port().answer("Finish");

    end(run);

    // Three rows become two: the buffered one is deleted, the older payroll row has its warning
    // cleared, and the A/P row keeps its 1.
    EXPECT_EQ(checkLog(), (std::vector<std::string>{"PR:0", "AP:1"}));
}

TEST_F(CheckRunTest, AnUndonePayrollCheckRunKeepsItsOwnRowAndWarns)
{
    addCheckLog("PR", 1); // the run's own row, left in the buffer
    globals().POSTTYPE = PostType::PayrollChecks;
    // The run stops by itself, without Undo being pressed, and the check warning still has to
    // follow the halt message.
    PostingRun& run = runAtItsEnd(RunState::Stopped);
    port().answer("OK");
    port().expect("WARNING!  All Checks created during this check run MUST", "OK");

    end(run);

    EXPECT_EQ(lastMessage().caption, "P/R Checks are not accounted for");
    // The run's own row serves as the warning, so one row is left and no second one is added.
    EXPECT_EQ(checkLog(), (std::vector<std::string>{"PR:1"}));
}


// ---- A closing line that cannot be written -------------------------------------------------

TEST_F(RollbackCommitTest, AClosingLineThatCannotBeInsertedIsShownWithTheLine)
{
    PostingRun& run = runAtItsEnd(RunState::WentThrough);
    // The condition refuses just the closing line of a finished run; other log lines could still
    // be written. It is set after the run is prepared, so the setup is not affected.
    posting.refuseInserts(data::CONVERTLOG::def(), "NEW.\"Error\" LIKE '%Completed%'");
    port().answer("Finish");
    // Answers the message about the line that could not be inserted; Finish above answers the
    // question of the run.
    port().answer("OK");

    end(run);

    // The refused line is still in the record buffer, which is where the test takes it from. It is
    // numbered 0002 because the run came with a count of 1. The search with rfind from position 0
    // checks that the text starts this way.
    const std::string line = session().rec<data::CONVERTLOG>().Error.str();
    EXPECT_EQ(line.rfind("0002  Test Journal posting Completed ", 0), 0u) << line;
    EXPECT_EQ(lastMessage().text, "Error Inserting ConvertLog record, RollbackCommit02 - Can't Log Error: " + line);
    EXPECT_TRUE(lastMessage().caption.empty());
    EXPECT_TRUE(lineKept()); // the run itself was committed
    EXPECT_EQ(posting.runLog().size(), 0u);
}

TEST(RollbackCommitWithoutRunLog, AClosingLineThatCannotBeNumberedIsShown)
{
    // Built by hand, because the fixture's company has the full table list and this one must lack
    // the run log.
    PostingCompany posting(allTablesWithout(data::CONVERTLOG::def()));
    posting.setUp();
    addUser(posting.session(), {"ABC", "Ann", "", "Baker", "Baker, Ann", MayNotFinishWithErrors, "apple"});
    // With this set no question is asked, so the single message shown can only be the one about
    // the log.
    posting.globals().MULTIPLEPOSTINGS = 1;
    FakeRunEndings endings;
    auto run = posting.newRun();
    ASSERT_EQ(posting.session().logout(5, {&data::GLTRANS::def(), &data::POSTLOG::def()}), 0);
    run->runState = RunState::WentThrough;
    run->SourceName = Name;
    run->SourceCode = "T/J";
    posting.company.port.answer("OK");

    RollbackCommit(*run, endings);

    ASSERT_EQ(posting.company.port.shown().size(), 1u);
    EXPECT_EQ(posting.company.port.shown().front().text, "Error AutoIncrementing ConvertLog, RollbackCommit01.");
    // A run log that cannot be written does not undo the posting: the run counts as committed.
    EXPECT_EQ(posting.globals().POSTTYPE, PostType::Committed);
}

} // namespace
} // namespace corlane::cormisc::testing
