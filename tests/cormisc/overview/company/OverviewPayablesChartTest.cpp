// The payables points kept for the second payables graph, and how it draws them.

#include "cormisc/overview/company/OverviewPayablesChart.h"
#include "tests/cormisc/overview/company/OverviewCompany.h"

#include <gtest/gtest.h>

namespace corlane::cormisc::overviewtest {

// Checks the two steps behind the second payables graph. payablesGraphPoints turns an
// OverviewFigures into six numbered points, and payablesChart draws a list of such points as one
// series each, with the number and value in the series name and the caption in the tip. The tests
// feed each step by hand, so neither needs a database.
TEST(PayablesChart, PointsAreTheWeeksAheadThenTheFivePastDueBuckets)
{
    OverviewFigures figures;
    figures.AP1Week = money("100.00");
    figures.AP2Weeks = money("50.00");
    figures.AP3Weeks = money("150.00");
    figures.APAgingCurrent = money("999.00"); // not a point of its own
    // Gives the buckets 10, 20, 30, 40 and 50, all different, so a swapped bucket would show.
    for (std::size_t i = 0; i < 5; ++i)
        figures.APAging[i] = Decimal(static_cast<long long>(10 * (i + 1)));
    const std::vector<GraphPoint> points = payablesGraphPoints(figures);
    ASSERT_EQ(points.size(), 6u);
    const char* names[6] = {"Current", "1-30 Days", "31-60 Days", "61-90 Days", "91-120 Days", "121+ Days"};
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(points[i].number, static_cast<int>(i) + 1);
        EXPECT_EQ(points[i].name, names[i]);
    }
    EXPECT_EQ(points[0].value, money("300.00"));
    EXPECT_EQ(points[5].value, money("50.00"));
}

TEST(PayablesChart, TheLegendShowsEachPointsNumberAColonAndItsValue)
{
    const report::Chart chart =
        payablesChart({{1, "Current", money("300.00")}, {2, "1-30 Days", money("1234.56")}, {3, "31-60 Days", money("0")}});
    ASSERT_EQ(chart.series.size(), 3u);
    EXPECT_EQ(chart.legend, report::ChartLegend::Series);
    EXPECT_EQ(chart.series[0].name, "1: 300");
    // The legend rounds 1234.56 to a whole 1235, while the point itself keeps its cents.
    EXPECT_EQ(chart.series[1].name, "2: 1235");
    EXPECT_EQ(chart.series[2].name, "3: 0");
    ASSERT_EQ(chart.series[1].points.size(), 1u);
    EXPECT_EQ(chart.series[1].points[0].tip, "1-30 Days");
    EXPECT_DOUBLE_EQ(chart.series[1].points[0].value, 1234.56);
    EXPECT_TRUE(payablesChart({}).series.empty());
}

} // namespace corlane::cormisc::overviewtest
