// The posting exceptions windows: "Posting Exceptions" in the middle of a run, with its texts by
// the run's counters, its three buttons and their answers to the run, and "View Posting Errors",
// the plain viewer of the run log.

#include "cormisc/posting/windows/BrowsePostingErrors.h"
#include "cormisc/posting/windows/PreviewPostingErrors.h"

#include "cordata/tables/CONVERTLOG.h"
#include "framework/WindowBase.h"
#include "cormisc/windows/WindowTestProgram.h"

#include <QAbstractItemModel>
#include <QColor>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTableView>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <ostream>
#include <string>
#include <vector>

namespace corlane::cormisc {
namespace {

using testing::WindowTestProgram;

// ---- The texts by the counters ------------------------------------------------------------------

struct TextCase {
    int errors;   // LogErrorCount, the header line counted
    int warnings; // LogWarningCount
    std::string lineOne;
    std::string prompt;
    std::string picture;
};

TEST(PostingExceptionTexts, TheAdviceAndThePromptFollowTheCounters)
{
    // The texts are compared blank for blank. The one for several errors has two blanks before the
    // dashes and three after them, where the one for a single error has one and two.
    const std::string warningOnly = "A warning was encountered that may be harmless. ---  You may press \"Abort\" to";
    const std::string warningsOnly = "Warnings were encountered that may be harmless. ---  You may press \"Abort\" to";
    const std::string oneError = "This posting should be cancelled since it has an error. ---  Press \"Abort\" to";
    const std::string errors = "This posting should be cancelled since it has errors.  ---   Press \"Abort\" to";
    // Because of the header line an error count of 1 means no error, 2 means one and 3 or more
    // means several, while warnings count from 1. So {2, 2} is one error and two warnings. An
    // error decides the advice and the picture whatever the warnings, but the prompt names both
    // kinds. {1, 0} has nothing to report: the advice is empty and the prompt falls back to its
    // general wording.
    const std::vector<TextCase> cases{
        {1, 1, warningOnly, "The following Warning was encountered during the posting process:", "CrossTick.ico"},
        {1, 2, warningsOnly, "The following Warnings were encountered during the posting process:", "CrossTick.ico"},
        {1, 7, warningsOnly, "The following Warnings were encountered during the posting process:", "CrossTick.ico"},
        {2, 0, oneError, "The following Error was encountered during the posting process:", "Cancel4.ico"},
        {2, 1, oneError, "The following Error and Warning were encountered during the posting process:", "Cancel4.ico"},
        {2, 2, oneError, "The following Error and Warnings were encountered during the posting process:", "Cancel4.ico"},
        {3, 0, errors, "The following Errors were encountered during the posting process:", "Cancel4.ico"},
        {9, 0, errors, "The following Errors were encountered during the posting process:", "Cancel4.ico"},
        {3, 1, errors, "The following Errors and Warnings were encountered during the posting process:", "Cancel4.ico"},
        {3, 5, errors, "The following Errors and Warnings were encountered during the posting process:", "Cancel4.ico"},
        {1, 0, "", "The following Error(s) or Warning(s) were encountered during the posting process:", "CrossTick.ico"},
    };
    for (const TextCase& c : cases) {
        const PostingExceptionTexts texts = postingExceptionTexts(c.errors, c.warnings);
        EXPECT_EQ(texts.lineOne, c.lineOne) << c.errors << " errors, " << c.warnings << " warnings";
        EXPECT_EQ(texts.prompt, c.prompt) << c.errors << " errors, " << c.warnings << " warnings";
        EXPECT_EQ(texts.picture, c.picture) << c.errors << " errors, " << c.warnings << " warnings";
    }
}

// ---- The windows over a run log -----------------------------------------------------------------

std::string text(const fw::WindowBase& window, const char* equate)
{
    const auto* label = window.control<QLabel>(equate);
    // A missing control yields a text of its own, so the comparison fails with the control's name
    // in the output instead of crashing on a null pointer.
    return label == nullptr ? "(no control " + std::string(equate) + ")" : label->text().toStdString();
}

// The rows the list shows, in order.
std::vector<std::string> listedLines(const fw::WindowBase& window)
{
    std::vector<std::string> lines;
    // A missing list gives no rows, which a test expecting lines reports as a difference.
    const auto* list = window.control<QTableView>("?BROWSE:1");
    if (list == nullptr)
        return lines;
    const QAbstractItemModel* model = list->model();
    for (int row = 0; row < model->rowCount(); ++row)
        lines.push_back(model->index(row, 0).data().toString().toStdString());
    return lines;
}

// Each test starts with a log of four lines: the header, one error and two warnings. The window
// gets the log from the table but the counters from the run, so a test may change one without the
// other.
class PostingExceptionsTest : public ::testing::Test {
protected:
    PostingExceptionsTest()
    {
        addLine("0001  Start General Ledger posting 2:07PM 11/05/24   (2.0 01/02/24 09:15)   RAM used 37%");
        addLine("0002 14:07:33  Error:35, Missing account 4100 on journal line 3, ValidateAccount01");
        addLine("0003 14:07:34  Warning: journal lines fall into two fiscal periods");
        addLine("0004 14:07:35  Warning: job 2024-017 is closed, JCCost Record");
        // The lines above go straight into the table and pass no logging routine, so the counters
        // are set by hand to agree with them: the header and one error make 2, and the two
        // warnings make 2.
        run.LogErrorCount = 2;
        run.LogWarningCount = 2;
        // Red and blue are equal in this value, so it gives the same colour whichever of the two
        // is read from the low byte.
        program.globals().GLO_LISTBOXGREENBAR = 0xC0FFC0;
        program.environment.setHelpFile((program.company.folders().data / "Corlane.htm").string());
    }

    void TearDown() override
    {
        // A script still waiting means that a window a test prepared for never opened, and a
        // message still waiting means that an expected one never came. Without this check the
        // expectations inside such a script would be skipped and the test would pass.
        EXPECT_EQ(program.script.remaining(), 0U);
        EXPECT_EQ(program.messages().remaining(), 0U);
    }

    // Kept apart from the constructor because an ASSERT returns from its function, which a
    // constructor does not allow. A failure ends this call only, and the fixture goes on with a
    // shorter log.
    void addLine(const std::string& line)
    {
        data::Table<data::CONVERTLOG>& log = program.session().access<data::CONVERTLOG>();
        ASSERT_EQ(log.tryOpen(), 0);
        // Clearing comes before the assignment, since it would wipe the text. The auto-increment
        // then supplies the record's key.
        log.clear();
        log.rec().Error = line;
        ASSERT_EQ(log.tryPrimeAutoInc(), 0);
        ASSERT_EQ(log.tryInsert(), 0);
    }

    // Opens "Posting Exceptions" with `action` as what the user does.
    void preview(const std::function<void(fw::WindowBase&)>& action)
    {
        program.script.on("PreviewPostingErrors", action);
        // Printing and beeping are handed in as callbacks, which here only count. The call returns
        // once the window has closed, so the abort flag can be read right after it.
        PreviewPostingErrors(run, program.environment, [this] { ++printed; }, [this] { ++beeps; });
    }

    void browse(const std::function<void(fw::WindowBase&)>& action)
    {
        program.script.on("BrowsePostingErrors", action);
        // The viewer gets the session and not the run, so it has no abort flag to set.
        BrowsePostingErrors(program.session(), program.environment, [this] { ++printed; });
    }

    WindowTestProgram program{{&data::CONVERTLOG::def()}};
    PostingModule module;
    // Built from the program's session and the module, so both must stay declared before it.
    PostingRun run{program.session(), module};
    int printed = 0;
    int beeps = 0;
};

TEST_F(PostingExceptionsTest, TheWindowListsTheRunLogAndAdvisesOnItsErrorAndWarnings)
{
    preview([](fw::WindowBase& window) {
        EXPECT_EQ(window.window().windowTitle().toStdString(), "Posting Exceptions");
        EXPECT_EQ(text(window, "?PROMPT1"),
                  "The following Error and Warnings were encountered during the posting process:");
        EXPECT_EQ(text(window, "?LINEONE"),
                  "This posting should be cancelled since it has an error. ---  Press \"Abort\" to");
        EXPECT_EQ(text(window, "?STRING2"),
                  "cancel the posting - OR - If you wish to view the posting reports press \"Continue\".");
        EXPECT_EQ(text(window, "?STRING2:5"),
                  "You will be allowed to cancel the posting after the reports have been processed.");
        // The advice is visible because PreviewMode is left as the fixture's module starts out;
        // the test of a preview covers the other case.
        EXPECT_TRUE(window.control("?GROUP1")->isVisible());
        EXPECT_EQ(window.control("?IMAGE1")->property("picture").toString().toStdString(), "Cancel4.ico");
        const auto* list = window.control<QTableView>("?BROWSE:1");
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->model()->headerData(0, Qt::Horizontal).toString().toStdString(), "Log");
        EXPECT_EQ(listedLines(window),
                  (std::vector<std::string>{
                      "0001  Start General Ledger posting 2:07PM 11/05/24   (2.0 01/02/24 09:15)   RAM used 37%",
                      "0002 14:07:33  Error:35, Missing account 4100 on journal line 3, ValidateAccount01",
                      "0003 14:07:34  Warning: journal lines fall into two fiscal periods",
                      "0004 14:07:35  Warning: job 2024-017 is closed, JCCost Record"}));
        const auto* abort = window.control<QPushButton>("?ABORT");
        EXPECT_EQ(abort->text().toStdString(), "&Abort");
        EXPECT_EQ(abort->toolTip().toStdString(), "Errors encountered - Abort then re-post.");
        EXPECT_EQ(window.control<QPushButton>("?CLOSE")->text().toStdString(), "&Continue");
        EXPECT_EQ(window.control<QPushButton>("?PRINT")->text().toStdString(), "&Print Log");
        EXPECT_NE(window.helpTarget().find("BrowsePostingErrors"), std::string::npos) << window.helpTarget();
        // The picture has to be taken before the button is pressed, which closes the window.
        testing::keepScreenshot(window.window(), "PreviewPostingErrors");
        window.press("?CLOSE");
    });
    EXPECT_EQ(run.abortFlag, 0);
    // GLO_AUDIBLEBEEPS was not set, so the window stays silent although the log has an error.
    EXPECT_EQ(beeps, 0);
}

TEST_F(PostingExceptionsTest, AbortSetsTheRunsAbortFlag)
{
    preview([](fw::WindowBase& window) { window.press("?ABORT"); });
    EXPECT_EQ(run.abortFlag, 1);
}

TEST_F(PostingExceptionsTest, ClosingTheWindowIsAbortAlsoWhileTheRunHoldsTheProgram)
{
    int cancelRequests = 0;
    // A run entered in the registry takes close requests meant for the program, and the callback
    // counts them. The count must stay 0: the window answers its own close as Abort and does not
    // pass it to the run.
    const fw::RunRegistry::Registration posting = program.runs.enter([&] { ++cancelRequests; });
    preview([](fw::WindowBase& window) { window.requestClose(); });
    EXPECT_EQ(run.abortFlag, 1);
    EXPECT_EQ(cancelRequests, 0);
}

TEST_F(PostingExceptionsTest, PrintLogPrintsAndLeavesTheWindowOpenAndContinueThenKeepsTheFlagClear)
{
    preview([this](fw::WindowBase& window) {
        window.press("?PRINT");
        EXPECT_EQ(printed, 1);
        EXPECT_TRUE(window.window().isVisible());
        // Printing leaves the list as it was: all four lines are still there.
        EXPECT_EQ(listedLines(window).size(), 4U);
        window.press("?CLOSE");
    });
    EXPECT_EQ(printed, 1);
    EXPECT_EQ(run.abortFlag, 0);
}

TEST_F(PostingExceptionsTest, TheLettersAloneSelectTheButtons)
{
    preview([this](fw::WindowBase& window) {
        // The key comes without Alt, although the letter is only the underlined one of the
        // button's text. The same holds for A and C below.
        window.pressKey(Qt::Key_P);
        EXPECT_EQ(printed, 1);
        EXPECT_TRUE(window.window().isVisible());
        window.pressKey(Qt::Key_A);
    });
    EXPECT_EQ(run.abortFlag, 1);

    // Both windows share one run, and the first has just set the flag. Unless it is cleared here,
    // the check after Continue would see the old 1.
    run.abortFlag = 0;
    preview([](fw::WindowBase& window) { window.pressKey(Qt::Key_C); });
    EXPECT_EQ(run.abortFlag, 0);
}

TEST_F(PostingExceptionsTest, APreviewHidesTheAdviceAndAbortStillSetsTheFlag)
{
    // Set on the module, which the run was built with; the run's counters stay the same, so the
    // advice goes because of the mode and not for lack of errors.
    module.PreviewMode = 1;
    preview([](fw::WindowBase& window) {
        EXPECT_FALSE(window.control("?GROUP1")->isVisible());
        window.press("?ABORT");
    });
    EXPECT_EQ(run.abortFlag, 1);
}

TEST_F(PostingExceptionsTest, OneWarningAloneShowsTheWarningTextsAndTheAdvice)
{
    // Only the counters change; the log still holds its error line. The single warning shown below
    // therefore comes from the counters, not from reading the log.
    run.LogErrorCount = 1;
    run.LogWarningCount = 1;
    preview([](fw::WindowBase& window) {
        EXPECT_EQ(window.control("?IMAGE1")->property("picture").toString().toStdString(), "CrossTick.ico");
        EXPECT_EQ(text(window, "?PROMPT1"), "The following Warning was encountered during the posting process:");
        EXPECT_EQ(text(window, "?LINEONE"),
                  "A warning was encountered that may be harmless. ---  You may press \"Abort\" to");
        EXPECT_TRUE(window.control("?GROUP1")->isVisible());
        window.press("?CLOSE");
    });
}

TEST_F(PostingExceptionsTest, TheWindowBeepsWhenTheUserWantsBeeps)
{
    program.globals().GLO_AUDIBLEBEEPS = 1;
    preview([](fw::WindowBase& window) { window.press("?CLOSE"); });
    EXPECT_EQ(beeps, 1);
}

TEST_F(PostingExceptionsTest, EnterAndTheArrowsMoveBetweenTheButtons)
{
    preview([](fw::WindowBase& window) {
        // Starts from Abort on purpose: if the arrow had not moved the focus, Enter would press
        // Abort and the flag checked at the end would be 1.
        window.select("?ABORT");
        window.pressKey(Qt::Key_Right);
        EXPECT_EQ(window.window().focusWidget(), window.control("?CLOSE"));
        window.pressKey(Qt::Key_Return); // Enter presses the button that has the focus
    });
    EXPECT_EQ(run.abortFlag, 0);
}

// ---- Answered like a message box, as a call nobody attends answers it ----------------------------

struct MessageAnswerCase {
    const char* name;
    std::uint8_t previewMode;
    // An answer is the button's place in "&Abort|&Continue|&Print Log", counted from 1: 1 aborts,
    // 2 continues, 3 prints.
    std::vector<int> answers; // in turn, each to the window put again
    // How many times the log is printed, one for each answer of 3.
    int printed;
    std::uint8_t abortFlag;
};

// A case is named by its name in test output.
void PrintTo(const MessageAnswerCase& c, std::ostream* out)
{
    *out << c.name;
}

// Takes over the log, the counters and the check for leftovers from the fixture above, and adds
// only the parameter.
class PostingExceptionsByMessageTest : public PostingExceptionsTest,
                                       public ::testing::WithParamInterface<MessageAnswerCase> {};

TEST_P(PostingExceptionsByMessageTest, TheWindowIsPutAsAMessageAndItsAnswerPressesTheButton)
{
    const MessageAnswerCase& c = GetParam();
    module.PreviewMode = c.previewMode;
    // The answers are queued before the window opens, because the messages are put and answered
    // inside the preview call.
    for (int answer : c.answers)
        program.messages().answer(answer);

    preview([](fw::WindowBase& window) { answerPostingExceptionsByMessage(window); });

    // The message is put together from the window's own parts: the prompt, then the rows of the
    // list, each after a bar.
    std::string expected =
        "The following Error and Warnings were encountered during the posting process:"
        "|0001  Start General Ledger posting 2:07PM 11/05/24   (2.0 01/02/24 09:15)   RAM used 37%"
        "|0002 14:07:33  Error:35, Missing account 4100 on journal line 3, ValidateAccount01"
        "|0003 14:07:34  Warning: journal lines fall into two fiscal periods"
        "|0004 14:07:35  Warning: job 2024-017 is closed, JCCost Record";
    // The double bar leaves an empty line before the advice. The first two texts of the advice run
    // on as one line, joined by a blank, and the third gets a line of its own. A preview has no
    // advice, so its message ends with the last log line.
    if (c.previewMode == 0)
        expected += "||This posting should be cancelled since it has an error. ---  Press \"Abort\" to "
                    "cancel the posting - OR - If you wish to view the posting reports press \"Continue\"."
                    "|You will be allowed to cancel the posting after the reports have been processed.";
    const std::vector<Message>& shown = program.messages().shown();
    // Each answer belongs to one showing: Print Log leaves the window open, so the message is put
    // again with the same text. The answers 3, 3, 1 give three messages, two printings and an
    // abort.
    ASSERT_EQ(shown.size(), c.answers.size());
    for (const Message& message : shown) {
        EXPECT_EQ(message.caption, "Posting Exceptions");
        EXPECT_EQ(message.text, expected);
        EXPECT_EQ(message.buttons, "&Abort|&Continue|&Print Log");
        EXPECT_EQ(message.iconFile, "Cancel4.ico");
    }
    EXPECT_EQ(printed, c.printed);
    EXPECT_EQ(run.abortFlag, c.abortFlag);
}

// The cases cover each button as the last answer that can close the window, and Print Log once and
// twice before it. The preview case differs from Continue only in its mode, and thus in the text
// expected.
INSTANTIATE_TEST_SUITE_P(
    Answers, PostingExceptionsByMessageTest,
    ::testing::Values(MessageAnswerCase{"Abort", 0, {1}, 0, 1}, MessageAnswerCase{"Continue", 0, {2}, 0, 0},
                      MessageAnswerCase{"PrintLogThenContinue", 0, {3, 2}, 1, 0},
                      MessageAnswerCase{"PrintLogTwiceThenAbort", 0, {3, 3, 1}, 2, 1},
                      MessageAnswerCase{"PreviewWithoutTheAdvice", 1, {2}, 0, 0}),
    [](const ::testing::TestParamInfo<MessageAnswerCase>& caseInfo) { return std::string(caseInfo.param.name); });

TEST_F(PostingExceptionsTest, OnlyTheExceptionsWindowIsAnsweredAsAMessage)
{
    browse([](fw::WindowBase& window) {
        // The viewer is a different window, so the call is refused with an exception and no
        // message is put. The window is still open afterwards and has to be closed by its button.
        EXPECT_THROW(answerPostingExceptionsByMessage(window), std::logic_error);
        window.press("?CLOSE");
    });
    EXPECT_TRUE(program.messages().shown().empty());
}

TEST_F(PostingExceptionsTest, TheViewerListsTheLogInBandsAndClosesOnClose)
{
    // A log of three lines: the last of the four goes.
    data::Table<data::CONVERTLOG>& log = program.session().access<data::CONVERTLOG>();
    // setLast only sets the position behind the highest record number; tryPrevious then reads the
    // record that tryRemove deletes.
    ASSERT_EQ(log.setLast(data::CONVERTLOG::KeyRecordID), 0);
    ASSERT_EQ(log.tryPrevious(), 0);
    ASSERT_EQ(log.tryRemove(), 0);
    browse([this](fw::WindowBase& window) {
        EXPECT_EQ(window.window().windowTitle().toStdString(), "View Posting Errors");
        EXPECT_EQ(text(window, "?PROMPT1"), "The following items were encountered during the posting process:");
        EXPECT_EQ(window.control<QPushButton>("?CLOSE")->toolTip().toStdString(), "Return to Posting Options");
        EXPECT_EQ(window.control<QPushButton>("?PRINT")->toolTip().toStdString(), "Print Error Log");
        const auto* list = window.control<QTableView>("?BROWSE:1");
        ASSERT_NE(list, nullptr);
        ASSERT_EQ(list->model()->rowCount(), 3);
        // The colour set in the fixture. The first and third rows carry it, while the second has
        // no background value at all and so keeps the list's own colour.
        const QColor band(0xC0, 0xFF, 0xC0);
        EXPECT_EQ(list->model()->index(0, 0).data(Qt::BackgroundRole).value<QColor>(), band);
        EXPECT_FALSE(list->model()->index(1, 0).data(Qt::BackgroundRole).isValid());
        EXPECT_EQ(list->model()->index(2, 0).data(Qt::BackgroundRole).value<QColor>(), band);
        testing::keepScreenshot(window.window(), "BrowsePostingErrors");
        window.press("?PRINT");
        // Printing does not close the viewer either, so Close still has to be pressed.
        EXPECT_EQ(printed, 1);
        EXPECT_TRUE(window.window().isVisible());
        window.press("?CLOSE");
    });
    EXPECT_EQ(program.session().thread().GLOBALRESPONSE, data::RequestCompleted);
}

TEST_F(PostingExceptionsTest, TheViewerClosesOnItsLetterAndOnTheCloseButtonDuringARun)
{
    browse([](fw::WindowBase& window) { window.pressKey(Qt::Key_C); });
    int cancelRequests = 0;
    // Entered only now, so the letter was tried without a run and the close request is tried
    // during one. As with the exceptions window, the request closes the viewer and does not reach
    // the run.
    const fw::RunRegistry::Registration posting = program.runs.enter([&] { ++cancelRequests; });
    browse([](fw::WindowBase& window) { window.requestClose(); });
    EXPECT_EQ(cancelRequests, 0);
    EXPECT_EQ(printed, 0);
}

} // namespace
} // namespace corlane::cormisc
