// The costs-by-type comparison window opened by its name alone, without the job overview having
// chosen the comparison: titled "Graph", no graph shown, Close answers cancelled; through the
// procedure registry as a caller outside this library reaches it. With the comparison chosen and
// shares in percent in the rows, the picture of the graph a user sees.

#include "cormisc/overview/jobs/windows/JobOverviewWindows.h"
#include "cormisc/windows/WindowTestProgram.h"
#include "framework/ChartView.h"
#include "framework/WindowBase.h"
#include "cordata/tables/JCHEADER.h"
#include "framework/core/ProcedureRegistry.h"
#include "runtime/Decimal.h"
#include "runtime/MessagePort.h"

#include <QDialog>
#include <Qt>

#include <gtest/gtest.h>

#include <string>

namespace corlane::cormisc {
namespace {

struct UnchosenKindCase {
    const char* kind;
    const char* picture;
};

class CostTypeComparisonWindowTest : public ::testing::TestWithParam<UnchosenKindCase> {
protected:
    CostTypeComparisonWindowTest() { registerJobOverviewWindows(registry); }

    testing::WindowTestProgram program{data::allTables()};
    fw::ProcedureRegistry registry;
};

TEST_P(CostTypeComparisonWindowTest, AnyOtherGraphKindShowsTheTitleGraphAndNoGraph)
{
    program.globals().JOBFIELD = "2701";
    program.globals().JobGraphKind = GetParam().kind;
    program.globals().JobCostTypeQueue.buffer.rowNumber = 1;
    program.globals().JobCostTypeQueue.buffer.name = "Labor";
    program.globals().JobCostTypeQueue.add(); // rows are there, but the kind does not ask for them
    program.session().thread().GLOBALREQUEST = data::ViewRecord;
    program.script.on(DrawGraphsJCName, [](fw::WindowBase& window) {
        EXPECT_EQ(window.window().windowTitle().toStdString(), "Graph");
        auto* graph = window.control<fw::ChartView>("?COSTSBYTYPECOMPARE");
        EXPECT_FALSE(graph->isVisible());
        EXPECT_TRUE(graph->chart().series.empty());
        testing::keepScreenshot(window.window(), GetParam().picture);
        window.press("?CLOSE");
    });
    EXPECT_TRUE(registry.call("DRAWGRAPHSJC", program.session(), program.environment));
    EXPECT_EQ(program.script.remaining(), 0u);
    EXPECT_EQ(program.session().thread().GLOBALRESPONSE, data::RequestCancelled);
    EXPECT_EQ(program.session().thread().GLOBALREQUEST, 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, CostTypeComparisonWindowTest,
                         ::testing::Values(UnchosenKindCase{"", "DrawGraphsJC"},
                                           UnchosenKindCase{"Costs by Type", "DrawGraphsJC-OtherKind"}));

TEST(CostTypeComparisonWindowShares, TheChosenComparisonDrawsTheSharesOfEachTypeInPercent)
{
    testing::WindowTestProgram program{data::allTables()};
    fw::ProcedureRegistry registry;
    registerJobOverviewWindows(registry);
    program.globals().JOBFIELD = "2701";
    program.globals().JobGraphKind = "Costs by Type Comparison";
    program.session().rec<data::JCHEADER>().JobID = "2701";
    program.session().rec<data::JCHEADER>().JobName = "Maple Street Medical Office";
    const struct {
        const char* name;
        const char* allJobs;
        const char* job;
    } shares[] = {{"Labor", "38.5", "42.0"}, {"Material", "27.0", "24.5"}, {"Subcontract", "21.5", "18.0"},
                  {"Equipment", "6.0", "8.5"}, {"General", "4.0", "3.0"},    {"Burden", "3.0", "4.0"}};
    Queue<data::JobCostTypeEntry>& queue = program.globals().JobCostTypeQueue;
    for (int row = 6; row >= 1; --row) { // added last type first: the graph sorts them
        queue.buffer = {};
        queue.buffer.rowNumber = static_cast<std::uint8_t>(row);
        queue.buffer.name = shares[row - 1].name;
        queue.buffer.budget = *Decimal::parse(shares[row - 1].allJobs);
        queue.buffer.cost = *Decimal::parse(shares[row - 1].job);
        queue.add();
    }
    program.script.on(DrawGraphsJCName, [](fw::WindowBase& window) {
        EXPECT_EQ(window.window().windowTitle().toStdString(), "Costs By Type for Job 2701 Compared to All Jobs");
        const report::Chart& chart = window.control<fw::ChartView>("?COSTSBYTYPECOMPARE")->chart();
        ASSERT_EQ(chart.series.size(), 2U);
        ASSERT_EQ(chart.series[1].points.size(), 6U);
        EXPECT_EQ(chart.series[1].name, "Job 2701 - Maple Street Medical Office");
        EXPECT_EQ(chart.series[1].points[0].name, "Labor");
        EXPECT_DOUBLE_EQ(chart.series[1].points[0].value, 42.0);
        EXPECT_EQ(chart.series[0].points[5].name, "Burden");
        EXPECT_DOUBLE_EQ(chart.series[0].points[5].value, 3.0);
        testing::keepScreenshot(window.window(), "DrawGraphsJC-Shares");
        window.press("?CLOSE");
    });
    DrawGraphsJC(program.session(), program.environment);
    EXPECT_EQ(program.script.remaining(), 0u);
}

// F7 checks the spelling of the focused control and ends with the window's message; the
// calculator key finds no entry to work on (the graph and "Close" are all the window has), so no
// calculator opens and the window stays; F10 presses "Close".
TEST(CostTypeComparisonWindowKeys, F7EndsWithTheSpellingMessageTheCalculatorKeyLeavesTheWindowAndF10Closes)
{
    testing::WindowTestProgram program{data::allTables()};
    program.globals().JOBFIELD = "2701";
    program.messages().expect("The spelling check is complete.", 1);
    bool closedByF10 = false;
    program.script.on(DrawGraphsJCName, [&](fw::WindowBase& window) {
        window.select("?CLOSE");
        window.pressKey(Qt::Key_F7);
        window.pressKey(Qt::Key_F12);
        EXPECT_FALSE(window.closing());
        testing::keepScreenshot(window.window(), "DrawGraphsJC-Keys");
        window.pressKey(Qt::Key_F10);
        closedByF10 = window.closing();
        if (!closedByF10)
            window.press("?CLOSE");
    });
    DrawGraphsJC(program.session(), program.environment);
    EXPECT_EQ(program.script.remaining(), 0u);
    EXPECT_TRUE(closedByF10);
    EXPECT_EQ(program.messages().remaining(), 0u);
    ASSERT_FALSE(program.messages().shown().empty());
    EXPECT_EQ(program.messages().shown().back().caption, "Spelling");
    EXPECT_EQ(program.messages().shown().back().icon, MessageIcon::Information);
    EXPECT_TRUE(program.dialogs.calculatorInputs().empty());
    EXPECT_EQ(program.session().thread().GLOBALRESPONSE, data::RequestCancelled);
}

} // namespace
} // namespace corlane::cormisc
