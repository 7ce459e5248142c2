#include "cormisc/overview/company/windows/DrawGraphs.h"

#include "cordata/Session.h"
#include "cormisc/frame/windows/CormiscWindow.h"
#include "cormisc/overview/company/OverviewGraphs.h"
#include "cormisc/overview/company/OverviewModule.h"
#include "cormisc/overview/company/OverviewPayablesChart.h"
#include "framework/report/ChartRenderer.h"

#include <QDialog>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

namespace corlane::cormisc {

namespace draw_graphs_detail {

// The graph's region: the chart description drawn over the whole widget.
class GraphRegion : public QWidget {
public:
    GraphRegion(const report::Chart& chart, QWidget* parent) : QWidget(parent), chart_(chart)
    {
        setMinimumSize(480, 300);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        report::drawChart(painter, chart_, QRectF(rect()), logicalDpiX());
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
        if (level != fw::Level::Benign)
            return level;
        QDialog& frame = window();
        const std::string caption = graphCaption(module_.GraphGroup);
        frame.setWindowTitle(QString::fromStdString(caption.empty() ? "Graph" : caption));
        frame.move(module_.GraphAnchorX + 20, module_.GraphAnchorY + 16);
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
        auto* close = new QPushButton(QStringLiteral("Close"), &frame);
        setEquate(*close, "?CLOSE");
        layout->addWidget(close, 0, Qt::AlignHCenter);
        return fw::Level::Benign;
    }

private:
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
