// What the graph window offers beside its graph: it opens where the button was pressed, a click
// names the point under it, and "Save As..." writes a PNG that shows each point of the graph.

#include "cormisc/overview/company/OverviewGraphs.h"
#include "cormisc/overview/company/OverviewModule.h"
#include "cormisc/overview/company/windows/DrawGraphs.h"
#include "cormisc/overview/company/windows/GraphPointPick.h"
#include "cormisc/windows/WindowTestProgram.h"
#include "framework/WindowBase.h"
#include "framework/report/ChartGeometry.h"
#include "support/TempFolder.h"
#include "tests/cormisc/overview/company/OverviewCompany.h"

#include <QCoreApplication>
#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

namespace corlane::cormisc::overviewtest {

namespace {

// The middle of a slice, half way out from the pie's centre.
QPointF middleOf(const report::ChartSlice& slice, const QRectF& pie)
{
    // Slice angles come in sixteenths of a degree, so the middle is divided by 16 before it
    // becomes radians: a start of 0 and a span of 1440 give 720 / 16 = 45 degrees.
    const double angle = (slice.startAngle + slice.spanAngle / 2.0) / 16.0 * std::numbers::pi / 180.0;
    const double radius = pie.width() / 4;
    // The sine is subtracted because y grows downwards on screen while the angles run
    // counter-clockwise.
    return {pie.center().x() + radius * std::cos(angle), pie.center().y() - radius * std::sin(angle)};
}

} // namespace

// Both tests rebuild the chart from the figures the window gets and lay it out with the drawing's
// own size and resolution. The slices computed here then fall on the drawn ones, and a pixel or a
// click can be aimed at a known point.
class GraphSaveAsTest : public ::testing::Test {
protected:
    GraphSaveAsTest()
    {
        module.figures.ARAgingCurrent = money("600.00");
        // With the current 600.00 this leaves three values above zero, the count of slices the
        // picture test expects. The 250.00 belongs to "31-60 Days", the point that is clicked.
        module.figures.ARAging = {money("0"), money("250.00"), money("0"), money("150.00"), money("0")};
        module.figures.AgingDesc = {"1-30 Days", "31-60 Days", "61-90 Days", "91-120 Days", "121+ Days"};
        module.GraphGroup = "AR";
        module.GraphAnchorX = 140;
        module.GraphAnchorY = 90;
    }

    report::Chart receivablesChart()
    {
        report::Chart chart;
        // EXPECT and not ASSERT, because ASSERT returns without a value and this method has to
        // return a chart.
        EXPECT_EQ(overviewGraph(program.session(), module.figures, 1, "AR", chart), 0);
        return chart;
    }

    testing::WindowTestProgram program{data::allTables()};
    OverviewCompany rows{program.company};
    OverviewModule module;
    testsupport::TempFolder folder;
};

TEST_F(GraphSaveAsTest, SaveAsWritesAPictureThatShowsEachPoint)
{
    const std::string file = (folder.path() / "receivables.png").string();
    // The file name is queued before the window opens, since the press on "Save As..." asks for it
    // while DrawGraphs is still running.
    program.dialogs.file(file);
    program.script.on(DrawGraphsName, [&](fw::WindowBase& window) {
        EXPECT_EQ(window.window().pos(), QPoint(140, 90));
        EXPECT_TRUE(window.press("?SAVEAS"));
        window.press("?CLOSE");
    });
    DrawGraphs(program.session(), program.environment, module);
    ASSERT_EQ(program.dialogs.fileRequests().size(), 1u);
    EXPECT_TRUE(program.dialogs.fileRequests()[0].save);

    QImage picture;
    ASSERT_TRUE(picture.load(QString::fromStdString(file)));
    ASSERT_EQ(picture.size(), QSize(960, 600));
    // The chart the window drew, laid out as the picture holds it.
    const report::ChartGeometry geometry = report::layOutChart(receivablesChart(), QRectF(0, 0, 960, 600), 96);
    int shownSlices = 0;
    for (const report::ChartSlice& slice : geometry.slices) {
        // An empty slice covers no pixels; its middle lies on the edge of a neighbour and would
        // show that one's colour.
        if (slice.spanAngle == 0)
            continue;
        const QPointF at = middleOf(slice, geometry.plotArea);
        const QColor shown = picture.pixelColor(at.toPoint());
        EXPECT_EQ(shown.rgb(), slice.color.rgb()) << "point " << slice.point;
        ++shownSlices;
    }
    // 600.00, 250.00 and 150.00 were compared. Without this count a layout with no slices would
    // pass.
    EXPECT_EQ(shownSlices, 3);
}

TEST_F(GraphSaveAsTest, AClickNamesThePointUnderIt)
{
    program.script.on(DrawGraphsName, [&](fw::WindowBase& window) {
        QWidget* region = window.control("?ARGRAPH");
        ASSERT_NE(region, nullptr);
        const report::ChartGeometry geometry =
            report::layOutChart(receivablesChart(), QRectF(region->rect()), region->logicalDpiX());
        for (const report::ChartSlice& slice : geometry.slices) {
            // Points count from 0 here, with the current amount as point 0, so 2 is "31-60 Days";
            // the label counts from 1 and says point 3.
            if (slice.point != 2)
                continue;
            const QPointF at = middleOf(slice, geometry.plotArea);
            QMouseEvent press(QEvent::MouseButtonPress, at, region->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                              Qt::NoModifier);
            // sendEvent returns after the region has handled the press, so the label can be read
            // straight away.
            QCoreApplication::sendEvent(region, &press);
        }
        auto* clicked = qobject_cast<QLabel*>(window.control("?CLICKEDPOINT"));
        ASSERT_NE(clicked, nullptr);
        EXPECT_EQ(clicked->text().toStdString(), "31-60 Days  (point 3 of set 1)");
        window.press("?CLOSE");
    });
    DrawGraphs(program.session(), program.environment, module);
    // An unused handler would mean that no window opened and that the checks inside it never ran.
    EXPECT_EQ(program.script.remaining(), 0u);
}

} // namespace corlane::cormisc::overviewtest
