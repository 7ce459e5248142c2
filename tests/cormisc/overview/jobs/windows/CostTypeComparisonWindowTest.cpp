// The costs-by-type comparison window opened by its name alone, without the job overview having
// chosen the comparison: titled "Graph", no graph shown, Close answers cancelled; through the
// procedure registry as a caller outside this library reaches it.

#include "cormisc/overview/jobs/windows/JobOverviewWindows.h"
#include "cormisc/windows/WindowTestProgram.h"
#include "framework/ChartView.h"
#include "framework/WindowBase.h"
#include "framework/core/ProcedureRegistry.h"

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

} // namespace
} // namespace corlane::cormisc
