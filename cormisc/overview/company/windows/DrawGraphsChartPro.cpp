/*
 * Draws the payables points already held in the module's APGraphQueue. ChartProWindow::init turns
 * the queue into a chart once and hands it to PayablesChartRegion, which repaints from its own
 * chart_, so points put in the queue later do not show in a window that is already open. The
 * module is taken as const: the queue is read here and never refilled or emptied.
 */
#include "cormisc/overview/company/windows/DrawGraphsChartPro.h"

#include "cormisc/frame/windows/CormiscWindow.h"
#include "cormisc/overview/company/OverviewModule.h"
#include "cormisc/overview/company/OverviewPayablesChart.h"
#include "framework/report/ChartRenderer.h"

#include <QDialog>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

namespace corlane::cormisc {

namespace draw_graphs_chart_pro_detail {

class PayablesChartRegion : public QWidget {
public:
    // Owns its chart, unlike a region that refers to one, because the window keeps no chart member
    // for a reference to point at.
    PayablesChartRegion(report::Chart chart, QWidget* parent) : QWidget(parent), chart_(std::move(chart))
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
    report::Chart chart_;
};

class ChartProWindow : public CormiscWindow {
public:
    ChartProWindow(data::Session& session, fw::WindowEnvironment& environment, const OverviewModule& module)
        : CormiscWindow(session, environment, DrawGraphsChartProName), module_(module)
    {
        setOkControl({});
        setCancelControl("?CLOSE");
    }

protected:
    fw::Level init() override
    {
        if (const fw::Level level = CormiscWindow::init(); level != fw::Level::Benign)
            return level;
        QDialog& frame = window();
        frame.setWindowTitle(QStringLiteral("Graph"));
        auto* close = new QPushButton(QStringLiteral("Close"), &frame);
        setEquate(*close, "?CLOSE");
        close->setDefault(true); // F10 presses it
        auto* region = new PayablesChartRegion(payablesChart(module_.APGraphQueue), &frame);
        setEquate(*region, "?APGRAPH");
        auto* layout = new QVBoxLayout(&frame);
        // The stretch of 1 gives all extra height to the chart when the window grows; the button
        // row keeps its own.
        layout->addWidget(region, 1);
        layout->addWidget(close, 0, Qt::AlignHCenter);
        close->setFocus();
        return fw::Level::Benign;
    }

private:
    const OverviewModule& module_;
};

} // namespace draw_graphs_chart_pro_detail

void DrawGraphsChartPro(data::Session& session, fw::WindowEnvironment& environment, const OverviewModule& module)
{
    draw_graphs_chart_pro_detail::ChartProWindow window(session, environment, module);
    window.run();
}

} // namespace corlane::cormisc
