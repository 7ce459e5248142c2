// The figure run's sums and cost-code graph rows against a plain walk of the job's cost lines:
// every line read whole, every figure made by the decimal operations as the figures are defined
// (a sum per cost type, percentages of the budget rounded to two places, 0 for a zero budget).
// The figure run reads only some columns of each line and takes the percentages by integer
// division: both must give exactly what the plain walk gives.

#include "cormisc/overview/jobs/JobFigureRoutines.h"

#include "JobOverviewCompany.h"
#include "cordata/GlobalQueues.h"
#include "cordata/tables/JCCOST.h"
#include "runtime/Decimal.h"
#include "support/ValuePrinters.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>
#include <vector>

namespace corlane::cormisc {
namespace {

using testing::amount;
using testing::JobOverviewCompany;

// A cost line of job 2701. `percent` is the line's percent complete, "" when it is not set: the
// calculation then projects the budget, else the cost to date / percent x 100. `calculated`
// false: the calculation leaves the line out (it reads zeros).
struct PlainLine {
    const char* code;
    char type;
    const char* budget;
    const char* original;
    const char* cost;
    const char* unitBudget;
    const char* unitsToDate;
    const char* percent;
    bool calculated = true;
};

struct PlainWalkCase {
    const char* name;
    std::vector<PlainLine> lines;
};

// The figures of a plain walk, as the definitions give them.
struct PlainSums {
    std::array<JobTypeSums, JobCostTypeCount> types{};
    Decimal budgetHours;
    Decimal hoursToDate;
    Decimal calculated;
    Decimal totalCost;
    Decimal totalBudget;
    Decimal totalOriginal;
    Decimal totalVariance;
    Decimal totalProjectedVariance;
    std::vector<JobCostCodeGraphRow> graph;
};

Decimal plainPercent(const Decimal& part, const Decimal& budget)
{
    return budget.isZero() ? Decimal(0).roundedTo(2) : (part / budget * 100).roundedTo(2);
}

data::JobCostCalcEntry plainEntry(const PlainLine& line)
{
    data::JobCostCalcEntry entry;
    entry.job = "2701";
    entry.costLineId = std::string("2701      ") + line.code + line.type;
    entry.costCode = std::string(line.code) + line.type;
    const Decimal percent = *line.percent == '\0' ? Decimal(0) : amount(line.percent);
    entry.percentComplete = percent.toDouble();
    const Decimal projected = percent.isZero() ? amount(line.budget) : (amount(line.cost) / percent * 100).roundedTo(2);
    entry.projectedCost = projected;
    entry.costToDate = amount(line.cost);
    entry.projectedVariance = amount(line.budget) - projected;
    entry.currentVariance = (amount(line.budget) * percent / 100).roundedTo(2) - amount(line.cost);
    return entry;
}

// Walks the job's lines whole, in the job key's order, each with the entry of its id.
PlainSums plainWalk(data::Session& session, const std::map<std::string, data::JobCostCalcEntry>& entries)
{
    PlainSums sums;
    data::Table<data::JCCOST>& lines = session.access<data::JCCOST>();
    lines.clear();
    lines.rec().JobID = "2701";
    EXPECT_EQ(lines.setPrefix(data::JCCOST::KeyJobID, 1), 0);
    while (lines.tryNext() == 0) {
        const data::JCCOST::Record& line = lines.rec();
        const auto found = entries.find(line.RecordID.str());
        const data::JobCostCalcEntry calc = found == entries.end() ? data::JobCostCalcEntry{} : found->second;
        const int type = line.CostType.str().empty() ? -1 : jobCostTypeIndex(line.CostType.str()[0]);
        if (type >= 0) {
            JobTypeSums& t = sums.types[static_cast<std::size_t>(type)];
            t.budget += line.CurrentBudget;
            t.originalBudget += line.OriginalBudget;
            t.actual += line.CostToDate;
            t.projected += calc.projectedCost;
            t.currentVariance += calc.currentVariance;
            t.projectedVariance += calc.projectedVariance;
            if (line.CostType.str() == "L") {
                sums.budgetHours += line.CurrentUnitBudget;
                sums.hoursToDate += line.UnitsToDate;
            }
        }
        sums.calculated += calc.projectedCost;
        sums.totalCost += calc.costToDate;
        sums.totalVariance += calc.currentVariance;
        sums.totalProjectedVariance += calc.projectedVariance;
        sums.totalBudget += line.CurrentBudget;
        sums.totalOriginal += line.OriginalBudget;
        JobCostCodeGraphRow row;
        row.number = static_cast<int>(sums.graph.size()) + 1;
        row.costCode = line.EntryMask.str();
        row.description = line.Description.str();
        row.budget = line.CurrentBudget;
        row.costToDate = line.CostToDate;
        row.projected = calc.projectedCost;
        row.budgetUnits = Decimal(line.CurrentUnitBudget).roundedTo(2);
        row.unitsToDate = Decimal(line.UnitsToDate).roundedTo(2);
        row.unit = line.UnitName.str();
        row.costPercent = plainPercent(line.CostToDate, line.CurrentBudget);
        row.projectedPercent = plainPercent(calc.projectedCost, line.CurrentBudget);
        sums.graph.push_back(row);
    }
    return sums;
}

class JobFiguresAgainstAPlainWalk : public ::testing::TestWithParam<PlainWalkCase> {};

TEST_P(JobFiguresAgainstAPlainWalk, GiveTheSameSumsAndGraphRows)
{
    const PlainWalkCase& c = GetParam();
    JobOverviewCompany company;
    const data::JCHEADER::Record job = company.job("500000");
    std::map<std::string, data::JobCostCalcEntry> entries;
    int number = 0;
    for (const PlainLine& l : c.lines) {
        const std::string mask = std::string(l.code) + l.type;
        company.add<data::JCCOST>([&](data::JCCOST::Record& line) {
            line.PrimaryRecordID = ++number;
            line.JobID = "2701";
            line.CostCode = l.code;
            line.CostType = std::string(1, l.type);
            line.EntryMask = mask;
            line.RecordID = "2701      " + mask;
            line.Description = "Cost code " + mask + " of the clinic's east wing, second floor";
            line.CurrentBudget = amount(l.budget);
            line.OriginalBudget = amount(l.original);
            line.CostToDate = amount(l.cost);
            line.CurrentUnitBudget = amount(l.unitBudget);
            line.UnitsToDate = amount(l.unitsToDate);
            line.UnitName = l.type == 'L' ? "Hours" : "Each";
            if (*l.percent != '\0')
                line.PercentComplete = amount(l.percent);
            line.Memo = "read by neither way";
            line.Committed = amount("123.45");
        });
        if (l.calculated)
            entries.emplace("2701      " + mask, plainEntry(l));
    }
    const JobCalculationSource source = [&](data::Session&, std::string_view, std::string_view, JobCalculation& queue) {
        for (const auto& [id, entry] : entries) {
            queue.buffer = entry;
            queue.add();
        }
        return 0;
    };
    JobCalculation calculation;
    JobFigures f;
    ASSERT_EQ(LoadJobCalculation(company.session(), job, 0, source, calculation), 0);
    ASSERT_EQ(ComputeJobFigures(company.session(), job, calculation, f), 0);
    const PlainSums plain = plainWalk(company.session(), entries);

    for (std::size_t t = 0; t < f.types.size(); ++t) {
        SCOPED_TRACE(JobCostTypeLetters[t]);
        EXPECT_EQ(f.types[t].budget, plain.types[t].budget);
        EXPECT_EQ(f.types[t].originalBudget, plain.types[t].originalBudget);
        EXPECT_EQ(f.types[t].actual, plain.types[t].actual);
        EXPECT_EQ(f.types[t].projected, plain.types[t].projected);
        EXPECT_EQ(f.types[t].currentVariance, plain.types[t].currentVariance);
        EXPECT_EQ(f.types[t].projectedVariance, plain.types[t].projectedVariance);
    }
    EXPECT_EQ(f.budgetHours, plain.budgetHours);
    EXPECT_EQ(f.hoursToDate, plain.hoursToDate);
    EXPECT_EQ(f.calculatedCostEstimate, plain.calculated);
    EXPECT_EQ(f.totalCost, plain.totalCost);
    EXPECT_EQ(f.totalBudget, plain.totalBudget);
    EXPECT_EQ(f.totalOrigBudget, plain.totalOriginal);
    EXPECT_EQ(f.totalBudgetChangeOrders, plain.totalBudget - plain.totalOriginal);
    EXPECT_EQ(f.totalVar, plain.totalVariance);
    EXPECT_EQ(f.totalProjectedVariance, plain.totalProjectedVariance);

    ASSERT_EQ(f.costCodeGraph.size(), plain.graph.size());
    for (std::size_t i = 0; i < plain.graph.size(); ++i) {
        const JobCostCodeGraphRow& got = f.costCodeGraph[i];
        const JobCostCodeGraphRow& want = plain.graph[i];
        SCOPED_TRACE(want.costCode);
        EXPECT_EQ(got.number, want.number);
        EXPECT_EQ(got.costCode, want.costCode);
        EXPECT_EQ(got.description, want.description);
        EXPECT_EQ(got.budget, want.budget);
        EXPECT_EQ(got.costToDate, want.costToDate);
        EXPECT_EQ(got.projected, want.projected);
        EXPECT_EQ(got.budgetUnits, want.budgetUnits);
        EXPECT_EQ(got.unitsToDate, want.unitsToDate);
        EXPECT_EQ(got.unit, want.unit);
        // The same value and the same two places as the decimal operations give.
        EXPECT_EQ(got.costPercent.toString(), want.costPercent.toString());
        EXPECT_EQ(got.projectedPercent.toString(), want.projectedPercent.toString());
        EXPECT_EQ(got.full, Decimal(100));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, JobFiguresAgainstAPlainWalk,
    ::testing::Values(
        // One line of each type and one of no type, percent complete set on some.
        PlainWalkCase{"EveryCostType",
                      {{"01-100", 'L', "12000.00", "10000.00", "4000.00", "400.4567", "120.1250", "33.3"},
                       {"02-200", 'M', "8000.00", "8000.00", "2666.67", "0", "0", ""},
                       {"03-300", 'S', "30000.00", "28000.00", "31000.00", "0", "0", "95"},
                       {"04-400", 'E', "1500.00", "1500.00", "0.00", "10", "2.5", ""},
                       {"05-500", 'G', "999.99", "1000.00", "333.33", "0", "0", "12.5"},
                       {"06-600", 'B', "700.00", "650.00", "233.33", "0", "0", "40"},
                       {"09-900", 'X', "100.00", "100.00", "50.00", "0", "0", "50"}}},
        // A zero budget: both percentages 0, whatever the cost and the projection.
        PlainWalkCase{"AZeroBudget",
                      {{"01-100", 'L', "0.00", "0.00", "1250.00", "0", "16", "25"},
                       {"02-200", 'M', "0.00", "500.00", "0.00", "0", "0", ""},
                       {"03-300", 'S', "2000.00", "2000.00", "500.00", "0", "0", "25"}}},
        // Percentages at the rounding edge and below zero: 1/8 is 12.50, 1/3 33.33, 2/3 66.67,
        // 0.005 % rounds away from zero, a credit line's percent is negative.
        PlainWalkCase{"RoundingAndNegativeAmounts",
                      {{"01-100", 'L', "800.00", "800.00", "100.00", "0", "0", ""},
                       {"01-110", 'L', "300.00", "300.00", "100.00", "0", "0", "50"},
                       {"01-120", 'L', "300.00", "300.00", "200.00", "0", "0", ""},
                       {"02-200", 'M', "20000.00", "20000.00", "1.00", "0", "0", ""},
                       {"02-210", 'M', "1000.00", "1000.00", "-250.00", "0", "0", ""},
                       {"02-220", 'M', "-400.00", "0.00", "100.00", "0", "0", ""},
                       {"03-300", 'S', "0.03", "0.03", "0.01", "0", "0", ""}}},
        // Amounts near the fields' limit: the quotient needs more than the integer way.
        PlainWalkCase{"LargeAmounts",
                      {{"01-100", 'L', "0.01", "0.01", "9999999999999.99", "0", "0", ""},
                       {"02-200", 'M', "9999999999999.99", "9999999999999.99", "3333333333333.33", "0", "0", ""},
                       {"03-300", 'S', "0.07", "0.07", "123456789012.34", "0", "0", ""}}},
        // Lines the calculation leaves out read zeros, beside lines it covers.
        PlainWalkCase{"LinesWithoutCalculation",
                      {{"01-100", 'L', "5000.00", "5000.00", "2500.00", "100", "50", "50", false},
                       {"02-200", 'M', "5000.00", "4000.00", "1000.00", "0", "0", "", true},
                       {"03-300", 'S', "5000.00", "5000.00", "4000.00", "0", "0", "80", false}}},
        PlainWalkCase{"NoLines", {}}),
    testing::CaseName());

// The percentage of the graph rows against the decimal operations it stands for, over values
// the integer way takes and values it hands back to them.
struct BudgetPercentCase {
    const char* name;
    const char* part;
    const char* budget;
};

class JobPercentOfBudget : public ::testing::TestWithParam<BudgetPercentCase> {};

TEST_P(JobPercentOfBudget, IsTheRoundedDecimalQuotient)
{
    const BudgetPercentCase& c = GetParam();
    const Decimal part = amount(c.part);
    const Decimal budget = amount(c.budget);
    EXPECT_EQ(jobPercentOfBudget(part, budget).toString(), plainPercent(part, budget).toString());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, JobPercentOfBudget,
    ::testing::Values(BudgetPercentCase{"Half", "50.00", "100.00"}, BudgetPercentCase{"Third", "1.00", "3.00"},
                      BudgetPercentCase{"TwoThirds", "2.00", "3.00"}, BudgetPercentCase{"HalfACentUp", "1.00", "20000.00"},
                      BudgetPercentCase{"JustBelowHalfACent", "0.99", "20000.00"},
                      BudgetPercentCase{"NegativePart", "-1.00", "3.00"}, BudgetPercentCase{"NegativeBudget", "1.00", "-3.00"},
                      BudgetPercentCase{"BothNegative", "-2.00", "-3.00"}, BudgetPercentCase{"ZeroPart", "0.00", "3.00"},
                      BudgetPercentCase{"ZeroBudget", "5.00", "0.00"}, BudgetPercentCase{"ZeroBoth", "0.00", "0.00"},
                      BudgetPercentCase{"OverAHundred", "31000.00", "30000.00"},
                      BudgetPercentCase{"TinyBudget", "9999999999999.99", "0.01"},
                      BudgetPercentCase{"QuotientOf15Places", "1.00", "7.00"},
                      BudgetPercentCase{"LongQuotient", "123456789012.34", "0.07"},
                      BudgetPercentCase{"OtherPlaces", "1.5", "3.25"}, BudgetPercentCase{"WholeNumbers", "7", "9"},
                      BudgetPercentCase{"PastTheIntegerWay", "12345678901234567.89", "0.03"},
                      BudgetPercentCase{"HalfAtTheFifteenthPlace", "0.000000000000005", "1.000000000000000"}),
    testing::CaseName());

} // namespace
} // namespace corlane::cormisc
