#pragma once
// The "Graph View" tab of the job cost overview list: 15 jobs at a time as bars of budget, cost
// to date and projected cost (red above the budget), paged and sorted by the tab's controls,
// flattened to percentages of the budget, and a click on a job's bar opens that job.

#include "cormisc/overview/jobs/JobListGraph.h"
#include "framework/report/Chart.h"

#include <memory>
#include <vector>

class QTabWidget;

namespace corlane::fw {
class ProcedureRegistry;
class WindowBase;
}

namespace corlane::cormisc {

// The chart of a page: series Costs, Budget and Projected in the page's order, each bar named
// CLIP(id) - name; a projected bar above its budget is red.
report::Chart jobListGraphChart(const std::vector<JobGraphBar>& page, bool flattened);

class JobListGraphTab {
public:
    JobListGraphTab(fw::WindowBase& window, QTabWidget& sheet, const fw::ProcedureRegistry& registry);
    ~JobListGraphTab();

    // The entries of a rebuilt list: sorted by the tab's choice, the first page shown.
    void reset(std::vector<JobGraphEntry> entries);
    // The sort choice the list's header chose: its radio is set, the graph keeps its order until
    // the choice is made on the tab or the list is rebuilt.
    void chooseSort(JobGraphSort order);
    // The bar at `index` of the page opens its job; a filler bar tells how to drill down.
    void openBar(std::size_t index);

    JobListGraph& graph() { return *graph_; }

private:
    void build(QTabWidget& sheet);
    void redraw();

    struct ClickFilter;
    fw::WindowBase& window_;
    const fw::ProcedureRegistry& registry_;
    std::unique_ptr<JobListGraph> graph_;
    std::unique_ptr<ClickFilter> clicks_;
    JobGraphSort chosen_ = JobGraphSort::JobId;
};

} // namespace corlane::cormisc
