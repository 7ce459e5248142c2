#pragma once
// The bar graph of the job list: budget, cost to date and projected cost of 15 jobs at a time,
// paged through the listed jobs, sorted by id, name, budget or cost, and flattened so that every
// budget reads 100 %. The projected cost asks the job cost library for every cost line of the
// job, so it is computed only when the job is first shown on a page and kept after.

#include "cormisc/overview/jobs/JobFigureRoutines.h"
#include "cormisc/overview/jobs/JobListRow.h"
#include "runtime/Decimal.h"

#include <cstdint>
#include <string>
#include <vector>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

struct JobGraphEntry {
    std::int32_t rowNumber = 0; // 1 ... n in the graph's order
    std::string jobId;
    std::string jobName;
    Decimal budget, cost, projected; // projected 0 until computed
    Decimal costPercent, projectedPercent;
};

JobGraphEntry makeJobGraphEntry(const JobListRow& row);

struct JobGraphBar {
    std::int32_t rowNumber = 0; // 0 on a filler bar
    std::string jobId;          // the entry's job id: the bar finds its job whatever the id's length
    std::string name;           // CLIP(id) - name, or a run of dashes on a filler bar
    Decimal budget, cost, projected;
    bool filler = false;
};

// The graph's sort choices ("JobID", "JobName", "Budget+", "Budget-", "Cost+", "Cost-").
enum class JobGraphSort { JobId, JobName, BudgetUp, BudgetDown, CostUp, CostDown };

class JobListGraph {
public:
    static constexpr int PageSize = 15;
    static constexpr int MinimumBars = 10;

    // `calculation` is the job cost library's calculation of a job's cost lines.
    JobListGraph(data::Session& session, JobCalculationSource calculation);

    // The entries of a rebuilt list, sorted and the first page built.
    void reset(std::vector<JobGraphEntry> entries);
    void sort(JobGraphSort order);
    void setFlattened(bool flattened);
    // The page moves; each answers whether the page changed.
    bool moveUp();
    bool moveDown();
    bool pageUp();
    bool pageDown();

    const std::vector<JobGraphBar>& page() const { return page_; }
    const std::vector<JobGraphEntry>& entries() const { return entries_; }
    bool flattened() const { return flattened_; }
    JobGraphSort order() const { return order_; }
    int firstRow() const;
    int lastRow() const;

    // ComputeProjectedCost for one entry (only while its projected cost is 0).
    void computeProjectedCost(JobGraphEntry& entry);

private:
    void buildPage(int first, int last);
    JobGraphBar barOf(JobGraphEntry& entry);
    void padPage();

    data::Session& session_;
    JobCalculationSource calculation_;
    std::vector<JobGraphEntry> entries_;
    std::vector<JobGraphBar> page_;
    JobGraphSort order_ = JobGraphSort::JobId;
    bool flattened_ = false;
};

} // namespace corlane::cormisc
