// Charts drawn by the engine's own renderer: bars, lines and pies land where their geometry
// says, in their colours; a graph control prints in a report band.
#include "framework/report/ChartGeometry.h"
#include "framework/report/ChartRenderer.h"
#include "framework/report/PagePainter.h"
#include "framework/report/ReportBuilder.h"
#include "framework/report/ReportColor.h"

#include <QChar>
#include <QFontMetricsF>
#include <QImage>
#include <QLatin1Char>
#include <QStringList>
#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace {

using namespace corlane::report;

// Tests lay a chart out with layOutChart, draw the same chart through render, and then look up
// pixels at the positions the geometry gives. This works only while both use the same area and
// resolution, since the drawing returns no positions of its own.
constexpr double DotsPerInch = 100; // the test images: 8 x 6 inches
const QRectF area(0, 0, 800, 600);

QImage render(const Chart& chart) {
    QImage image(800, 600, QImage::Format_RGB32);
    image.fill(Qt::black); // anything the chart leaves unpainted shows
    QPainter painter(&image);
    drawChart(painter, chart, area, DotsPerInch);
    // Painting is closed before the image is handed back; otherwise the painter could still be
    // active on it while the return value is made.
    painter.end();
    return image;
}

// Rounds to the nearest whole pixel. The position must lie within the image, since QImage gives an
// invalid colour outside it.
QColor pixel(const QImage& image, QPointF at) { return image.pixelColor(at.toPoint()); }

// Two series of two points, which the layout lists as bars 0 to 3: Costs 800 and 200, then Budget
// 1000 and -300. The last one is the only value below zero and the only point with a colour of its
// own.
Chart costChart() {
    Chart chart;
    chart.kind = ChartKind::Bar;
    chart.title = "Budget, Cost and Projected Cost Overview";
    chart.valuePicture = "@n$-21.2";
    chart.series = {
        {"Costs", rgb(255, 128, 0), std::nullopt, {{"Labor", 800, "", NoColor}, {"Material", 200, "", NoColor}}},
        {"Budget", rgb(0, 0, 255), std::nullopt, {{"Labor", 1000, "", NoColor}, {"Material", -300, "", rgb(255, 0, 0)}}},
    };
    return chart;
}

TEST(ChartTest, BarsAreDrawnInTheirColoursUpToTheirValues) {
    const Chart chart = costChart();
    const ChartGeometry geometry = layOutChart(chart, area, DotsPerInch);
    const QImage image = render(chart);

    ASSERT_EQ(geometry.bars.size(), 4u);
    const ChartBar& laborCost = geometry.bars[0];
    const ChartBar& materialCost = geometry.bars[1];
    const ChartBar& laborBudget = geometry.bars[2];
    // Inside each bar: its colour.
    EXPECT_EQ(pixel(image, laborCost.rect.center()), QColor(255, 128, 0));
    EXPECT_EQ(pixel(image, laborBudget.rect.center()), QColor(0, 0, 255));
    // The labor cost bar (800) stands four times as high as the material one (200).
    EXPECT_NEAR(laborCost.rect.height(), 4 * materialCost.rect.height(), 1.0);
    // A positive bar rests on the zero line, which is not the bottom of the plot here, because the
    // -300 in the other series stretches the scale below zero.
    EXPECT_DOUBLE_EQ(laborCost.rect.bottom(), geometry.zeroY);
    // Above the shorter bar, in its column, the background shows.
    const QPointF overMaterial(materialCost.rect.center().x(), materialCost.rect.top() - 20);
    // The image starts out black, so white here shows two things: the bar ends at its value, and
    // the chart has painted its own background.
    EXPECT_EQ(pixel(image, overMaterial), QColor(Qt::white));
}

TEST(ChartTest, NegativeValueHangsBelowTheZeroLineInThePointsOwnColour) {
    const Chart chart = costChart();
    const ChartGeometry geometry = layOutChart(chart, area, DotsPerInch);
    const ChartBar& materialBudget = geometry.bars[3];

    // y grows downwards, so a negative bar has its top on the zero line and its bottom at a larger
    // y.
    EXPECT_DOUBLE_EQ(materialBudget.rect.top(), geometry.zeroY);
    EXPECT_GT(materialBudget.rect.bottom(), geometry.zeroY);
    // The series is blue and the point red: a colour set on the point goes before that of its
    // series.
    EXPECT_EQ(pixel(render(chart), materialBudget.rect.center()), QColor(255, 0, 0));
    // The scale is free to round outwards to even steps, so only its reach is checked: it must
    // take in both -300 and 1000.
    EXPECT_LE(geometry.scaleMinimum, -300);
    EXPECT_GE(geometry.scaleMaximum, 1000);
}

TEST(ChartTest, AxisLabelsAndLegendUseTheValuePictureAndSeriesNames) {
    const ChartGeometry geometry = layOutChart(costChart(), area, DotsPerInch);

    ASSERT_EQ(geometry.legend.size(), 2u);
    EXPECT_EQ(geometry.legend[0].text, "Costs");
    EXPECT_EQ(geometry.legend[1].text, "Budget");
    ASSERT_EQ(geometry.categoryLabels.size(), 2u);
    EXPECT_EQ(geometry.categoryLabels[1].text, "Material");
    // Asserted rather than expected, because back() on an empty vector is undefined.
    ASSERT_FALSE(geometry.valueAxisLabels.empty());
    EXPECT_TRUE(geometry.valueAxisLabels.back().text.startsWith("$")) << geometry.valueAxisLabels.back().text.toStdString();
    EXPECT_EQ(geometry.title.text, "Budget, Cost and Projected Cost Overview");
}

// Every text of the chart stands whole in the room it has: no step of the value axis reads like
// the next, no category name or title is cut where its words can break onto more lines.
struct WholeTextCase {
    const char* name;
    Chart chart;
    QRectF area;
};

// With both values zero the data give no span to divide into steps, so the steps must suit what
// the picture can show. Steps of 0.2, for example, would all read "0" in a picture without
// decimals.
Chart zeroChart(const char* picture) {
    Chart chart;
    chart.kind = ChartKind::Bar;
    chart.valuePicture = picture;
    chart.series = {{"Gross Pay", NoColor, std::nullopt, {{"Q1", 0, "", NoColor}, {"Q2", 0, "", NoColor}}}};
    return chart;
}

// Six names of two or three words share a chart that the tests make 520 dots wide. Each slot is
// thus at most 520 / 6, about 87 dots, so the names have to break, and the long title has little
// room as well.
Chart narrowChart() {
    Chart chart;
    chart.kind = ChartKind::Bar;
    chart.title = "Job Totals for Billings and Costs (Job 2480 - County garage roof)";
    chart.valuePicture = "@n$-21.2";
    std::vector<ChartPoint> points;
    for (const char* name : {"Current Contract", "Billed to Date", "Received to Date", "Total Budget", "Cost to Date",
                             "Projected Cost"})
        points.push_back({name, 61000, "", NoColor});
    chart.series = {{"Amount", NoColor, std::nullopt, points}};
    return chart;
}

TEST(ChartTest, EveryTextStandsWholeInItsRoom) {
    const std::vector<WholeTextCase> cases = {
        {"zeros, whole numbers", zeroChart("@n-13"), area},
        {"zeros, cents", zeroChart("@n-13.2"), area},
        {"zeros, percent", zeroChart("@n-5~%~"), area},
        {"six long names in a small graph", narrowChart(), QRectF(0, 0, 520, 240)},
    };
    for (const WholeTextCase& test : cases) {
        // Adds the case's name to each failure in the loop body, since the checks below do not say
        // which chart they belong to.
        SCOPED_TRACE(test.name);
        const ChartGeometry geometry = layOutChart(test.chart, test.area, DotsPerInch);
        // Two labels are needed for the comparison of neighbours below, and back() further down
        // relies on there being at least one.
        ASSERT_GE(geometry.valueAxisLabels.size(), 2u);
        for (std::size_t at = 1; at < geometry.valueAxisLabels.size(); ++at)
            EXPECT_NE(geometry.valueAxisLabels[at].text, geometry.valueAxisLabels[at - 1].text);
        // The top step's label stands inside the chart, under the title.
        EXPECT_GE(geometry.valueAxisLabels.back().rect.top(), geometry.title.rect.bottom());
        // Measures with the font the chart uses at this resolution, independently of the layout's
        // own sums. Another font or resolution here would make the width check meaningless.
        const QFontMetricsF metrics(chartTextFont(DotsPerInch));
        QStringList shown;
        for (const ChartText& label : geometry.categoryLabels) {
            // 0x2026 is the ellipsis character, the mark of a text that was shortened to fit.
            EXPECT_FALSE(label.text.contains(QChar(0x2026))) << label.text.toStdString();
            EXPECT_LE(metrics.horizontalAdvance(label.text), label.rect.width()) << label.text.toStdString();
            shown << label.text;
        }
        // The first line of the title is in title and the further lines in titleMore. Joined with
        // single blanks they must give the original again, which shows that no word was lost, cut
        // or moved.
        QString title = geometry.title.text;
        for (const ChartText& more : geometry.titleMore)
            title += QLatin1Char(' ') + more.text;
        EXPECT_EQ(title.toStdString(), test.chart.title);
    }
}

// A category name that breaks onto lines keeps its words in order, a line a label.
TEST(ChartTest, ALongCategoryNameBreaksOntoLinesUnderItsSlot) {
    const ChartGeometry geometry = layOutChart(narrowChart(), QRectF(0, 0, 520, 240), DotsPerInch);
    QStringList first;
    // Lines of one category are recognised by their common left edge. The comparison is exact, so
    // the layout must give all the lines of a name the very same left value, and other categories
    // a different one.
    for (const ChartText& label : geometry.categoryLabels)
        if (label.rect.left() == geometry.categoryLabels.front().rect.left())
            first << label.text;
    EXPECT_EQ(first.join(QLatin1Char(' ')).toStdString(), "Current Contract");
    // A name left whole in one label would pass the check above too; only the count shows that it
    // was broken.
    EXPECT_GT(first.size(), 1);
}

TEST(ChartTest, PieSlicesRunClockwiseFromTwelveAndCloseTheCircle) {
    Chart chart;
    chart.kind = ChartKind::Pie;
    // With this choice the legend lists the points with their shares instead of the series, hence
    // three entries for a single series further down.
    chart.legend = ChartLegend::PointsPercent;
    chart.series = {{"Amount", NoColor, std::nullopt,
                     {{"Current", 750, "", rgb(0, 128, 0)}, {"1-30 Days", 0, "", NoColor}, {"31-60 Days", 250, "", rgb(255, 0, 0)}}}};
    const ChartGeometry geometry = layOutChart(chart, area, DotsPerInch);
    const QImage image = render(chart);

    ASSERT_EQ(geometry.slices.size(), 2u); // a zero point has no slice
    // Angles are as QPainter::drawPie takes them: sixteenths of a degree, counted anticlockwise
    // from three o'clock. 90 * 16 = 1440 is therefore twelve o'clock, and a negative span runs
    // clockwise.
    EXPECT_EQ(geometry.slices[0].startAngle, 90 * 16);
    // The shares of 75 and 25 percent are spans of -4320 and -1440, together -5760. Rounding each
    // slice on its own must not leave a gap or an overlap at the end of the circle.
    EXPECT_EQ(geometry.slices[0].spanAngle + geometry.slices[1].spanAngle, -360 * 16);
    // Three quarters clockwise from twelve o'clock are green; the top left quarter red.
    const QPointF centre = geometry.plotArea.center();
    // Sixty percent of the way out keeps the probes clear of the centre, where the slices meet,
    // and of the smoothed rim.
    const double radius = geometry.plotArea.width() / 2 * 0.6;
    // Gives the position at a clock angle on that inner circle; the cosine is subtracted because y
    // grows downwards.
    const auto at = [&](double degreesClockwiseFromTwelve) {
        const double radians = degreesClockwiseFromTwelve * std::numbers::pi / 180;
        return QPointF(centre.x() + radius * std::sin(radians), centre.y() - radius * std::cos(radians));
    };
    EXPECT_EQ(pixel(image, at(45)), QColor(0, 128, 0));
    EXPECT_EQ(pixel(image, at(180)), QColor(0, 128, 0));
    EXPECT_EQ(pixel(image, at(315)), QColor(255, 0, 0));
    // The zero point has no slice but keeps its legend entry, so legend indices follow the points:
    // "31-60 Days" is slice 1 but legend entry 2.
    ASSERT_EQ(geometry.legend.size(), 3u);
    EXPECT_EQ(geometry.legend[0].text, "Current  75.0%");
    EXPECT_EQ(geometry.legend[2].text, "31-60 Days  25.0%");
}

// Billings sets a kind of its own, so one chart mixes a line with a bar. It also has a value for
// just the first of the three categories, and must yield one bar without filling up the others.
TEST(ChartTest, LineSeriesHasOnePointPerValueAcrossTheCategories) {
    Chart chart;
    chart.kind = ChartKind::Line;
    chart.series = {{"Costs", rgb(255, 0, 0), std::nullopt, {{"01/01/24", 10, "", NoColor}, {"02/01/24", 30, "", NoColor}, {"03/01/24", 20, "", NoColor}}},
                    {"Billings", rgb(0, 0, 255), ChartKind::Bar, {{"01/01/24", 5, "", NoColor}}}};
    const ChartGeometry geometry = layOutChart(chart, area, DotsPerInch);
    const QImage image = render(chart);

    ASSERT_EQ(geometry.lines.size(), 1u);
    ASSERT_EQ(geometry.lines[0].points.size(), 3u);
    EXPECT_LT(geometry.lines[0].points[1].y(), geometry.lines[0].points[0].y()); // 30 stands above 10
    EXPECT_EQ(pixel(image, geometry.lines[0].points[1]), QColor(255, 0, 0));
    ASSERT_EQ(geometry.bars.size(), 1u);
    EXPECT_EQ(pixel(image, geometry.bars[0].rect.center()), QColor(0, 0, 255));
}

// Two extremes: a chart with a title but no series, and a full chart in four by four dots, where
// margins and texts alone need more than the room there is. The tiny image is not filled first
// because no pixel of it is read.
TEST(ChartTest, ChartWithoutPointsOrRoomDrawsWithoutFailing) {
    Chart empty;
    empty.title = "Nothing yet";
    EXPECT_NO_THROW(render(empty));
    QImage tiny(4, 4, QImage::Format_RGB32);
    QPainter painter(&tiny);
    EXPECT_NO_THROW(drawChart(painter, costChart(), QRectF(0, 0, 4, 4), DotsPerInch));
}

// Follows a chart from the report definition through printing to a painted page. Positions in the
// report are in thousandths of an inch.
TEST(ChartTest, GraphControlPrintsItsChartIntoTheBand) {
    ReportBuilder builder;
    builder.body({500, 500, 7500, 10000});
    builder.detail("GRAPHBAND", 3000).graph("ARGRAPH", {0, 0, 6000, 3000}).chart(costChart());
    Report report = builder.build();
    report.print("GRAPHBAND");
    report.endReport();

    // at() throws when no page or band was printed, which fails the test instead of reading past
    // the end.
    const PlacedItem* item = report.pages().pages.at(0).bands.at(0).item("ARGRAPH");
    ASSERT_NE(item, nullptr);
    const GraphShape& graph = std::get<GraphShape>(item->content);
    // The control sits at 0, 0 in its band, and the band at the body's corner, so the placed
    // rectangle starts at 500, 500 and keeps the control's size.
    EXPECT_EQ(graph.rect, (Rect{500, 500, 6000, 3000}));

    // Painted on a page at 100 dots to the inch, the first bar shows where the geometry says.
    QImage page(850, 1100, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    // Brings thousandths of an inch to 100 dots to the inch: the 8500 by 11000 units of a letter
    // page fill the 850 by 1100 pixels.
    painter.scale(0.1, 0.1);
    paintPage(painter, report.pages().pages[0]);
    painter.end();
    // Laid out in page units, where an inch is 1000, to match what the painter does under its
    // scaling. The bar's centre is then multiplied by the same 0.1 to find its pixel.
    const ChartGeometry geometry = layOutChart(*graph.chart, QRectF(500, 500, 6000, 3000), 1000);
    EXPECT_EQ(page.pixelColor((geometry.bars[0].rect.center() * 0.1).toPoint()), QColor(255, 128, 0));
}

} // namespace
