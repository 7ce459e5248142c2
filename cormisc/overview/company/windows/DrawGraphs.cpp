/*
 * Shows one chart for the module's current GraphGroup, names the point under a click and can write
 * the chart out as a picture. DrawGraphsWindow::init fills chart_ once, and the rest works from
 * that same description: GraphRegion paints it, pointAt looks clicks up in it and saveGraph
 * redraws it at another size. For the payables, init also leaves the points in the module's
 * APGraphQueue, which belongs to the caller and so stays after the window is gone.
 */
#include "cormisc/overview/company/windows/DrawGraphs.h"

#include "cordata/Session.h"
#include "cormisc/frame/windows/CormiscWindow.h"
#include "cormisc/overview/company/OverviewGraphs.h"
#include "cormisc/overview/company/OverviewModule.h"
#include "cormisc/overview/company/OverviewPayablesChart.h"
#include "cormisc/overview/company/windows/GraphPointPick.h"
#include "framework/core/DialogPort.h"
#include "framework/core/WindowEnvironment.h"
#include "framework/report/ChartRenderer.h"
#include "runtime/MessagePort.h"

#include <QDialog>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

#include <functional>
#include <string>

namespace corlane::cormisc {

namespace draw_graphs_detail {

// The graph's region: the chart description drawn over the whole widget.
class GraphRegion : public QWidget {
public:
    // Keeps a reference, not a copy, so the chart must stay alive for every paint and click; the
    // window passes its own chart_ member.
    GraphRegion(const report::Chart& chart, QWidget* parent) : QWidget(parent), chart_(chart)
    {
        setMinimumSize(480, 300);
    }

    // What a click on the graph tells: the point under it.
    std::function<void(const ClickedGraphPoint&)> clicked;

    ClickedGraphPoint pointAt(const QPointF& at) const
    {
        // The area and resolution have to be the ones paintEvent draws with, or the layout worked
        // out for the click would not match the picture on screen. After a resize both follow the
        // new rect().
        return graphPointAt(chart_, QRectF(rect()), logicalDpiX(), at);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        report::drawChart(painter, chart_, QRectF(rect()), logicalDpiX());
    }

    void mousePressEvent(QMouseEvent* event) override
    {
        // Calling an empty std::function throws, so a region without a handler ignores clicks.
        if (clicked)
            clicked(pointAt(event->position()));
    }

private:
    const report::Chart& chart_;
};

class DrawGraphsWindow : public CormiscWindow {
public:
    DrawGraphsWindow(data::Session& session, fw::WindowEnvironment& environment, OverviewModule& module)
        : CormiscWindow(session, environment, DrawGraphsName), module_(module)
    {
        setOkControl({});
        setCancelControl("?CLOSE");
    }

protected:
    fw::Level init() override
    {
        const fw::Level level = CormiscWindow::init();
        // Any level but Benign is handed on before a control is built or a figure is read.
        if (level != fw::Level::Benign)
            return level;
        QDialog& frame = window();
        // An empty caption means there is nothing to draw for the group: the title falls back to
        // "Graph", no figures are read, and the region and the Save As button are hidden, leaving
        // the label and Close.
        const std::string caption = graphCaption(module_.GraphGroup);
        frame.setWindowTitle(QString::fromStdString(caption.empty() ? "Graph" : caption));
        frame.move(module_.GraphAnchorX, module_.GraphAnchorY);
        // A non-zero result is reported but does not stop the window, which still opens with
        // whatever chart_ holds by then.
        if (!caption.empty() &&
            overviewGraph(session(), module_.figures, module_.figures.OverviewStatement, module_.GraphGroup, chart_) != 0)
            showReadFailure();
        // The payables points stay for the second drawing of them.
        if (module_.GraphGroup == "AP")
            module_.APGraphQueue = payablesGraphPoints(module_.figures);
        auto* layout = new QVBoxLayout(&frame);
        auto* region = new GraphRegion(chart_, &frame);
        setEquate(*region, "?" + regionOf(module_.GraphGroup));
        region->setVisible(!caption.empty());
        layout->addWidget(region);
        auto* clickedPoint = new QLabel(&frame);
        setEquate(*clickedPoint, "?CLICKEDPOINT");
        layout->addWidget(clickedPoint);
        // A miss arrives as setNumber 0 and blanks the label, so the text of the previous click
        // does not linger. The third point of the first set, if named May, reads "May  (point 3 of
        // set 1)".
        region->clicked = [clickedPoint](const ClickedGraphPoint& point) {
            clickedPoint->setText(point.setNumber == 0 ? QString()
                                                       : QString::fromStdString(point.pointName + "  (point " +
                                                                                std::to_string(point.pointNumber) +
                                                                                " of set " +
                                                                                std::to_string(point.setNumber) + ")"));
        };
        auto* saveAs = new QPushButton(QStringLiteral("Save As..."), &frame);
        setEquate(*saveAs, "?SAVEAS");
        saveAs->setVisible(!caption.empty());
        layout->addWidget(saveAs, 0, Qt::AlignHCenter);
        onAccepted("?SAVEAS", [this] { saveGraph(); });
        auto* close = new QPushButton(QStringLiteral("Close"), &frame);
        setEquate(*close, "?CLOSE");
        layout->addWidget(close, 0, Qt::AlignHCenter);
        return fw::Level::Benign;
    }

private:
    // Gives the region's control name without the leading question mark, which the caller adds:
    // "AR" becomes ARGRAPH and so "?ARGRAPH". A group not named here, the empty one included, gets
    // PROFITGRAPH.
    static std::string regionOf(const std::string& group)
    {
        if (group == "AR" || group == "AP" || group == "PO")
            return group + "GRAPH";
        if (group == "JC")
            return "JOBGRAPH";
        if (group == "PR")
            return "PRGRAPH";
        if (group == "EQ")
            return "EQUIPMENTGRAPH";
        if (group == "Cash" || group == "Credit")
            return "CASHGRAPH";
        return "PROFITGRAPH";
    }

    void showReadFailure()
    {
        Message message;
        message.text = "The graph could not read its figures: " + session().errorText();
        message.icon = MessageIcon::Exclamation;
        session().context().messages().ask(message);
    }

    // "Save As...": a picture of the graph in a PNG file the user names.
    void saveGraph()
    {
        fw::FileDialogRequest request;
        request.title = "Save Graph As";
        request.masks = "PNG Files|*.png|All Files|*.*";
        request.save = true;
        std::string file;
        // When no file is chosen the method leaves without a message; only a failed save is
        // reported.
        if (!environment().dialogs().chooseFile(request, file))
            return;
        std::string errorText;
        // The picture has a fixed size whatever the window's own: twice the region's minimum of
        // 480 by 300 in both directions, so the proportions match that minimum.
        if (!saveGraphPicture(chart_, QSize(960, 600), file, errorText)) {
            Message message;
            message.text = errorText;
            message.icon = MessageIcon::Exclamation;
            session().context().messages().ask(message);
        }
    }

    OverviewModule& module_;
    report::Chart chart_;
};

} // namespace draw_graphs_detail

using namespace draw_graphs_detail;

void DrawGraphs(data::Session& session, fw::WindowEnvironment& environment, OverviewModule& module)
{
    DrawGraphsWindow window(session, environment, module);
    window.run();
}

} // namespace corlane::cormisc
