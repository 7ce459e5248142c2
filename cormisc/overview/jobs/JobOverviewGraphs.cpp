/*
 * Builds the charts of the one-job overview from the job header and figures computed beforehand;
 * nothing is read from the data layer here. Each chart starts from jobGraphBars and gets its
 * series of named points. In the charts that compare cost, budget and projection, the three series
 * are filled in the same loop, so points at the same position belong to the same cost type or cost
 * code. A projection above its budget is coloured red throughout.
 */
#include "cormisc/overview/jobs/JobOverviewGraphs.h"

#include "runtime/Strings.h"

namespace corlane::cormisc {

namespace {

report::ChartSeries jobGraphSeries(const char* name, report::Color color)
{
    report::ChartSeries series;
    series.name = name;
    series.color = color;
    return series;
}

// The default NoColor marks a point that is given no colour of its own.
report::ChartPoint jobGraphPoint(const std::string& name, const Decimal& value, report::Color color = report::NoColor)
{
    return {name, value.toDouble(), name, color};
}

// The result is not rounded; a zero whole gives 0 instead of a division by zero. 50 of 200 gives
// 25.
double jobGraphPercent(const Decimal& part, const Decimal& whole)
{
    return whole.isZero() ? 0.0 : part.toDouble() / whole.toDouble() * 100.0;
}

report::Chart jobGraphBars(const std::string& title, const char* axis, const char* picture)
{
    report::Chart chart;
    chart.kind = report::ChartKind::Bar;
    chart.title = title;
    chart.valueAxisTitle = axis;
    chart.valuePicture = picture;
    // The default suits charts with several series; jobTotalsGraph, which has one, switches the
    // legend off.
    chart.legend = report::ChartLegend::Series;
    return chart;
}

// A point of the cost-type graphs is named by its type: the type's name, its letter when the
// figures hold none.
std::string jobGraphTypeName(const JobFigures& figures, int type)
{
    // The type indexes both the names and the letters without a check, so it must lie between 0
    // and JobCostTypeCount - 1.
    const std::string& name = figures.typeNames[static_cast<std::size_t>(type)];
    return name.empty() ? std::string(1, JobCostTypeLetters[type]) : name;
}

} // namespace

std::string jobGraphTitleJob(const data::JCHEADER::Record& job)
{
    return "(Job " + clip(job.JobID.str()) + " - " + clip(job.JobName.str()) + ")";
}

report::Chart jobTotalsGraph(const data::JCHEADER::Record& job, const JobFigures& figures)
{
    report::Chart chart = jobGraphBars("Job Totals for Billings and Costs " + jobGraphTitleJob(job), "", "@n$-20.2b");
    chart.legend = report::ChartLegend::None;
    report::ChartSeries series = jobGraphSeries("Amount", JobGraphGreen);
    // Red needs a projection strictly above the budget: 1000 against 1000 is not marked.
    const report::Color projected = figures.totalProjected > figures.totalBudget ? JobGraphRed : report::NoColor;
    // The contract, billed and received amounts come from the job header, while budget, cost and
    // projection come from the figures, so the last three agree with the other charts' source.
    series.points = {jobGraphPoint("Current Contract", Decimal(job.CurrentContract), JobGraphBlue),
                     jobGraphPoint("Billed to Date", Decimal(job.Billed)),
                     jobGraphPoint("Received to Date", Decimal(job.Received), JobGraphOrange),
                     jobGraphPoint("Total Budget", figures.totalBudget, JobGraphBlue),
                     jobGraphPoint("Cost to Date", figures.totalCost, JobGraphOrange),
                     jobGraphPoint("Projected Cost", figures.totalProjected, projected)};
    chart.series.push_back(std::move(series));
    return chart;
}

report::Chart jobCostTypeAmountGraph(const data::JCHEADER::Record& job, const JobFigures& figures)
{
    report::Chart chart = jobGraphBars("Analysis by Cost Type " + jobGraphTitleJob(job), "Amount", "@n$-20.2");
    report::ChartSeries cost = jobGraphSeries("Cost", JobGraphOrange);
    report::ChartSeries budget = jobGraphSeries("Budget", JobGraphBlue);
    report::ChartSeries projected = jobGraphSeries("Projected", JobGraphGreen);
    // Every cost type gets a point in each series, even when its sums are 0, so the categories are
    // the same from job to job.
    for (int type = 0; type < JobCostTypeCount; ++type) {
        const JobTypeSums& sums = figures.types[static_cast<std::size_t>(type)];
        const std::string name = jobGraphTypeName(figures, type);
        cost.points.push_back(jobGraphPoint(name, sums.actual));
        budget.points.push_back(jobGraphPoint(name, sums.budget));
        projected.points.push_back(
            jobGraphPoint(name, sums.projected, sums.projected > sums.budget ? JobGraphRed : report::NoColor));
    }
    chart.series = {std::move(cost), std::move(budget), std::move(projected)};
    return chart;
}

report::Chart jobCostTypePercentGraph(const data::JCHEADER::Record& job, const JobFigures& figures)
{
    report::Chart chart =
        jobGraphBars("Analysis by Cost Type (by percent) " + jobGraphTitleJob(job), "Percent", "@n-9~%~");
    report::ChartSeries cost = jobGraphSeries("Cost", JobGraphOrange);
    report::ChartSeries budget = jobGraphSeries("Budget", JobGraphBlue);
    report::ChartSeries projected = jobGraphSeries("Projected", JobGraphGreen);
    for (int type = 0; type < JobCostTypeCount; ++type) {
        const JobTypeSums& sums = figures.types[static_cast<std::size_t>(type)];
        const std::string name = jobGraphTypeName(figures, type);
        // The budget is the measure: 150 projected on a budget of 100 gives 150 and turns red. A
        // budget of 0 gives 0 percent, so such a type is not marked here.
        const double projectedPercent = jobGraphPercent(sums.projected, sums.budget);
        // These values are already doubles, so the points are built directly; jobGraphPoint takes
        // a Decimal.
        cost.points.push_back({name, jobGraphPercent(sums.actual, sums.budget), name, report::NoColor});
        // The budget bar is a constant 100, the line against which the other two are read.
        budget.points.push_back({name, 100.0, name, report::NoColor});
        projected.points.push_back(
            {name, projectedPercent, name, projectedPercent > 100.0 ? JobGraphRed : report::NoColor});
    }
    chart.series = {std::move(cost), std::move(budget), std::move(projected)};
    return chart;
}

// `first` and `last` are row numbers, both included: 16 and 30 give up to fifteen points per
// series. A range that matches no row gives three empty series.
report::Chart jobCostCodeGraph(const data::JCHEADER::Record& job, const JobFigures& figures, int first, int last,
                               bool flattened)
{
    report::Chart chart = jobGraphBars("Cost Projections by Cost Code " + jobGraphTitleJob(job), "",
                                       flattened ? "@n-9~%~" : "@n$-20.2");
    report::ChartSeries cost = jobGraphSeries("Costs", JobGraphOrange);
    report::ChartSeries budget = jobGraphSeries("Budget", JobGraphBlue);
    report::ChartSeries projected = jobGraphSeries("Projected", JobGraphGreen);
    for (const JobCostCodeGraphRow& row : figures.costCodeGraph) {
        if (row.number < first || row.number > last)
            continue;
        // The code has to come first, followed by a blank, because jobCostCodeOfPointName cuts it
        // out again. The description is limited to its first 15 characters: code 01-100 with
        // "Concrete foundation" gives "01-100 - Concrete founda".
        const std::string name = clip(row.costCode) + " - " + sub(row.description, 1, 15);
        const Decimal budgetValue = flattened ? row.full : row.budget;
        const Decimal costValue = flattened ? row.costPercent : row.costToDate;
        const Decimal projectedValue = flattened ? row.projectedPercent : row.projected;
        cost.points.push_back(jobGraphPoint(name, costValue));
        budget.points.push_back(jobGraphPoint(name, budgetValue));
        // The comparison uses the values on display, so when flattened it sets the projected
        // percentage against row.full instead of comparing amounts.
        projected.points.push_back(
            jobGraphPoint(name, projectedValue, projectedValue > budgetValue ? JobGraphRed : report::NoColor));
    }
    chart.series = {std::move(cost), std::move(budget), std::move(projected)};
    return chart;
}

// The way back from a point of jobCostCodeGraph to its cost code: "01-100 - Concrete founda" gives
// "01-100". This relies on codes having no blank inside.
std::string jobCostCodeOfPointName(const std::string& pointName)
{
    const std::string name = clip(pointName);
    const std::size_t blank = name.find(' ');
    // A name without a blank is returned whole, and an empty name gives an empty code.
    return blank == std::string::npos ? name : name.substr(0, blank);
}

} // namespace corlane::cormisc
