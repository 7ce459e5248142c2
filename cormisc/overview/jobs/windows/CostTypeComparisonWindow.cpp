// DrawGraphsJC, the costs-by-type comparison graph: while the job overview module's graph kind
// asks for the comparison, the rows of its cost-type queue as two bar series, the job's beside
// all jobs'; otherwise the window is titled "Graph" and shows no graph. It computes nothing.

#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "cordata/tables/JCHEADER.h"
#include "cormisc/frame/windows/CormiscWindow.h"
#include "cormisc/frame/windows/WindowButton.h"
#include "cormisc/overview/jobs/CostTypeComparison.h"
#include "cormisc/overview/jobs/windows/JobOverviewWindows.h"
#include "framework/ChartView.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace corlane::cormisc {

namespace cost_type_comparison_window_detail {

class CostTypeComparisonWindow : public CormiscWindow {
public:
    CostTypeComparisonWindow(data::Session& session, fw::WindowEnvironment& environment)
        : CormiscWindow(session, environment, DrawGraphsJCName)
    {
        setOkControl({});
        setCancelControl("?CLOSE");
        buildWindow();
        onAccepted("?CLOSE", [this] { close(data::RequestCancelled); });
    }

protected:
    void open() override
    {
        CormiscWindow::open();
        data::Globals& globals = session().globals();
        if (!costTypeComparisonChosen(globals.JobGraphKind.str()))
            return;
        window().setWindowTitle(QString::fromStdString(costTypeComparisonTitle(globals.JOBFIELD.str())));
        auto* graph = control<fw::ChartView>("?COSTSBYTYPECOMPARE");
        graph->setChart(costTypeComparisonGraph(globals.JobCostTypeQueue, session().rec<data::JCHEADER>()));
        graph->show();
    }

private:
    void buildWindow()
    {
        QDialog& frame = window();
        frame.setWindowTitle(QStringLiteral("Graph"));
        auto* graph = new fw::ChartView(&frame);
        setEquate(*graph, "?COSTSBYTYPECOMPARE");
        graph->setMinimumSize(520, 320);
        graph->hide(); // until the comparison is chosen
        auto* buttons = new QHBoxLayout;
        buttons->addStretch(1);
        QPushButton* close = makeButton(frame, "?CLOSE", "Close", "", "");
        close->setDefault(true); // F10 presses it
        buttons->addWidget(close);
        auto* layout = new QVBoxLayout(&frame);
        layout->addWidget(graph, 1);
        layout->addLayout(buttons);
        frame.resize(640, 420);
    }
};

} // namespace cost_type_comparison_window_detail

void DrawGraphsJC(data::Session& session, fw::WindowEnvironment& environment)
{
    cost_type_comparison_window_detail::CostTypeComparisonWindow window(session, environment);
    window.run();
}

} // namespace corlane::cormisc
