#pragma once
// The figure tabs of the one-job overview ("Job &Summary", "&Bonding", "&Financial" and
// "Brea&kdown"): their groups of prompts and figures, the cost-type lists and the graph regions,
// and how the figures are shown again after a computation.

#include "cordata/tables/JCHEADER.h"
#include "cormisc/overview/jobs/JobFigures.h"

#include "framework/report/Chart.h"

#include <functional>
#include <memory>
#include <string>

class QWidget;

namespace corlane::fw {
class WindowBase;
}

namespace corlane::cormisc {

class JobOverviewFigureTabs {
public:
    explicit JobOverviewFigureTabs(fw::WindowBase& window);
    ~JobOverviewFigureTabs();
    JobOverviewFigureTabs(const JobOverviewFigureTabs&) = delete;
    JobOverviewFigureTabs& operator=(const JobOverviewFigureTabs&) = delete;

    QWidget* summaryTab(QWidget& parent);
    QWidget* bondingTab(QWidget& parent);
    QWidget* financialTab(QWidget& parent);
    QWidget* breakdownTab(QWidget& parent);

    // Every figure, the estimate choice, both cost-type lists and the graphs, from the job row
    // and the window's figures.
    void show(const data::JCHEADER::Record& job, const JobFigures& figures);
    // The Breakdown graph the choices ask for, and the Job Summary graph.
    void showBreakdownGraph(const data::JCHEADER::Record& job, const JobFigures& figures);
    void showSummaryGraph();
    // Moves the cost-code graph's page by a paging button's equate.
    void pageCostCodeGraph(const char* button, const data::JCHEADER::Record& job, const JobFigures& figures);
    // The billing/cost timeline, drawn once as the window opens.
    void showTimeline(report::Chart timeline);
    // A left click on the cost-code graph hands over the clicked bar's point name, blank when it
    // fell beside every bar.
    void onCostCodeClicked(std::function<void(const std::string& pointName)> clicked);

private:
    class Parts;
    std::unique_ptr<Parts> parts_;
};

} // namespace corlane::cormisc
