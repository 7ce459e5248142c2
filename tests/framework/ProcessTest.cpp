/*
 * Checks how a row-by-row job runs, first by itself and then inside its progress window, and how
 * cancel requests reach it. CountingProcess plays the job: its callbacks act during a chosen row,
 * and it logs the row count at each cancel question, which shows where a request was taken. The
 * window tests share a TestProgram that supplies the session, the scripted windows and the
 * scripted answers, and their teardown demands that nothing is left over. The last tests add the
 * quit guard, which turns a quit during a run into a cancel request and quits once the run is
 * over.
 */
#include "SampleWindows.h"
#include "TestProgram.h"

#include "framework/ApplicationQuitGuard.h"
#include "framework/core/ProcessClass.h"
#include "framework/ProcessWindow.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QTest>

#include <csignal>
#include <functional>
#include <vector>

namespace corlane::fw::testing {
namespace {

// Counts rows; `onRow` runs inside the step of each row (1, 2, ...), `onCancel` answers the
// cancel question.
class CountingProcess : public ProcessClass {
public:
    explicit CountingProcess(std::int64_t rows) : rows_(rows) {}

    std::int64_t total() const override { return rows_; }
    std::int64_t done() const override { return done_; }
    StepResult step() override
    {
        // Set for the whole row, callback included, so that confirmCancel() can tell whether it
        // was called from inside a step.
        inStep = true;
        ++done_;
        if (onRow)
            onRow(done_);
        inStep = false;
        // Tested before the end of the rows, so a stop on the last row answers Stopped and not
        // Done. The default of -1 never matches, because done_ is at least 1 here.
        if (done_ == stopAt)
            return StepResult::Stopped;
        return done_ >= rows_ ? StepResult::Done : StepResult::More;
    }
    bool confirmCancel() override
    {
        // One entry for each question, so the vector proves how often the job was asked as well as
        // when. Without onCancel the answer is yes.
        askedAt.push_back(done_);
        askedInsideStep = askedInsideStep || inStep;
        return onCancel ? onCancel() : true;
    }

    std::function<void(std::int64_t row)> onRow;
    std::function<bool()> onCancel;
    std::int64_t stopAt = -1;
    std::vector<std::int64_t> askedAt; // done() when each cancel question came
    bool askedInsideStep = false;
    bool inStep = false;

private:
    std::int64_t rows_;
    std::int64_t done_ = 0;
};

TEST(ProcessClassTest, AProcessRunsToItsEndWithoutAnEventLoop)
{
    CountingProcess process(10);
    EXPECT_EQ(process.run(), ProcessOutcome::Completed);
    EXPECT_EQ(process.done(), 10);
    EXPECT_EQ(process.percent(), 100);
}

TEST(ProcessClassTest, ACancelRequestIsTakenBetweenRows)
{
    CountingProcess process(10);
    process.onRow = [&](std::int64_t row) {
        // The request arrives while row 4 is still in its step. The run finishes that row, asks
        // with done() at 4 and never starts row 5.
        if (row == 4)
            process.requestCancel();
    };
    EXPECT_EQ(process.run(), ProcessOutcome::Cancelled);
    EXPECT_EQ(process.done(), 4);
    EXPECT_EQ(process.askedAt, (std::vector<std::int64_t>{4}));
    EXPECT_FALSE(process.askedInsideStep);
}

TEST(ProcessClassTest, ACancelTheUserTakesBackLetsTheWorkGoOn)
{
    CountingProcess process(10);
    process.onRow = [&](std::int64_t row) {
        // A refused request must be used up: if it stayed pending, the question would return after
        // row 5. The second request shows that a refusal does not block later ones.
        if (row == 4 || row == 7)
            process.requestCancel();
    };
    process.onCancel = [] { return false; };
    EXPECT_EQ(process.run(), ProcessOutcome::Completed);
    EXPECT_EQ(process.done(), 10);
    EXPECT_EQ(process.askedAt, (std::vector<std::int64_t>{4, 7}));
}

TEST(ProcessClassTest, AFailedRowStopsTheWork)
{
    CountingProcess process(10);
    process.stopAt = 3;
    EXPECT_EQ(process.run(), ProcessOutcome::Stopped);
    EXPECT_EQ(process.done(), 3);
}

TEST(ProcessClassTest, PercentIsTheWholePartOfDoneOverTotal)
{
    struct Case {
        std::int64_t total;
        std::int64_t done;
        int percent;
    };
    // The fraction is cut, not rounded: 199 of 200 is 99.5 and gives 99, so 100 is not shown
    // early. A total of 0 gives 0 instead of a division by zero, and 9 of 4 is held at 100.
    for (const Case& test : {Case{0, 5, 0}, Case{3, 1, 33}, Case{3, 2, 66}, Case{200, 199, 99}, Case{4, 9, 100}}) {
        CountingProcess process(test.total);
        process.onRow = {};
        // Steps directly instead of through run(), which ends at the first Done and could not
        // leave done() part-way or beyond the total.
        for (std::int64_t i = 0; i < test.done; ++i)
            process.step();
        EXPECT_EQ(process.percent(), test.percent) << test.done << " of " << test.total;
    }
}

class ProcessWindowTest : public ::testing::Test {
protected:
    // Runs after each window test: no run may stay registered, and each scripted window action and
    // message answer must have been used. A question that was expected but not asked fails here.
    void TearDown() override
    {
        EXPECT_FALSE(program.runs.active());
        EXPECT_EQ(program.script.remaining(), 0u);
        EXPECT_EQ(program.messages.remaining(), 0u);
    }

    // Runs `process` in its progress window, as "CapitalizeEmployees".
    int runWindow(ProcessWindow& window)
    {
        // The action does nothing, because the window starts its job without a user. It must be
        // registered before run(), and the teardown then proves that the window opened.
        program.script.on("CapitalizeEmployees", [](WindowBase&) {});
        return window.run();
    }

    TestProgram program;
};

TEST_F(ProcessWindowTest, AProgressWindowWorksByItselfWhenTheScriptHoldsNoActionForIt)
{
    CountingProcess process(10);
    ProcessWindow window(*program.session, program.environment, "CapitalizeEmployees", process);
    EXPECT_EQ(window.run(), data::RequestCompleted);

    EXPECT_EQ(process.done(), 10);
    EXPECT_EQ(program.script.opened(), std::vector<std::string>{"CapitalizeEmployees"});
}

TEST_F(ProcessWindowTest, TheProgressReachesOneHundredAndTheWindowAnswersCompleted)
{
    CountingProcess process(200);
    bool registeredWhileRunning = false;
    // Overwritten on each row, so the value checked afterwards is the one seen during the last
    // row.
    process.onRow = [&](std::int64_t) { registeredWhileRunning = program.runs.active(); };
    ProcessWindow window(*program.session, program.environment, "CapitalizeEmployees", process);
    EXPECT_EQ(runWindow(window), data::RequestCompleted);

    EXPECT_EQ(window.outcome(), ProcessOutcome::Completed);
    EXPECT_EQ(process.done(), 200);
    EXPECT_TRUE(registeredWhileRunning);
    EXPECT_EQ(window.control<QProgressBar>("?Progress:Thermometer")->value(), 100);
    EXPECT_EQ(window.control<QLabel>("?Progress:PctText")->text(), QStringLiteral("100% Completed"));
    EXPECT_EQ(program.thread().GLOBALRESPONSE, data::RequestCompleted);
}

TEST_F(ProcessWindowTest, CancelStopsTheJobBetweenRowsAfterItsQuestion)
{
    CountingProcess process(50);
    ProcessWindow window(*program.session, program.environment, "CapitalizeEmployees", process);
    // The button is pressed from inside the step of row 5, yet the question must wait until that
    // step has returned.
    process.onRow = [&](std::int64_t row) {
        if (row == 5)
            window.press("?Progress:Cancel");
    };
    process.onCancel = [&] {
        Message question;
        question.text = "Do you wish to cancel?";
        question.buttons = "&Yes|&No";
        // The answer is the one-based position of the button, so 1 is "&Yes". The scripted reply
        // names it without the ampersand.
        return program.session->context().messages().ask(question) == 1;
    };
    program.messages.expect("Do you wish to cancel?", "Yes");

    EXPECT_EQ(runWindow(window), data::RequestCancelled);
    EXPECT_EQ(window.outcome(), ProcessOutcome::Cancelled);
    EXPECT_EQ(process.done(), 5);
    EXPECT_EQ(process.askedAt, (std::vector<std::int64_t>{5}));
    EXPECT_FALSE(process.askedInsideStep);
    EXPECT_EQ(program.thread().GLOBALRESPONSE, data::RequestCancelled);
}

TEST_F(ProcessWindowTest, ACloseRequestDuringARunBecomesItsCancelRequest)
{
    CountingProcess process(50);
    ProcessWindow window(*program.session, program.environment, "CapitalizeEmployees", process);
    bool stayedOpen = false;
    process.onRow = [&](std::int64_t row) {
        if (row == 3) {
            // close() must leave the window open, since its job is still in the middle of a row;
            // visibility is read at once, before the run can end. With no onCancel set, the
            // question is answered yes and the run stops at row 3.
            window.window().close();
            stayedOpen = window.window().isVisible();
        }
    };
    EXPECT_EQ(runWindow(window), data::RequestCancelled);
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(process.askedAt, (std::vector<std::int64_t>{3}));
}

TEST_F(ProcessWindowTest, TheWindowIsApplicationModalWhileTheRunHoldsATransaction)
{
    CountingProcess process(6);
    std::vector<Qt::WindowModality> modality;
    // The progress window is opened from a form so that it has a window below it and starts
    // window-modal. Pressing ?Lookup runs the whole job; ?OK then closes the form.
    program.script.on("UpdatePhoneNumber", [](WindowBase& caller) {
        caller.press("?Lookup");
        caller.press("?OK");
    });
    PhoneForm caller(*program.session, program.environment);
    caller.lookupAction = [&](PhoneForm&) {
        ProcessWindow window(*program.session, program.environment, "CapitalizeEmployees", process);
        process.onRow = [&](std::int64_t row) {
            // Modality is read one row after each change, because the window follows the
            // transaction between rows: logout in row 2 shows in row 3, commit in row 4 shows in
            // row 5.
            if (row == 1 || row == 3 || row == 5)
                modality.push_back(window.window().windowModality());
            if (row == 2) {
                ASSERT_EQ(program.session->logout(1, {}), 0);
            }
            if (row == 4) {
                ASSERT_EQ(program.session->commit(), 0);
            }
        };
        runWindow(window);
    };
    caller.run();
    EXPECT_EQ(modality, (std::vector<Qt::WindowModality>{Qt::WindowModal, Qt::ApplicationModal, Qt::WindowModal}));
}

TEST_F(ProcessWindowTest, SigtermDuringARunCancelsItAndTheProgramQuitsAfterwards)
{
    int quits = 0;
    ApplicationQuitGuard guard(*qApp, program.runs, program.globals, [&] { ++quits; });
    // Must hold before the signal is raised: with the default handling, SIGTERM would end the test
    // program itself. ASSERT leaves the test here if the guard has not caught it.
    ASSERT_TRUE(guard.catchesTerminate());
    CountingProcess process(1000);
    bool quitDuringRun = false;
    process.onRow = [&](std::int64_t row) {
        if (row == 3)
            std::raise(SIGTERM);
        quitDuringRun = quitDuringRun || quits > 0;
    };
    ProcessWindow window(*program.session, program.environment, "CapitalizeEmployees", process);
    EXPECT_EQ(runWindow(window), data::RequestCancelled);
    // The signal is not tied to an exact row, so the test asks only that the run ends early and
    // that one question came.
    EXPECT_LT(process.done(), 1000);
    EXPECT_EQ(process.askedAt.size(), 1u);
    EXPECT_FALSE(quitDuringRun);
    // The quit may come from the event loop after run() has returned, so this processes events for
    // up to a second until it arrives.
    QTRY_COMPARE_WITH_TIMEOUT(quits, 1, 1000);
}

TEST_F(ProcessWindowTest, TheApplicationsQuitDuringARunBecomesItsCancelRequest)
{
    int quits = 0;
    ApplicationQuitGuard guard(*qApp, program.runs, program.globals, [&] { ++quits; });
    CountingProcess process(50);
    process.onRow = [&](std::int64_t row) {
        if (row == 3) {
            QEvent quit(QEvent::Quit);
            // sendEvent delivers the quit before it returns, so the request is in place while row
            // 3 is still in its step and the count is exactly 3.
            QCoreApplication::sendEvent(qApp, &quit);
        }
    };
    ProcessWindow window(*program.session, program.environment, "CapitalizeEmployees", process);
    EXPECT_EQ(runWindow(window), data::RequestCancelled);
    EXPECT_EQ(process.done(), 3);
    QTRY_COMPARE_WITH_TIMEOUT(quits, 1, 1000);
}

TEST(ApplicationQuitGuardTest, WithoutARunTheProgramQuitsUnlessAWindowMustStayOpen)
{
    data::Globals globals;
    RunRegistry runs;
    int quits = 0;
    ApplicationQuitGuard guard(*qApp, runs, globals, [&] { ++quits; });
    EXPECT_FALSE(QGuiApplication::quitOnLastWindowClosed());

    globals.WE_CantCloseNow = 1;
    // A refused quit is not lost: the guard leaves WE_MustClose at 1 for the program to see.
    guard.requestQuit();
    EXPECT_EQ(quits, 0);
    EXPECT_EQ(globals.WE_MustClose, 1);

    globals.WE_CantCloseNow = 0;
    // With no run registered the callback is called inside requestQuit(), so the count is checked
    // without waiting for events.
    guard.requestQuit();
    EXPECT_EQ(quits, 1);
}

} // namespace
} // namespace corlane::fw::testing
