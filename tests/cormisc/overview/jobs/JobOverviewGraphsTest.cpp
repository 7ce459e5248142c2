// The one-job overview's graphs: the job totals with the projected cost red only above the
// budget, projected bars red above their budget, the flattened percentages, a page of the
// cost-code graph and the cost code of a clicked point's name.

#include "cormisc/overview/jobs/JobOverviewGraphs.h"

#include "JobOverviewCompany.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corlane::cormisc {
namespace {

using testing::amount;
using testing::JobOverviewCompany;

// A projected cost set against a budget of 80000, and the colour expected for its bar.
struct ProjectedCase {
    const char* name;
    const char* projected;
    report::Color colour;
};

class JobTotalsGraphTest : public ::testing::TestWithParam<ProjectedCase> {};

// Needs no store: the chart is built from a job record and figures filled in by hand. Only the two
// totals that decide the colour are set; the other figures keep their defaults.
TEST_P(JobTotalsGraphTest, DrawsTheProjectedCostRedOnlyAboveTheBudget)
{
    data::JCHEADER::Record job;
    job.JobID = "2701";
    job.JobName = "Harbor View Clinic";
    JobFigures figures;
    figures.totalBudget = amount("80000");
    figures.totalProjected = amount(GetParam().projected);
    const report::Chart chart = jobTotalsGraph(job, figures);
    EXPECT_EQ(chart.title, "Job Totals for Billings and Costs (Job 2701 - Harbor View Clinic)");
    ASSERT_EQ(chart.series.size(), 1U);
    ASSERT_EQ(chart.series[0].points.size(), 6U);
    EXPECT_EQ(chart.series[0].points[5].name, "Projected Cost");
    // The projected cost is the last of the six points, so its colour is read at index 5, while
    // the first point must stay blue in each case.
    EXPECT_EQ(chart.series[0].points[5].color, GetParam().colour);
    EXPECT_EQ(chart.series[0].points[0].color, JobGraphBlue);
}

// The limit is strict: 80000.01 against 80000 is red by a single cent, while an equal amount keeps
// NoColor.
INSTANTIATE_TEST_SUITE_P(Cases, JobTotalsGraphTest,
                         ::testing::Values(ProjectedCase{"Overrun", "80000.01", JobGraphRed},
                                           ProjectedCase{"EqualToTheBudget", "80000", report::NoColor},
                                           ProjectedCase{"Under", "70000", report::NoColor}),
                         testing::CaseName());

// Goes the whole way from stored lines to charts: costLine() stores a line and queues its
// calculation entry, LoadJobCalculation collects the entries, ComputeJobFigures totals them by
// cost type, and both graphs draw from the same figures.
TEST(JobCostTypeGraphs, DrawProjectedBarsRedAboveTheirBudgetInAmountsAndInPercent)
{
    JobOverviewCompany company;
    const data::JCHEADER::Record job = company.job("100000");
    // Labor gives cost 600 / 1000 = 60 percent and projection 1200 / 1000 = 120 percent, so its
    // projected bar is red in both graphs.
    company.costLine("01-100", 'L', "1000", "600", "1200");
    // With a budget of 0 there is nothing to divide by, so the percentages must come out as 0 and
    // the projected percent bar must stay uncoloured, although 50 is projected.
    company.costLine("02-100", 'M', "0", "50", "50"); // no budget: percentages 0
    JobCalculation calculation;
    JobFigures figures;
    ASSERT_EQ(LoadJobCalculation(company.session(), job, 0, company.calculation(), calculation), 0);
    ASSERT_EQ(ComputeJobFigures(company.session(), job, calculation, figures), 0);
    const report::Chart amounts = jobCostTypeAmountGraph(job, figures);
    // The series come in a fixed order that the checks index by: 0 is cost to date, 1 the budget
    // and 2 the projected cost. The points within each follow the cost types, Labor first.
    ASSERT_EQ(amounts.series.size(), 3U);
    EXPECT_EQ(amounts.series[2].points[0].value, 1200.0);
    EXPECT_EQ(amounts.series[2].points[0].color, JobGraphRed);
    EXPECT_EQ(amounts.series[2].points[2].color, report::NoColor);
    const report::Chart percent = jobCostTypePercentGraph(job, figures);
    EXPECT_DOUBLE_EQ(percent.series[0].points[0].value, 60.0);
    EXPECT_DOUBLE_EQ(percent.series[2].points[0].value, 120.0);
    EXPECT_EQ(percent.series[2].points[0].color, JobGraphRed);
    // The budget is the base of the percentages, so a type with a budget draws its own budget bar
    // at 100.
    EXPECT_EQ(percent.series[1].points[0].value, 100.0);
    EXPECT_EQ(percent.series[0].points[1].value, 0.0);
    EXPECT_EQ(percent.series[2].points[1].color, report::NoColor);
    // Each bar is named by the cost type whose figures it draws, in both graphs and every series.
    const std::vector<std::string> names = {"Labor", "Material", "Subcontract", "Equipment", "General", "Burden"};
    for (const report::Chart* chart : {&amounts, &percent})
        for (const report::ChartSeries& series : chart->series) {
            // The sizes must agree before the loop below indexes the points by the list of names;
            // a fatal check stops the test rather than read past the end.
            ASSERT_EQ(series.points.size(), names.size());
            for (std::size_t type = 0; type < names.size(); ++type)
                EXPECT_EQ(series.points[type].name, names[type]) << chart->title << " " << series.name;
        }
    EXPECT_EQ(amounts.series[0].points[1].value, 50.0); // Material's cost under "Material"
}

// Each bar of the two cost-type graphs is named by the type whose figures it draws: the material
// bars draw material's cost, budget and projection, whatever other rows the cost information
// list holds between the types (its man hours).
TEST(JobCostTypeGraphs, NameEachBarByTheTypeWhoseFiguresItDraws)
{
    JobOverviewCompany company;
    const data::JCHEADER::Record job = company.job("100000");
    company.costLine("01-100", 'L', "1000", "600", "1200");
    company.costLine("02-100", 'M', "400", "100", "100");
    // Labor, Material and Subcontract each have their own cost and budget, so figures shifted by
    // one bar would show up as wrong numbers. The three types without lines must still have bars,
    // at 0.
    company.costLine("03-100", 'S', "2000", "500", "500");
    JobCalculation calculation;
    JobFigures figures;
    ASSERT_EQ(LoadJobCalculation(company.session(), job, 0, company.calculation(), calculation), 0);
    ASSERT_EQ(ComputeJobFigures(company.session(), job, calculation, figures), 0);
    const char* const names[] = {"Labor", "Material", "Subcontract", "Equipment", "General", "Burden"};
    const double cost[] = {600, 100, 500, 0, 0, 0};
    const double budget[] = {1000, 400, 2000, 0, 0, 0};
    const report::Chart amounts = jobCostTypeAmountGraph(job, figures);
    const report::Chart percent = jobCostTypePercentGraph(job, figures);
    for (const report::Chart* chart : {&amounts, &percent}) {
        ASSERT_EQ(chart->series.size(), 3U);
        for (const report::ChartSeries& series : chart->series) {
            ASSERT_EQ(series.points.size(), 6U);
            for (std::size_t type = 0; type < 6; ++type)
                EXPECT_EQ(series.points[type].name, names[type]) << chart->title << " " << series.name;
        }
    }
    // Names and values are checked against lists with the same index, which ties each name to its
    // own figures: index 1 must be "Material" with cost 100 and budget 400.
    for (std::size_t type = 0; type < 6; ++type) {
        EXPECT_EQ(amounts.series[0].points[type].value, cost[type]) << names[type];
        EXPECT_EQ(amounts.series[1].points[type].value, budget[type]) << names[type];
    }
    EXPECT_DOUBLE_EQ(percent.series[0].points[1].value, 25.0); // material: 100 of 400
}

// Covers the paging, the naming of points and the way back from a point's name to its cost code,
// on rows made by hand without a store.
TEST(JobCostCodeGraphTest, ShowsThePageItIsGivenNamedByCodeAndDescription)
{
    data::JCHEADER::Record job;
    JobFigures figures;
    // Twelve rows with a budget of 100 each; only row 11 is projected above it, at 150, so exactly
    // one bar can turn red and its place on the page can be checked.
    for (int number = 1; number <= 12; ++number) {
        JobCostCodeGraphRow row;
        row.number = number;
        row.costCode = "01-" + std::to_string(100 + number) + "L";
        row.description = "Concrete footings and walls";
        row.budget = amount("100");
        row.projected = amount(number == 11 ? "150" : "90");
        row.projectedPercent = amount(number == 11 ? "150" : "90");
        figures.costCodeGraph.push_back(row);
    }
    const report::Chart page = jobCostCodeGraph(job, figures, 3, 12, false);
    ASSERT_EQ(page.series[0].points.size(), 10U);
    // The seven characters of the code, the separator of three and the first fifteen of the
    // description make a name of 25 characters.
    EXPECT_EQ(page.series[0].points[0].name, "01-103L - Concrete footin");
    EXPECT_EQ(page.series[2].points[8].color, JobGraphRed); // line 11
    EXPECT_EQ(page.series[2].points[9].color, report::NoColor);
    // The last argument switches the same page from amounts to percentages, and the value picture
    // then ends in a percent sign.
    const report::Chart flat = jobCostCodeGraph(job, figures, 3, 12, true);
    EXPECT_EQ(flat.series[1].points[0].value, 100.0);
    EXPECT_EQ(flat.valuePicture, "@n-9~%~");
    // A click gives back only the point's name, so the code must be recoverable from it even when
    // the description is cut. An empty name gives an empty code.
    EXPECT_EQ(jobCostCodeOfPointName(page.series[0].points[0].name), "01-103L");
    EXPECT_EQ(jobCostCodeOfPointName(""), "");
}

} // namespace
} // namespace corlane::cormisc
