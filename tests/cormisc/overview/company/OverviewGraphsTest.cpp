// The points of the overview's graphs: open orders by issue month across the year's end, income
// and profit by regular fiscal period, and the dashboard's aging figures.

#include "cormisc/overview/company/OverviewGraphs.h"
#include "tests/cormisc/overview/company/OverviewCompany.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corlane::cormisc::overviewtest {

namespace graphstest {

// Checks the charts that overviewGraph fills, from database rows for the order and profit graphs
// and from an OverviewFigures for the aging graphs. Each test builds an OverviewCompany, adds its
// rows or figures and asks for one graph by its code. pointsOf then turns a series into texts such
// as "Sep 200", so that names and values are compared together. Its cast drops the decimals, and
// at() throws when the chart has no such series.
std::vector<std::string> pointsOf(const report::Chart& chart, std::size_t series = 0)
{
    std::vector<std::string> shown;
    for (const report::ChartPoint& point : chart.series.at(series).points)
        shown.push_back(point.name + " " + std::to_string(static_cast<long long>(point.value)));
    return shown;
}

} // namespace graphstest

using namespace graphstest;

TEST(OverviewGraphs, OpenOrdersInJanuaryAreTheMonthsSinceSeptember)
{
    OverviewCompany test;
    test.company.context.setToday(makeDate(1, 15, 2027));
    test.addOrder(1, "100.00", 0, makeDate(1, 3, 2027));
    test.addOrder(2, "200.00", 0, makeDate(12, 31, 2026));
    test.addOrder(3, "300.00", 1, makeDate(9, 1, 2026));
    // Takes 100.00 off order 3, which is why September shows 300 - 100 = 200.
    test.addOrderLine(1, 3, "100.00");
    test.addOrder(4, "400.00", 0, makeDate(8, 31, 2026));   // before September: "Prior"
    test.addOrder(5, "500.00", 0, makeDate(2, 1, 2027));    // a later month: nowhere
    test.addOrder(6, "600.00", 2, makeDate(1, 5, 2027));    // fully reconciled: not read
    report::Chart chart;
    ASSERT_EQ(overviewGraph(test.session(), OverviewFigures(), 1, "PO", chart), 0);
    EXPECT_EQ(pointsOf(chart), (std::vector<std::string>{"Prior 400", "Sep 200", "Oct 0", "Nov 0", "Dec 200",
                                                         "Jan 100"}));
    EXPECT_EQ(chart.categoryAxisTitle, "Recent Months");
}

TEST(OverviewGraphs, ProfitSkipsOneDayAndYearEndPeriods)
{
    OverviewCompany test;
    test.company.globals.CURRENTFISCALPERIOD = 14;
    test.addPeriod(13, makeDate(12, 31, 2027), makeDate(12, 31, 2027) + 1, 1); // year-end
    test.addPeriod(14, makeDate(1, 1, 2028), makeDate(1, 1, 2028));             // one day
    // Income is held as a negative amount: -1000.00 in period 11 is drawn as 1000, and the profit
    // there is 1000 - 600 = 400.
    test.addAccount("4000", "S", "-1000.00", 11);
    test.addAccount("5000", "E", "600.00", 11);
    // Must not surface in a point, because period 13 is a year-end period.
    test.addBalance("4000", 13, "-77.00");
    test.addStatementLine(1, 1, 10, "S", true, "4000");
    test.addStatementLine(2, 1, 20, "M", false, "5000");
    report::Chart chart;
    ASSERT_EQ(overviewGraph(test.session(), OverviewFigures(), 1, "Profit", chart), 0);
    ASSERT_EQ(chart.series.size(), 2u);
    const std::vector<std::string> profit = pointsOf(chart, 0);
    ASSERT_EQ(profit.size(), 11u); // periods 2 to 12
    EXPECT_EQ(profit.front(), "FP2 0");
    // The points begin at period 2, so index 9 is period 11.
    EXPECT_EQ(profit[9], "FP11 400");
    EXPECT_EQ(pointsOf(chart, 1)[9], "FP11 1000");
}

TEST(OverviewGraphs, AgingPointsAreTheDashboardsFigures)
{
    OverviewCompany test;
    OverviewFigures figures;
    figures.AgingDesc = {"1-30 Days", "31-60 Days", "61-90 Days", "91-120 Days", "121+ Days"};
    figures.ARAgingCurrent = money("10.00");
    figures.ARAging[4] = money("50.00");
    // The Current point of the payables is the sum of the weeks ahead, here 1.00 + 2.00 = 3.
    figures.AP1Week = money("1.00");
    figures.AP3Weeks = money("2.00");
    report::Chart chart;
    ASSERT_EQ(overviewGraph(test.session(), figures, 1, "AR", chart), 0);
    EXPECT_EQ(pointsOf(chart).front(), "Current 10");
    EXPECT_EQ(pointsOf(chart).back(), "121+ Days 50");
    ASSERT_EQ(overviewGraph(test.session(), figures, 1, "AP", chart), 0);
    EXPECT_EQ(pointsOf(chart).front(), "Current 3");
    // The chart still holds the payables series at this point, so an unknown code has to empty it
    // and still return 0.
    ASSERT_EQ(overviewGraph(test.session(), figures, 1, "XX", chart), 0);
    EXPECT_TRUE(chart.series.empty());
}

} // namespace corlane::cormisc::overviewtest
