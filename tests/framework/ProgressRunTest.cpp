// What a progress window's run does to the window and the program: the registration, the
// modality that follows the session's transaction, the redisplay hook and the repaint pacing.

#include "SampleWindows.h"
#include "TestProgram.h"

#include "framework/ProgressRun.h"

#include <functional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace corlane::fw::testing {
namespace {

// A window that works by itself: it starts its run as it opens, does `work` and closes. The
// run's routines redisplay through `hook`, as a posting's routines do through their module.
class RunningWindow : public WindowBase {
public:
    RunningWindow(TestProgram& program, ProgressRun::Clock clock = {})
        : WindowBase(*program.session, program.environment, "CapitalizeEmployees"), progress(*this, std::move(clock))
    {
    }

    ProgressRun progress;
    ProgressRun::Hook hook;
    std::function<void()> work;
    int cancelRequests = 0;
    int redisplays = 0;

protected:
    bool worksByItself() const override { return true; }
    void ready() override
    {
        const ProgressRun::Running running =
            progress.start([this] { ++cancelRequests; }, hook, [this] { ++redisplays; });
        if (work)
            work();
        close(data::RequestCompleted);
    }
};

class ProgressRunTest : public ::testing::Test {
protected:
    void TearDown() override { EXPECT_EQ(program.script.remaining(), 0u) << "scripted window actions left over"; }

    // Runs the window from a form of the program, so that it opens window-modal over it;
    // `beforeTheRun` runs in the form first.
    void runFromAForm(RunningWindow& window, const std::function<void()>& beforeTheRun = {})
    {
        program.script.on("UpdatePhoneNumber", [&](WindowBase& caller) {
            if (beforeTheRun)
                beforeTheRun();
            caller.press("?Lookup");
            caller.press("?OK");
        });
        PhoneForm caller(*program.session, program.environment);
        caller.lookupAction = [&](PhoneForm&) { window.run(); };
        caller.run();
    }

    TestProgram program;
};

TEST_F(ProgressRunTest, TheWindowIsApplicationModalExactlyWhileTheSessionHoldsATransaction)
{
    RunningWindow window(program);
    std::vector<Qt::WindowModality> modality;
    const auto note = [&] {
        window.progress.followTransaction();
        modality.push_back(window.window().windowModality());
    };
    window.work = [&] {
        note();
        ASSERT_EQ(program.session->logout(1, {}), 0);
        note();
        note();
        ASSERT_EQ(program.session->commit(), 0);
        note();
        ASSERT_EQ(program.session->logout(1, {}), 0);
        note();
        ASSERT_EQ(program.session->rollback(), 0);
        note();
    };
    runFromAForm(window);
    EXPECT_EQ(modality, (std::vector<Qt::WindowModality>{Qt::WindowModal, Qt::ApplicationModal, Qt::ApplicationModal,
                                                         Qt::WindowModal, Qt::ApplicationModal, Qt::WindowModal}));
}

TEST_F(ProgressRunTest, ARunStartedInsideATransactionIsApplicationModalAtOnce)
{
    // A report previewed in the middle of a posting starts while the posting holds its tables.
    RunningWindow window(program);
    std::vector<Qt::WindowModality> modality;
    window.work = [&] {
        modality.push_back(window.window().windowModality());
        ASSERT_EQ(program.session->commit(), 0);
        window.progress.followTransaction();
        modality.push_back(window.window().windowModality());
    };
    runFromAForm(window, [&] { ASSERT_EQ(program.session->logout(1, {}), 0); });
    EXPECT_EQ(modality, (std::vector<Qt::WindowModality>{Qt::ApplicationModal, Qt::WindowModal}));
}

TEST_F(ProgressRunTest, TheRunIsRegisteredAndTakesTheProgramsCancelRequestsWhileItWorks)
{
    RunningWindow window(program);
    bool activeWhileRunning = false;
    bool runningWhileRunning = false;
    window.work = [&] {
        activeWhileRunning = program.runs.active();
        runningWhileRunning = window.progress.running();
        program.runs.requestCancel();
        program.runs.requestCancel();
    };
    EXPECT_FALSE(window.progress.running());
    EXPECT_EQ(window.run(), data::RequestCompleted);

    EXPECT_TRUE(activeWhileRunning);
    EXPECT_TRUE(runningWhileRunning);
    EXPECT_EQ(window.cancelRequests, 2);
    EXPECT_FALSE(program.runs.active());
    EXPECT_FALSE(window.progress.running());
    program.runs.requestCancel();
    EXPECT_EQ(window.cancelRequests, 2);
}

TEST_F(ProgressRunTest, TheHookLeadsToTheWindowWhileTheRunWorksAndIsGivenBackWhenItEnds)
{
    struct Case {
        const char* name;
        bool workFails;
    };
    for (const Case& c : {Case{"the work ends", false}, Case{"the work throws", true}}) {
        SCOPED_TRACE(c.name);
        RunningWindow window(program);
        int earlierCalls = 0;
        window.hook = [&] { ++earlierCalls; };
        window.work = [&] {
            window.hook();
            window.hook();
            if (c.workFails)
                throw std::runtime_error("the disk is full");
        };
        if (c.workFails)
            EXPECT_THROW(window.run(), std::runtime_error);
        else
            EXPECT_EQ(window.run(), data::RequestCompleted);

        EXPECT_EQ(window.redisplays, 2);
        EXPECT_EQ(earlierCalls, 0);
        ASSERT_TRUE(window.hook);
        window.hook();
        EXPECT_EQ(earlierCalls, 1);
        EXPECT_EQ(window.redisplays, 2);
        EXPECT_FALSE(program.runs.active());
        EXPECT_FALSE(window.progress.running());
        EXPECT_FALSE(window.window().isVisible());
    }
}

TEST_F(ProgressRunTest, RepaintsAreDueAtMostEveryFiftyMilliseconds)
{
    std::int64_t now = 1000;
    RunningWindow window(program, [&] { return now; });
    std::vector<std::int64_t> dueAt;
    window.work = [&] {
        // The start counts as a repaint; then a row every 7 ms, for 700 ms.
        for (now = 1007; now <= 1700; now += 7)
            if (window.progress.repaintDue())
                dueAt.push_back(now);
    };
    EXPECT_EQ(window.run(), data::RequestCompleted);

    ASSERT_FALSE(dueAt.empty());
    EXPECT_EQ(dueAt.front(), 1056);
    for (std::size_t i = 1; i < dueAt.size(); ++i)
        EXPECT_GE(dueAt[i] - dueAt[i - 1], ProgressRun::RepaintMilliseconds) << "at " << dueAt[i];
    // Each repaint waits for the first row at least 50 ms after the one before: 56 ms apart.
    EXPECT_EQ(dueAt.size(), 12u);
    EXPECT_EQ(dueAt.back(), 1672);
}

TEST_F(ProgressRunTest, ARepaintIsDueOnTheFiftiethMillisecondAndNotBefore)
{
    struct Step {
        std::int64_t at;
        bool due;
    };
    // Started at 1000; each due repaint starts the next 50 ms.
    const std::vector<Step> steps{{1000, false}, {1049, false}, {1050, true}, {1051, false}, {1099, false},
                                  {1100, true},  {1180, true},  {1229, false}, {1230, true}};
    std::int64_t now = 1000;
    RunningWindow window(program, [&] { return now; });
    window.work = [&] {
        for (const Step& step : steps) {
            now = step.at;
            EXPECT_EQ(window.progress.repaintDue(), step.due) << "at " << step.at;
        }
    };
    EXPECT_EQ(window.run(), data::RequestCompleted);
}

} // namespace
} // namespace corlane::fw::testing
