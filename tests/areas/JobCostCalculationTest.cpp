// The job cost library's calculation of a cost line: projected cost, the two variances and the
// change-order cost, by one rule for the overview's queue and for a single line.

#include "areas/corjc/JobCostCalculation.h"

#include "cordata/TestCompany.h"
#include "cordata/tables/JCCOST.h"

#include <gtest/gtest.h>

#include <array>

namespace corlane::areas {
namespace {

// The text must be a valid number, because the parsed result is dereferenced without a check.
Decimal dec(const char* text)
{
    return *Decimal::parse(text);
}

// Amounts are kept as text and parsed to decimals, so that cents such as 333.33 compare exactly
// and not through binary fractions.
struct LineCase {
    const char* budget;
    const char* cost;
    const char* percent;
    const char* projected;
    const char* projectedVariance;
    const char* currentVariance;
};

// Has no state of its own; each LineCase becomes a separate test, so one wrong case does not hide
// the others.
class CostLineCalculation : public ::testing::TestWithParam<LineCase> {};

TEST_P(CostLineCalculation, ProjectsTheCostFromThePercentCompleteElseTheBudgetOrTheCostWhenMore)
{
    const LineCase& c = GetParam();
    data::JCCOST::Record line{};
    line.CurrentBudget = dec(c.budget);
    line.CostToDate = dec(c.cost);
    line.PercentComplete = dec(c.percent);
    const data::JobCostCalcEntry entry = calculateCostLine(line);
    // The entry's fields are converted to Decimal so that both sides are compared as the same
    // type.
    EXPECT_EQ(Decimal(entry.projectedCost), dec(c.projected));
    EXPECT_EQ(Decimal(entry.projectedVariance), dec(c.projectedVariance));
    EXPECT_EQ(Decimal(entry.currentVariance), dec(c.currentVariance));
    EXPECT_EQ(Decimal(entry.costToDate), dec(c.cost));
}

INSTANTIATE_TEST_SUITE_P(Cases, CostLineCalculation,
                         ::testing::Values(LineCase{"80000", "40000", "50", "80000", "0", "0"},
                                           LineCase{"10000", "6000", "40", "15000", "-5000", "-2000"},
                                           // Without a percent complete: over its budget the
                                           // line has earned all of it, within its budget what it
                                           // cost (no variance, not minus the cost).
                                           LineCase{"3000", "3500", "0", "3500", "-500", "-500"},
                                           LineCase{"3000", "2500", "0", "3000", "0", "0"},
                                           LineCase{"0", "250", "0", "250", "-250", "-250"},
                                           LineCase{"0", "0", "0", "0", "0", "0"},
                                           LineCase{"900", "100", "30", "333.33", "566.67", "170"}));

TEST(JobCostCalculation, TheViewFillsOneEntryPerLineOfTheJobAndJcCalcAgreesWithIt)
{
    data::testing::TestCompany company;
    data::Table<data::JCCOST>& lines = company.session().access<data::JCCOST>();
    ASSERT_EQ(lines.open(), 0);
    // Budget and percent are the same for all lines, so at 50% the projected cost is simply twice
    // the cost given. Jobs here have four characters; the six blanks bring them to the ten that
    // precede the mask in the key.
    const auto add = [&](int id, const char* job, const char* mask, const char* cost, const char* co) {
        lines.clear();
        lines.rec().PrimaryRecordID = id;
        lines.rec().JobID = job;
        lines.rec().EntryMask = mask;
        lines.rec().RecordID = std::string(job) + "      " + mask;
        lines.rec().CurrentBudget = dec("1000");
        lines.rec().CostToDate = dec(cost);
        lines.rec().PercentComplete = dec("50");
        lines.rec().COCostToDate = dec(co);
        ASSERT_EQ(lines.insert(), 0);
    };
    add(1, "2701", "01-100L", "400", "50");
    // Shares its mask with the first line but belongs to another job, so it must not appear among
    // the entries for 2701.
    add(2, "2702", "01-100L", "100", "0");
    add(3, "2701", "02-200M", "600", "0");
    Queue<data::JobCostCalcEntry> queue;
    ASSERT_EQ(JCCALCVIEW(company.session(), "2701", "0", queue), 0);
    ASSERT_EQ(queue.records(), 2u);
    EXPECT_EQ(queue.entries()[0].costCode.str(), "01-100L");
    EXPECT_EQ(Decimal(queue.entries()[0].changeOrderCost), dec("50"));
    EXPECT_EQ(Decimal(queue.entries()[1].projectedCost), dec("1200"));
    std::array<double, 15> results{};
    EXPECT_TRUE(JCCALC(company.session(), "0", "2701      02-200M", results));
    EXPECT_DOUBLE_EQ(results[1], 1200);
    // No line has job 2799, and a key that finds nothing is answered with false.
    EXPECT_FALSE(JCCALC(company.session(), "0", "2799      02-200M", results));
}

} // namespace
} // namespace corlane::areas
