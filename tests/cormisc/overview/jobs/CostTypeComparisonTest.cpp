// The job overview's cost-type queue and the costs-by-type comparison drawn from it: six rows in
// type order with percents of the budget (0 without one), the comparison chosen only by its own
// kind, its title, and its two series read from the rows in row-number order.

#include "cormisc/overview/jobs/CostTypeComparison.h"
#include "cormisc/overview/jobs/JobCostTypeQueue.h"

#include "JobOverviewCompany.h"
#include "runtime/Strings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corlane::cormisc {
namespace {

using testing::amount;

// Runs a set of job figures through fillJobCostTypeQueue and reads the resulting queue back row by
// row, then calls the three functions that serve the comparison chart on their own. The chart test
// does not use the fill: it adds its queue rows by hand, so a fault in the percents cannot hide
// one in the drawing. Both queue tests work through queue.buffer, the single record that add
// stores from and get loads into, so the buffer has to be set before an add and read before the
// next get.
TEST(JobCostTypeQueueTest, HoldsTheSixTypesInOrderWithPercentsOfTheirBudget)
{
    JobFigures figures;
    // 20000 of 50000 gives 40 percent and 60000 of 50000 gives 120, so a projection over the
    // budget is not capped at 100. Types 1, 3 and 4 stay unset, yet their rows are still expected,
    // with zeros.
    figures.types[0] = {.budget = amount("50000"), .actual = amount("20000"), .projected = amount("60000")};
    figures.types[2] = {.budget = amount("30000"), .actual = amount("15000"), .projected = amount("30000")};
    // A cost without a budget has nothing to be divided by: the 700 is still shown as an amount,
    // while both percents are 0.
    figures.types[5] = {.budget = amount("0"), .actual = amount("700"), .projected = amount("700")}; // no budget
    Queue<data::JobCostTypeEntry> queue;
    // This stale row would make seven records if the fill appended to the queue without emptying
    // it first.
    queue.buffer.rowNumber = 9;
    queue.add(); // a row of an earlier job is dropped
    fillJobCostTypeQueue(queue, figures);
    struct Row {
        int number;
        std::string letter, name, budget, cost, projected;
        double costPercent, projectedPercent;
    };
    const std::vector<Row> expected{{1, "L", "Labor", "50000.00", "20000.00", "60000.00", 40, 120},
                                    {2, "M", "Material", "0.00", "0.00", "0.00", 0, 0},
                                    {3, "S", "Subcontract", "30000.00", "15000.00", "30000.00", 50, 100},
                                    {4, "E", "Equipment", "0.00", "0.00", "0.00", 0, 0},
                                    {5, "G", "General", "0.00", "0.00", "0.00", 0, 0},
                                    {6, "B", "Burden", "0.00", "700.00", "700.00", 0, 0}};
    ASSERT_EQ(queue.records(), expected.size());
    for (std::size_t at = 0; at < expected.size(); ++at) {
        // Queue positions count from 1 while the expected vector counts from 0, hence the + 1. The
        // row below is a reference to the buffer and changes with the next get.
        ASSERT_EQ(queue.get(at + 1), 0);
        const data::JobCostTypeEntry& row = queue.buffer;
        SCOPED_TRACE(expected[at].name);
        EXPECT_EQ(row.rowNumber, expected[at].number);
        EXPECT_EQ(row.typeLetter.str(), expected[at].letter);
        EXPECT_EQ(clip(row.name.str()), expected[at].name);
        EXPECT_EQ(Decimal(row.budget).toString(), expected[at].budget);
        EXPECT_EQ(Decimal(row.cost).toString(), expected[at].cost);
        EXPECT_EQ(Decimal(row.projected).toString(), expected[at].projected);
        // The hundred is the same in all six rows, with or without a budget.
        EXPECT_DOUBLE_EQ(row.hundred, 100);
        EXPECT_DOUBLE_EQ(row.costPercent, expected[at].costPercent);
        EXPECT_DOUBLE_EQ(row.projectedPercent, expected[at].projectedPercent);
    }
}

struct KindCase {
    const char* kind;
    bool chosen;
};

class CostTypeComparisonKindTest : public ::testing::TestWithParam<KindCase> {};

TEST_P(CostTypeComparisonKindTest, IsDrawnOnlyForItsOwnKind)
{
    EXPECT_EQ(costTypeComparisonChosen(GetParam().kind), GetParam().chosen);
}

// Trailing blanks do not matter to the match, but a leading blank, other letter case or a shorter
// text does.
INSTANTIATE_TEST_SUITE_P(Cases, CostTypeComparisonKindTest,
                         ::testing::Values(KindCase{"Costs by Type Comparison", true},
                                           KindCase{"Costs by Type Comparison      ", true},
                                           KindCase{"", false}, KindCase{"Costs by Type", false},
                                           KindCase{"COSTS BY TYPE COMPARISON", false},
                                           KindCase{" Costs by Type Comparison", false}));

TEST(CostTypeComparisonTest, TitleNamesTheTrimmedJobId)
{
    EXPECT_EQ(costTypeComparisonTitle("  2701    "), "Costs By Type for Job 2701 Compared to All Jobs");
}

TEST(CostTypeComparisonTest, DrawsAllJobsFromTheFirstAmountAndTheJobFromTheSecondInRowOrder)
{
    Queue<data::JobCostTypeEntry> queue;
    const struct {
        int number;
        const char* name;
        const char* first;
        // The rows go in as 3, 1, 2, so insertion order and row-number order differ and a graph
        // that skipped the sorting would be caught.
        const char* second;
    } rows[] = {{3, "Subcontract", "30", "12.5"}, {1, "Labor", "40", "55"}, {2, "Material", "30", "32.5"}};
    for (const auto& row : rows) {
        // Clearing the buffer keeps a value of the previous row from being added again with this
        // one.
        queue.buffer = {};
        queue.buffer.rowNumber = static_cast<std::uint8_t>(row.number);
        queue.buffer.name = row.name;
        queue.buffer.budget = amount(row.first);
        queue.buffer.cost = amount(row.second);
        queue.add();
    }
    data::JCHEADER::Record job;
    job.JobID = "2701";
    // With "Job 2701 - " in front this name makes 70 characters, so the series name has to be cut;
    // the 50 kept end exactly after "Parking".
    job.JobName = "Maple Street Medical Office and Parking Structure Phase Two";
    const report::Chart chart = costTypeComparisonGraph(queue, job);
    EXPECT_EQ(chart.title, "");
    EXPECT_EQ(chart.valueAxisTitle, "Percent of Total Cost");
    EXPECT_EQ(chart.valuePicture, "@n6.1~%~");
    EXPECT_TRUE(chart.valueLabels);
    ASSERT_EQ(chart.series.size(), 2U);
    EXPECT_EQ(chart.series[0].name, "All Jobs");
    EXPECT_EQ(chart.series[1].name, "Job 2701 - Maple Street Medical Office and Parking"); // 50 characters
    std::vector<std::string> names;
    std::vector<double> allJobs;
    std::vector<double> thisJob;
    for (std::size_t at = 0; at < chart.series[0].points.size(); ++at) {
        names.push_back(chart.series[0].points[at].name);
        allJobs.push_back(chart.series[0].points[at].value);
        thisJob.push_back(chart.series[1].points[at].value);
        EXPECT_EQ(chart.series[1].points[at].name, chart.series[0].points[at].name);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Labor", "Material", "Subcontract"}));
    // These are the budget amounts, drawn as they stand and not turned into percents again; the
    // cost amounts follow for the job itself.
    EXPECT_EQ(allJobs, (std::vector<double>{40, 30, 30}));
    EXPECT_EQ(thisJob, (std::vector<double>{55, 32.5, 12.5}));
}

} // namespace
} // namespace corlane::cormisc
