// Finding the point under a position: the clicked bar by series and index, a line point within
// reach, a pie slice by its angle, and nothing between them.
#include "framework/report/ChartGeometry.h"
#include "framework/report/ChartHitTest.h"
#include "framework/report/ReportColor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <optional>
#include <string>

namespace {

using namespace corlane::report;

// Each test lays out a chart at this resolution inside hitArea and asks chartPointAt about
// positions taken from the resulting geometry. The probes therefore move with the layout when its
// margins or spacing change.
constexpr double HitDotsPerInch = 100;
const QRectF hitArea(0, 0, 800, 600);

Chart threeByTwoBars()
{
    Chart chart;
    chart.series = {{"Costs", NoColor, std::nullopt, {{"100", 50, "", NoColor}, {"200", 80, "", NoColor}}},
                    {"Budget", NoColor, std::nullopt, {{"100", 60, "", NoColor}, {"200", 40, "", NoColor}}},
                    {"Projected", NoColor, std::nullopt, {{"100", 70, "", NoColor}, {"200", 90, "", NoColor}}}};
    return chart;
}

// Writes a hit as "series/point", such as "1/0", and a miss as "none", so that hits and misses are
// compared by one string and a failure prints readably.
std::string hitText(const std::optional<ChartHit>& hit)
{
    return hit ? std::to_string(hit->series) + "/" + std::to_string(hit->point) : "none";
}

TEST(ChartHitTest, EachBarAnswersItsSeriesAndPointIndex)
{
    const ChartGeometry geometry = layOutChart(threeByTwoBars(), hitArea, HitDotsPerInch);
    ASSERT_EQ(geometry.bars.size(), 6u);
    for (const ChartBar& bar : geometry.bars) {
        // The expected text comes from the bar's own indices, so this check holds whatever order
        // the layout lists its bars in.
        const std::optional<ChartHit> hit = chartPointAt(geometry, bar.rect.center());
        EXPECT_EQ(hitText(hit), std::to_string(bar.series) + "/" + std::to_string(bar.point));
    }
}

TEST(ChartHitTest, AboveABarBetweenTheBarsAndOutsideThePlotNothingIsHit)
{
    const ChartGeometry geometry = layOutChart(threeByTwoBars(), hitArea, HitDotsPerInch);
    // Bars are listed series by series with two points each, so series 1, point 1 stands at 1 * 2
    // + 1 = 3. Its neighbours in the group are 80 and 90 high, so a spot just above it lies
    // between taller bars; a search by column alone would wrongly answer "1/1".
    const ChartBar& lowBudget = geometry.bars[3]; // Budget of "200": 40, the lowest
    const ChartBar& firstCost = geometry.bars[0];
    const struct {
        const char* where;
        QPointF at;
    } misses[] = {
        {"over the lowest bar", QPointF(lowBudget.rect.center().x(), lowBudget.rect.top() - 5)},
        {"left of the first bar", QPointF(firstCost.rect.left() - 2, firstCost.rect.center().y())},
        {"the title", geometry.title.rect.center()},
        {"outside the chart", QPointF(-10, -10)},
    };
    for (const auto& miss : misses)
        EXPECT_EQ(hitText(chartPointAt(geometry, miss.at)), "none") << miss.where;
}

TEST(ChartHitTest, ALinePointIsHitWithinReachAndTheNearestOneWins)
{
    Chart chart;
    chart.kind = ChartKind::Line;
    chart.series = {{"Costs", NoColor, std::nullopt, {{"a", 10, "", NoColor}, {"b", 30, "", NoColor}, {"c", 20, "", NoColor}}},
                    {"Billings", NoColor, std::nullopt, {{"a", 0, "", NoColor}, {"b", 5, "", NoColor}, {"c", 25, "", NoColor}}}};
    const ChartGeometry geometry = layOutChart(chart, hitArea, HitDotsPerInch);
    ASSERT_EQ(geometry.lines.size(), 2u);
    // The constant is a length in inches; times the resolution it becomes a distance in the units
    // of the geometry.
    const double reach = ChartLinePointReach * HitDotsPerInch;
    const QPointF costB = geometry.lines[0].points[1];
    const QPointF billingsC = geometry.lines[1].points[2];
    EXPECT_EQ(hitText(chartPointAt(geometry, costB)), "0/1");
    EXPECT_EQ(hitText(chartPointAt(geometry, costB + QPointF(0, reach * 0.9))), "0/1");
    EXPECT_EQ(hitText(chartPointAt(geometry, costB + QPointF(0, reach * 1.5))), "none");
    // Costs has a point in the same category, at 20 instead of 25. The answer must name the series
    // whose point is nearest, not the first one that has a point there.
    EXPECT_EQ(hitText(chartPointAt(geometry, billingsC + QPointF(reach * 0.5, 0))), "1/2");
}

TEST(ChartHitTest, APieSliceIsFoundByTheAngleClockwiseFromTwelve)
{
    Chart chart;
    chart.kind = ChartKind::Pie;
    chart.series = {{"Amount", NoColor, std::nullopt,
                     {{"Current", 750, "", NoColor}, {"1-30 Days", 0, "", NoColor}, {"31-60 Days", 250, "", NoColor}}}};
    const ChartGeometry geometry = layOutChart(chart, hitArea, HitDotsPerInch);
    const QPointF centre = geometry.plotArea.center();
    const double radius = geometry.plotArea.width() / 2;
    // Turns a clock angle and a share of the radius into a position. The cosine is subtracted
    // because y grows downwards: at 0 degrees the point lies straight above the centre. A share of
    // 1 is the rim.
    const auto at = [&](double degreesClockwiseFromTwelve, double share) {
        const double radians = degreesClockwiseFromTwelve * std::numbers::pi / 180;
        return QPointF(centre.x() + radius * share * std::sin(radians), centre.y() - radius * share * std::cos(radians));
    };
    // 750 of 1000 takes 270 degrees, so 265 and 275 probe either side of the border. The last
    // slice must answer point 2, its index in the series, although it is only the second slice
    // drawn.
    const struct {
        double degrees;
        double share;
        const char* hit;
    } cases[] = {
        {10, 0.5, "0/0"},  {180, 0.9, "0/0"}, {265, 0.5, "0/0"}, // the first three quarters
        {275, 0.5, "0/2"}, {350, 0.9, "0/2"},                    // the zero point has no slice
        {45, 1.2, "none"},                                        // outside the circle
    };
    for (const auto& c : cases)
        EXPECT_EQ(hitText(chartPointAt(geometry, at(c.degrees, c.share))), c.hit) << c.degrees << " degrees";
}

} // namespace
