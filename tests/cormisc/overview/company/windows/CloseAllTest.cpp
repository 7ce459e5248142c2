// Close All: from a window four calls deep above OverviewSaved every window of the chain closes,
// innermost first, then "Closing..."; with no root registered only "Closing..." closes; a window
// that refuses to close stops it there; two roots close each their own chain; a close-down of
// the program while a window must not close now leaves the chain and "Closing..." open.

#include "cormisc/frame/windows/CormiscWindow.h"
#include "cormisc/overview/company/OverviewModule.h"
#include "cormisc/overview/company/windows/CloseAll.h"
#include "cormisc/overview/company/windows/OverviewSaved.h"
#include "cormisc/windows/WindowTestProgram.h"
#include "framework/ApplicationQuitGuard.h"
#include "framework/StartWindow.h"
#include "framework/core/ProcedureRegistry.h"
#include "support/EventsUntil.h"
#include "tests/cormisc/overview/company/OverviewCompany.h"

#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corlane::cormisc::overviewtest {

// A drill-down of the chain: its "Open" button opens the next one, its "Close &All" button starts
// Close All; it notes when it closes. One that refuses stays open when asked to close.
class ChainWindow : public CormiscWindow {
public:
    ChainWindow(data::Session& session, fw::WindowEnvironment& environment, std::string name,
                std::vector<std::string>& closed, std::function<void()> openNext, bool refuses = false)
        : CormiscWindow(session, environment, name), name_(std::move(name)), closed_(closed),
          openNext_(std::move(openNext)), refuses_(refuses)
    {
        setOkControl({});
        setCancelControl("?CLOSE");
        window().setWindowTitle(QString::fromStdString(name_));
        auto* layout = new QVBoxLayout(&window());
        for (const char* equate : {"?OPEN", CloseAllButton, "?CLOSE"}) {
            auto* button = new QPushButton(QString::fromUtf8(equate), &window());
            setEquate(*button, equate);
            layout->addWidget(button);
        }
        onAccepted("?OPEN", [this] {
            if (openNext_)
                openNext_();
        });
        onAccepted(CloseAllButton, [this] { startCloseAll(*this); });
    }

    // A window that is the root of a chain of its own while it is open (a job viewer opened for
    // one job).
    bool registersAsRoot = false;

protected:
    void open() override
    {
        CormiscWindow::open();
        if (registersAsRoot)
            registerOverviewRoot(*this);
    }
    fw::Level takeCloseRequest() override
    {
        if (refuses_ && !released)
            return fw::Level::Notify; // as a form that asks about its edits and is told to stay
        return CormiscWindow::takeCloseRequest();
    }
    void kill() override
    {
        if (registersAsRoot)
            unregisterOverviewRoot(*this);
        closed_.push_back(name_);
        CormiscWindow::kill();
    }

public:
    bool released = false;

private:
    std::string name_;
    std::vector<std::string>& closed_;
    std::function<void()> openNext_;
    bool refuses_;
};

class CloseAllTest : public ::testing::Test {
protected:
    CloseAllTest()
    {
        // Four windows deep: the first opened by a region of the dashboard.
        registry.add("OVBrowseARCust", "Chain", [this](data::Session& session, fw::WindowEnvironment& environment) {
            runChain(session, environment, 1);
        });
        rows.addCustomer(1);
        rows.addARInvoice({.amount = "100.00", .dueOffset = 1});
    }

    void runChain(data::Session& session, fw::WindowEnvironment& environment, int depth)
    {
        const std::string name = "Drill" + std::to_string(depth);
        ChainWindow window(session, environment, name, closed,
                           depth < 4 ? std::function<void()>([&, depth] { runChain(session, environment, depth + 1); })
                                     : std::function<void()>(),
                           depth == refusingDepth);
        window.registersAsRoot = depth == rootDepth;
        window.run();
    }

    // Drill1 to Drill3 open the next; with `closeAfter` each closes itself once the next has closed.
    void scriptChain(const std::function<void(fw::WindowBase&)>& last, bool closeAfter = false)
    {
        for (int depth = 1; depth < 4; ++depth)
            program.script.on("Drill" + std::to_string(depth), [closeAfter](fw::WindowBase& window) {
                window.press("?OPEN");
                if (closeAfter)
                    window.press("?CLOSE");
            });
        program.script.on("Drill4", last);
    }

    testing::WindowTestProgram program{data::allTables()};
    OverviewCompany rows{program.company};
    OverviewModule module;
    fw::ProcedureRegistry registry;
    std::vector<std::string> closed;
    int refusingDepth = 0;
    int rootDepth = 0;
};

TEST_F(CloseAllTest, ClosesTheWholeChainInnermostFirstThenItself)
{
    program.script.on(OverviewSavedName, [](fw::WindowBase& window) { window.press("?CURRENTARBALANCEREGION"); });
    bool closingShown = false;
    scriptChain([&](fw::WindowBase& window) {
        window.press(CloseAllButton);
        closingShown = program.environment.startedCount() == 1;
    });
    program.script.on(CloseAllName, [&](fw::WindowBase& window) {
        auto* prompt = qobject_cast<QLabel*>(window.control("?PROMPT1"));
        EXPECT_EQ(prompt != nullptr ? prompt->text().toStdString() : "", "Closing...");
        testing::keepScreenshot(window.window(), "CloseAll");
    });
    OverviewSaved(program.session(), program.environment, module, registry);
    closed.push_back("OverviewSaved");
    EXPECT_TRUE(closingShown);
    EXPECT_EQ(closed, (std::vector<std::string>{"Drill4", "Drill3", "Drill2", "Drill1", "OverviewSaved"}));
    ASSERT_TRUE(testsupport::runEventsUntil([&] { return program.environment.startedCount() == 0; }));
    EXPECT_EQ(program.script.remaining(), 0u);
}

TEST_F(CloseAllTest, WithoutARootOnlyClosingCloses)
{
    std::size_t startedWhileOpen = 0;
    scriptChain([&](fw::WindowBase& window) {
        window.press(CloseAllButton);
        startedWhileOpen = program.environment.startedCount();
        EXPECT_TRUE(testsupport::runEventsUntil([&] { return program.environment.startedCount() == 0; }));
        EXPECT_TRUE(closed.empty());
        window.press("?CLOSE");
    }, true);
    program.script.on(CloseAllName, [](fw::WindowBase&) {});
    runChain(program.session(), program.environment, 1);
    EXPECT_EQ(startedWhileOpen, 1u);
    EXPECT_EQ(closed, (std::vector<std::string>{"Drill4", "Drill3", "Drill2", "Drill1"}));
}

TEST_F(CloseAllTest, AWindowThatRefusesToCloseStopsCloseAll)
{
    refusingDepth = 2;
    ChainWindow* refusing = nullptr;
    program.script.on(OverviewSavedName, [](fw::WindowBase& window) {
        window.press("?CURRENTARBALANCEREGION");
        window.press("?CLOSE");
    });
    program.script.on("Drill1", [](fw::WindowBase& window) {
        window.press("?OPEN");
        window.press("?CLOSE");
    });
    program.script.on("Drill2", [&](fw::WindowBase& window) {
        refusing = dynamic_cast<ChainWindow*>(&window);
        window.press("?OPEN");
        // Drill4 and Drill3 closed; Drill2 stayed, and Close All gave up rather than go past it.
        EXPECT_TRUE(testsupport::runEventsUntil([&] { return program.environment.startedCount() == 0; }));
        EXPECT_EQ(closed, (std::vector<std::string>{"Drill4", "Drill3"}));
        refusing->released = true;
        window.press("?CLOSE");
    });
    program.script.on("Drill3", [](fw::WindowBase& window) { window.press("?OPEN"); });
    program.script.on("Drill4", [](fw::WindowBase& window) { window.press(CloseAllButton); });
    program.script.on(CloseAllName, [](fw::WindowBase&) {});
    OverviewSaved(program.session(), program.environment, module, registry);
    EXPECT_EQ(closed, (std::vector<std::string>{"Drill4", "Drill3", "Drill2", "Drill1"}));
}

TEST_F(CloseAllTest, ACloseDownWhileAWindowMustNotCloseLeavesTheChainOpen)
{
    int quits = 0;
    fw::ApplicationQuitGuard guard(*qApp, program.environment.runs(), program.globals(), [&] { ++quits; });
    std::vector<std::string> closedAtCloseDown{"none"};
    program.script.on(OverviewSavedName, [](fw::WindowBase& window) { window.press("?CURRENTARBALANCEREGION"); });
    scriptChain([](fw::WindowBase& window) { window.press(CloseAllButton); });
    program.script.on(CloseAllName, [&](fw::WindowBase&) {
        // The desktop's session end while a window that must not close now is open.
        program.globals().WE_CantCloseNow = 1;
        QEvent quit(QEvent::Quit);
        QCoreApplication::sendEvent(qApp, &quit);
        closedAtCloseDown = closed;
        program.globals().WE_CantCloseNow = 0;
    });
    OverviewSaved(program.session(), program.environment, module, registry);
    EXPECT_EQ(quits, 0);
    EXPECT_EQ(program.globals().WE_MustClose, 1);
    EXPECT_TRUE(closedAtCloseDown.empty());
    // Close All then went on as asked.
    EXPECT_EQ(closed, (std::vector<std::string>{"Drill4", "Drill3", "Drill2", "Drill1"}));
    ASSERT_TRUE(testsupport::runEventsUntil([&] { return program.environment.startedCount() == 0; }));
}

} // namespace corlane::cormisc::overviewtest

namespace corlane::cormisc::overviewtest {

TEST_F(CloseAllTest, EachRootClosesItsOwnChain)
{
    // Drill2 is a root of its own: Close All above it closes Drill4, Drill3 and Drill2 and stops
    // there; Close All in Drill1 then closes Drill1 and the dashboard.
    rootDepth = 2;
    program.script.on(OverviewSavedName, [](fw::WindowBase& window) { window.press("?CURRENTARBALANCEREGION"); });
    program.script.on("Drill1", [&](fw::WindowBase& window) {
        window.press("?OPEN");
        EXPECT_TRUE(testsupport::runEventsUntil([&] { return program.environment.startedCount() == 0; }));
        EXPECT_EQ(closed, (std::vector<std::string>{"Drill4", "Drill3", "Drill2"}));
        window.press(CloseAllButton);
    });
    program.script.on("Drill2", [](fw::WindowBase& window) { window.press("?OPEN"); });
    program.script.on("Drill3", [](fw::WindowBase& window) { window.press("?OPEN"); });
    program.script.on("Drill4", [](fw::WindowBase& window) { window.press(CloseAllButton); });
    program.script.on(CloseAllName, [](fw::WindowBase&) {});
    program.script.on(CloseAllName, [](fw::WindowBase&) {});
    OverviewSaved(program.session(), program.environment, module, registry);
    closed.push_back("OverviewSaved");
    EXPECT_EQ(closed, (std::vector<std::string>{"Drill4", "Drill3", "Drill2", "Drill1", "OverviewSaved"}));
    ASSERT_TRUE(testsupport::runEventsUntil([&] { return program.environment.startedCount() == 0; }));
}

} // namespace corlane::cormisc::overviewtest

#include "cormisc/overview/company/windows/OverviewStandIns.h"

namespace corlane::cormisc::overviewtest {

TEST(OverviewStandInsTest, AFiguresListClosesWithTheDashboardOnCloseAll)
{
    testing::WindowTestProgram program{data::allTables()};
    OverviewCompany rows{program.company};
    rows.addCustomer(1);
    rows.addARInvoice({.amount = "100.00", .dueOffset = 1});
    OverviewModule module;
    fw::ProcedureRegistry registry;
    registerOverviewStandIns(registry, module);
    program.script.on(OverviewSavedName, [](fw::WindowBase& window) { window.press("?CURRENTARBALANCEREGION"); });
    program.script.on("OVBrowseARCust", [](fw::WindowBase& window) {
        EXPECT_EQ(window.window().windowTitle().toStdString(), "Accounts Receivable Overview");
        testing::keepScreenshot(window.window(), "OVBrowseARCust-StandIn");
        window.press(CloseAllButton);
    });
    program.script.on(CloseAllName, [](fw::WindowBase&) {});
    OverviewSaved(program.session(), program.environment, module, registry);
    ASSERT_TRUE(testsupport::runEventsUntil([&] { return program.environment.startedCount() == 0; }));
    EXPECT_EQ(program.script.remaining(), 0u);
}

TEST(OverviewStandInsTest, TheJobListWithoutARootClosesItselfAlone)
{
    testing::WindowTestProgram program{data::allTables()};
    OverviewModule module;
    fw::ProcedureRegistry registry;
    registerOverviewStandIns(registry, module);
    program.script.on("OVBrowseJCHeader", [](fw::WindowBase& window) { window.press(CloseAllButton); });
    ASSERT_TRUE(registry.call("OVBrowseJCHeader", program.session(), program.environment));
    EXPECT_EQ(program.environment.startedCount(), 0u);
    EXPECT_EQ(program.script.remaining(), 0u);
}

} // namespace corlane::cormisc::overviewtest
