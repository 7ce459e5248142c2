// The second payables graph: empty before the graph window has drawn the payables, then the
// same six points; a picture of each.

#include "cormisc/overview/company/OverviewModule.h"
#include "cormisc/overview/company/windows/DrawGraphs.h"
#include "cormisc/overview/company/windows/DrawGraphsChartPro.h"
#include "cormisc/windows/WindowTestProgram.h"
#include "framework/WindowBase.h"
#include "tests/cormisc/overview/company/OverviewCompany.h"

#include <QDialog>

#include <gtest/gtest.h>

namespace corlane::cormisc::overviewtest {

// Runs the three windows in turn over a single OverviewModule, which is what carries the points
// from one to the next. DrawGraphs fills APGraphQueue from the figures when the group is "AP";
// DrawGraphsChartPro leaves the queue as it finds it.
TEST(DrawGraphsChartProTest, ShowsThePayablesPointsTheGraphWindowLastDrew)
{
    testing::WindowTestProgram program{data::allTables()};
    OverviewCompany rows{program.company};
    OverviewModule module;
    // Two figures with different amounts, so that a point taken from the wrong one shows up below.
    module.figures.AP1Week = money("300.00");
    module.figures.APAging[1] = money("120.00");
    program.script.on(DrawGraphsChartProName, [](fw::WindowBase& window) {
        EXPECT_EQ(window.window().windowTitle().toStdString(), "Graph");
        EXPECT_NE(window.control("?APGRAPH"), nullptr);
        testing::keepScreenshot(window.window(), "DrawGraphsChartPro-Empty");
        window.press("?CLOSE");
    });
    DrawGraphsChartPro(program.session(), program.environment, module);
    EXPECT_TRUE(module.APGraphQueue.empty()); // nothing drawn yet: nothing to show

    module.GraphGroup = "AP";
    program.script.on(DrawGraphsName, [](fw::WindowBase& window) { window.press("?CLOSE"); });
    DrawGraphs(program.session(), program.environment, module);
    // An assertion that ends the test, because the lines below index into the queue.
    ASSERT_EQ(module.APGraphQueue.size(), 6u);
    EXPECT_EQ(module.APGraphQueue[0].value, money("300.00"));
    // The aging figures sit further along in the queue than in their array, since AP1Week takes
    // point 0: APAging[1], 120.00, arrives as point 2.
    EXPECT_EQ(module.APGraphQueue[2].name, "31-60 Days");
    EXPECT_EQ(module.APGraphQueue[2].value, money("120.00"));

    program.script.on(DrawGraphsChartProName, [](fw::WindowBase& window) {
        testing::keepScreenshot(window.window(), "DrawGraphsChartPro");
        window.pressKey(Qt::Key_F10); // presses Close
        EXPECT_TRUE(window.closing());
    });
    DrawGraphsChartPro(program.session(), program.environment, module);
    // Nothing remaining means that every scripted window did open, so the checks inside the
    // handlers were run.
    EXPECT_EQ(program.script.remaining(), 0u);
}

} // namespace corlane::cormisc::overviewtest
