/*
 * Keeps the job entries in one sorted vector and a page of bars built from part of it. Each sort,
 * flatten or page move ends in buildPage, which turns a range of row numbers into bars through
 * barOf and pads a short page with fillers. barOf fills in an entry's projected cost when it is
 * still 0, so the costly calculation waits until a job reaches a page. The moves read their
 * position back from the bars on the page, so the page itself is the scroll state.
 */
#include "cormisc/overview/jobs/JobListGraph.h"

#include "cormisc/overview/company/OverviewTables.h"
#include "cordata/Session.h"
#include "cordata/tables/JCHEADER.h"

#include <algorithm>

namespace corlane::cormisc {

namespace {

// A zero whole gives 0 instead of a division by zero. 50 of 200 gives 25, and 1 of 3 gives 33.33.
Decimal jobListGraphPercent(const Decimal& part, const Decimal& whole)
{
    return whole.isZero() ? Decimal() : (part / whole * Decimal(100)).roundedTo(2);
}

} // namespace

JobGraphEntry makeJobGraphEntry(const JobListRow& row)
{
    // The projected cost is left at 0, which barOf takes as not yet computed.
    JobGraphEntry entry;
    entry.jobId = row.jobId;
    entry.jobName = row.jobName;
    entry.budget = row.budget;
    entry.cost = row.costsToDate;
    entry.costPercent = jobListGraphPercent(entry.cost, entry.budget);
    return entry;
}

JobListGraph::JobListGraph(data::Session& session, JobCalculationSource calculation)
    : session_(session), calculation_(std::move(calculation))
{
}

void JobListGraph::reset(std::vector<JobGraphEntry> entries)
{
    entries_ = std::move(entries);
    // The order chosen earlier survives a new list; the sort also renumbers the entries and shows
    // the first page.
    sort(order_);
}

void JobListGraph::sort(JobGraphSort order)
{
    order_ = order;
    // The sort is stable: entries with equal keys keep their former order, so sorting by name and
    // then by budget leaves equal budgets in name order.
    auto by = [this](auto less) { std::stable_sort(entries_.begin(), entries_.end(), less); };
    switch (order) {
    case JobGraphSort::JobId: by([](const auto& a, const auto& b) { return a.jobId < b.jobId; }); break;
    case JobGraphSort::JobName: by([](const auto& a, const auto& b) { return a.jobName < b.jobName; }); break;
    case JobGraphSort::BudgetUp: by([](const auto& a, const auto& b) { return a.budget < b.budget; }); break;
    case JobGraphSort::BudgetDown: by([](const auto& a, const auto& b) { return a.budget > b.budget; }); break;
    case JobGraphSort::CostUp: by([](const auto& a, const auto& b) { return a.cost < b.cost; }); break;
    case JobGraphSort::CostDown: by([](const auto& a, const auto& b) { return a.cost > b.cost; }); break;
    }
    // A row number must stay the vector index plus 1, because buildPage finds the entry at row -
    // 1. Hence the renumbering before the page is built.
    std::int32_t number = 0;
    for (JobGraphEntry& entry : entries_)
        entry.rowNumber = ++number;
    // An empty list passes last = 0, so no entry is touched and the page holds fillers alone.
    buildPage(1, std::min<int>(static_cast<int>(entries_.size()), PageSize));
}

void JobListGraph::setFlattened(bool flattened)
{
    flattened_ = flattened;
    buildPage(1, std::min<int>(static_cast<int>(entries_.size()), PageSize));
}

int JobListGraph::firstRow() const
{
    for (const JobGraphBar& bar : page_)
        if (!bar.filler)
            return bar.rowNumber;
    return 0;
}

int JobListGraph::lastRow() const
{
    int last = 0;
    for (const JobGraphBar& bar : page_)
        if (!bar.filler)
            last = bar.rowNumber;
    return last;
}

bool JobListGraph::moveUp()
{
    const int first = firstRow();
    // A page of fillers answers 0 from firstRow, so this test covers the empty list as well as the
    // top of the list.
    if (first <= 1)
        return false;
    buildPage(first - 1, lastRow() - 1);
    return true;
}

bool JobListGraph::moveDown()
{
    const int last = lastRow();
    if (last >= static_cast<int>(entries_.size()))
        return false;
    buildPage(firstRow() + 1, last + 1);
    return true;
}

bool JobListGraph::pageUp()
{
    const int first = firstRow();
    if (first <= 1)
        return false;
    // Paging keeps one row in common: from rows 16 to 30 the new first row is 16 - 14 = 2, and the
    // page shows 2 to 16.
    const int newFirst = std::max(1, first - (PageSize - 1));
    buildPage(newFirst, std::min(newFirst + PageSize - 1, static_cast<int>(entries_.size())));
    return true;
}

bool JobListGraph::pageDown()
{
    const int last = lastRow();
    const int n = static_cast<int>(entries_.size());
    if (last >= n)
        return false;
    // After rows 1 to 15 of 40 the page becomes 15 to 29. Near the end it stays full by
    // overlapping more: after 15 to 29 of 32 it becomes 18 to 32.
    const int newLast = std::min(last + PageSize - 1, n);
    buildPage(std::max(1, newLast - (PageSize - 1)), newLast);
    return true;
}

void JobListGraph::computeProjectedCost(JobGraphEntry& entry)
{
    // The fetch goes through the shared JCHEADER buffer, so whatever job it held before is
    // replaced.
    data::Table<data::JCHEADER>& jobs = readyTable<data::JCHEADER>(session_);
    jobs.clear();
    jobs.rec().JobID = entry.jobId;
    Decimal projected;
    if (jobs.tryFetch(data::JCHEADER::KeyJobID) == 0) {
        const data::JCHEADER::Record job = jobs.rec();
        JobCalculation lines;
        if (LoadJobCalculation(session_, job, 0, calculation_, lines) == 0)
            for (const data::JobCostCalcEntry& line : lines.entries())
                projected += Decimal(line.projectedCost);
        // A stored estimate wins over the sum of the cost lines; the sum counts for jobs whose
        // estimate is 0.
        if (!Decimal(job.EstimatedTotalCost).isZero())
            projected = job.EstimatedTotalCost;
    }
    if (!entry.budget.isZero()) {
        // A projection above twice the budget is replaced by the budget: with a budget of 1000,
        // 2500 becomes 1000, while 2000 stays and shows as 200 %.
        if (projected > entry.budget * Decimal(2))
            projected = entry.budget;
        entry.costPercent = jobListGraphPercent(entry.cost, entry.budget);
        entry.projectedPercent = jobListGraphPercent(projected, entry.budget);
    } else {
        // Without a budget there is nothing to measure against, so the projection is the cost to
        // date and both percentages are 0.
        projected = entry.cost;
        entry.costPercent = Decimal();
        entry.projectedPercent = Decimal();
    }
    entry.projected = projected.roundedTo(2);
}

JobGraphBar JobListGraph::barOf(JobGraphEntry& entry)
{
    // The percentages used by the flattened view are set in the same call, so this must run before
    // the bar is filled.
    if (entry.projected.isZero())
        computeProjectedCost(entry);
    JobGraphBar bar;
    bar.rowNumber = entry.rowNumber;
    bar.jobId = entry.jobId;
    bar.name = entry.jobId.substr(0, 14) + " - " + entry.jobName.substr(0, 20);
    bar.budget = flattened_ ? Decimal(100) : entry.budget;
    bar.cost = flattened_ ? entry.costPercent : entry.cost;
    bar.projected = flattened_ ? entry.projectedPercent : entry.projected;
    return bar;
}

void JobListGraph::buildPage(int first, int last)
{
    page_.clear();
    for (int row = first; row <= last && row >= 1 && row <= static_cast<int>(entries_.size()); ++row)
        page_.push_back(barOf(entries_[static_cast<std::size_t>(row - 1)]));
    padPage();
}

void JobListGraph::padPage()
{
    // Each filler gets one dash more than the last, so their names differ: three jobs are followed
    // by seven fillers of 1 to 7 dashes.
    for (std::size_t dashes = 1; page_.size() < MinimumBars; ++dashes) {
        JobGraphBar filler;
        filler.filler = true;
        filler.name = std::string(dashes, '-');
        page_.push_back(filler);
    }
}

} // namespace corlane::cormisc
