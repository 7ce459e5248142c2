/*
 * Turns the rows of the cost-type queue into a bar chart with two series, all jobs beside one job.
 * Both series get a point from each row under the same name, so their bars pair up by cost type.
 * The title and the name of the job's series trim the job id in the same way.
 */
#include "cormisc/overview/jobs/CostTypeComparison.h"

#include "runtime/Strings.h"

#include <cstddef>
#include <utility>

namespace corlane::cormisc {

namespace {

constexpr std::size_t CostTypeComparisonJobNameLength = 50;

// An id of blanks alone has no first character to start from and gives an empty text.
std::string costTypeComparisonTrimmed(const std::string& text)
{
    const std::size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : clip(text.substr(first));
}

} // namespace

bool costTypeComparisonChosen(const std::string& graphKind)
{
    return clip(graphKind) == CostsByTypeComparisonKind;
}

std::string costTypeComparisonTitle(const std::string& jobId)
{
    return "Costs By Type for Job " + costTypeComparisonTrimmed(jobId) + " Compared to All Jobs";
}

report::Chart costTypeComparisonGraph(Queue<data::JobCostTypeEntry>& queue, const data::JCHEADER::Record& job)
{
    report::Chart chart;
    chart.kind = report::ChartKind::Bar;
    chart.valueAxisTitle = "Percent of Total Cost";
    chart.valuePicture = "@n6.1~%~";
    chart.valueLabels = true;
    chart.legend = report::ChartLegend::Series;
    report::ChartSeries allJobs;
    allJobs.name = "All Jobs";
    report::ChartSeries thisJob;
    thisJob.name = ("Job " + costTypeComparisonTrimmed(job.JobID.str()) + " - " + clip(job.JobName.str()))
                       .substr(0, CostTypeComparisonJobNameLength);
    queue.sort(ascending(&data::JobCostTypeEntry::rowNumber));
    // Queue positions start at 1, and get loads the row into the queue's one buffer, so the values
    // are copied into points before the next get. Here `budget` holds the figure for all jobs and
    // `cost` the one for this job. An empty queue leaves two named series without points.
    for (std::size_t position = 1; position <= queue.records(); ++position) {
        queue.get(position);
        const data::JobCostTypeEntry& row = queue.buffer;
        const std::string name = clip(row.name.str());
        allJobs.points.push_back({name, Decimal(row.budget).toDouble(), name, report::NoColor});
        thisJob.points.push_back({name, Decimal(row.cost).toDouble(), name, report::NoColor});
    }
    chart.series = {std::move(allJobs), std::move(thisJob)};
    return chart;
}

} // namespace corlane::cormisc
