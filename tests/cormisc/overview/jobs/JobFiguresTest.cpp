// The job overview's figures: sums by cost type from the cost lines and their calculation, the
// estimate in use, and the figures derived from them, from the payments, from open purchase-order
// lines and from the approved change orders.

#include "cormisc/overview/jobs/JobFigureRoutines.h"

#include "JobOverviewCompany.h"
#include "cordata/tables/APDETAIL.h"
#include "cordata/tables/APDETPMT.h"
#include "cordata/tables/APINV.h"
#include "cordata/tables/APINVPMT.h"
#include "cordata/tables/PODETAIL.h"
#include "cordata/tables/PRDETAIL.h"
#include "cordata/tables/PRTRANS.h"
#include "cordata/tables/SYSTEMS.h"
#include "support/ValuePrinters.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace corlane::cormisc {
namespace {

using testing::amount;
using testing::JobOverviewCompany;

// Loads the calculation first, since the figures take each line's projected cost from it, then
// computes into fresh figures so nothing is left from an earlier run. EXPECT is used because the
// ASSERT macros return without a value and cannot stand in a function that returns one; after a
// failure the figures still come back, and the test goes on with them.
JobFigures computeFigures(JobOverviewCompany& company, const data::JCHEADER::Record& job)
{
    JobCalculation calculation;
    JobFigures figures;
    EXPECT_EQ(LoadJobCalculation(company.session(), job, 0, company.calculation(), calculation), 0);
    EXPECT_EQ(ComputeJobFigures(company.session(), job, calculation, figures), 0);
    return figures;
}

// One job with at most one cost line, and the figures expected from it. Amounts are text that
// amount() turns into decimals, so no expected value passes through floating point.
struct ProfitCase {
    const char* name;
    const char* contract;
    const char* estimate; // stored with the job; "0": the calculated estimate stands
    const char* cost;     // one labour line, 50 % complete, budget twice the cost
    const char* billed;
    // Cost as a percent of the estimate in use: 10,000 of 80,000 is 12.5.
    const char* percent;
    const char* finalProfit;
    const char* profitToDate;
    // The earned figure as shown at the end, which for a loss is the loss itself and not the sum
    // the billings were measured against.
    const char* earnedShown;
    const char* profitRate;
    const char* overBillings;
    const char* underBillings;
    const char* earnedCurrentYear;
    const char* capitalContribution;
    const char* requiredCapital;
};

class JobProfitFigures : public ::testing::TestWithParam<ProfitCase> {};

// Builds the job and its line from the case, then checks the whole chain: estimate, percent,
// profit, earned, billings and capital. A wrong early figure therefore tends to fail several
// checks, and the first one that fails is the place to look.
TEST_P(JobProfitFigures, FollowFromTheContractTheEstimateAndTheCost)
{
    const ProfitCase& c = GetParam();
    JobOverviewCompany company;
    const data::JCHEADER::Record job = company.job(c.contract, c.estimate, c.billed);
    // A zero cost adds no line at all, which is how a case gets a job without cost lines.
    // Otherwise budget and projected cost are both twice the cost: 40,000 gives 80,000, which is
    // also the estimate when the job stores none.
    if (!amount(c.cost).isZero())
        company.costLine("01-100", 'L', (amount(c.cost) * 2).toString(2).c_str(), c.cost,
                         (amount(c.cost) * 2).toString(2).c_str());
    const JobFigures f = computeFigures(company, job);
    EXPECT_EQ(f.totalPercent, amount(c.percent));
    // Contract less estimate: 100,000 - 80,000 = 20,000. The profit to date is the done percent of
    // it, 10,000 at 50 %, but a loss is taken whole: 50,000 - 80,000 = -30,000 stands in full at
    // 12.5 %.
    EXPECT_EQ(f.estimatedFinalProfit, amount(c.finalProfit));
    EXPECT_EQ(f.grossProfitToDate, amount(c.profitToDate));
    // Cost plus profit to date, 40,000 + 10,000 = 50,000, except that a loss shows as itself.
    EXPECT_EQ(f.earnedToDate, amount(c.earnedShown));
    EXPECT_EQ(f.profitRate, amount(c.profitRate));
    // Billed is set against the earned sum, and the difference lands on one side with 0 on the
    // other. 45,000 billed against 50,000 earned is 5,000 under; 0 billed against -20,000 earned
    // is 20,000 over.
    EXPECT_EQ(f.overBillings, amount(c.overBillings));
    EXPECT_EQ(f.underBillings, amount(c.underBillings));
    EXPECT_EQ(f.earnedCurrentYear, amount(c.earnedCurrentYear));
    // Here billed is set against cost instead of earned: 45,000 - 40,000 contributes 5,000, while
    // 0 billed against 10,000 of cost requires 10,000. When both are 40,000 the two figures are 0,
    // although the job is still 10,000 under-billed.
    EXPECT_EQ(f.capitalContribution, amount(c.capitalContribution));
    EXPECT_EQ(f.requiredCapital, amount(c.requiredCapital));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, JobProfitFigures,
    ::testing::Values(
        // 40,000 of 80,000 is half done: half of the 20,000 profit is earned.
        ProfitCase{"HalfDone", "100000", "80000", "40000", "45000", "50", "20000", "10000", "50000", "20", "0",
                   "5000", "50000", "5000", "0"},
        // The same with the estimate calculated from the line (40,000 at 50 % projects 80,000).
        ProfitCase{"CalculatedEstimate", "100000", "0", "40000", "45000", "50", "20000", "10000", "50000", "20",
                   "0", "5000", "50000", "5000", "0"},
        // A loss larger than the cost: taken in full; the earned sum -20,000 drives the billings,
        // then the earned figure shows the loss.
        ProfitCase{"LossBeyondTheCost", "50000", "80000", "10000", "0", "12.5", "-30000", "-30000", "-30000", "-60",
                   "20000", "0", "-20000", "0", "10000"},
        // No cost lines: no estimate, no percent; the contract is the whole profit, none earned.
        ProfitCase{"NoCostLines", "100000", "0", "0", "0", "0", "100000", "0", "0", "0", "0", "0", "0", "0", "0"},
        // Billed equal to cost: neither capital contribution nor required capital.
        ProfitCase{"BilledEqualsCost", "100000", "80000", "40000", "40000", "50", "20000", "10000", "50000", "20",
                   "0", "10000", "50000", "0", "0"}),
    testing::CaseName());

// A job carried over with its earlier years' figures: the current year takes them off. The
// markup stands on the budget, the projected variance's percent on the budget and the current
// variance's on the budget earned so far (half of it, at 40,000 of a projected 80,000).
TEST(JobFigures, TheCurrentYearTakesThePriorYearsOffAndEachPercentStandsOnItsOwnBase)
{
    JobOverviewCompany company;
    // The prior years' figures are set on this local copy after the job was added and are not
    // written back, so they count only because the figures are computed from the record passed in.
    data::JCHEADER::Record job = company.job("120000", "0", "45000");
    job.PriorYearsCost = amount("10000");
    job.PriorYearsProfit = amount("2000");
    job.PriorYearsBillings = amount("15000");
    // Budget 100,000, cost 40,000, projected 80,000, no original budget of its own and a current
    // variance of -5,000. The job stores no estimate, so the projected 80,000 is the one in use.
    company.costLine("01-100", 'L', "100000", "40000", "80000", nullptr, "-5000");
    const JobFigures f = computeFigures(company, job);
    // 40,000 of cost less the 10,000 of earlier years.
    EXPECT_EQ(f.currentYearCost, amount("30000"));
    // The final profit is 120,000 - 80,000 = 40,000, and the job is half done, so 20,000 is
    // earned; taking off the earlier 2,000 leaves the 18,000 below.
    EXPECT_EQ(f.grossProfitToDate, amount("20000"));
    EXPECT_EQ(f.currentYearProfit, amount("18000"));
    EXPECT_EQ(f.currentYearBillings, amount("30000"));
    // The current year's own cost and profit, 30,000 + 18,000, not the total earned less one prior
    // figure.
    EXPECT_EQ(f.earnedCurrentYear, amount("48000"));
    // 120,000 - 100,000 = 20,000 over the budget of 100,000. Measured against the 80,000 estimate
    // it would be 50.
    EXPECT_EQ(f.percentMarkup, amount("20.00"));
    const JobTypeSums& labour = f.types[0];
    // 100,000 - 80,000 = 20,000 on the full budget is 20 %.
    EXPECT_EQ(labour.projectedVariancePercent, amount("20"));
    // -5,000 on the 50,000 of budget earned so far is -10 %; on the full budget it would be -5 %.
    EXPECT_EQ(labour.currentVariancePercent, amount("-10"));
}

TEST(JobFigures, SumByCostTypeAndCountAnUnknownTypeOnlyInTheJobTotals)
{
    JobOverviewCompany company;
    const data::JCHEADER::Record job = company.job("200000");
    // The only line with an original budget that differs from its budget, so it alone makes up the
    // 1,000 of budget change orders checked below.
    company.costLine("01-100", 'L', "10000", "4000", "10000", "9000");
    company.costLine("02-200", 'M', "20000", "5000", "20000");
    // Cost is above budget here, which gives the case where the remaining amount must stop at 0.
    company.costLine("03-300", 'S', "3000", "3500", "3000", nullptr, "-3500");
    company.costLine("09-900", 'X', "1000", "200", "1000");
    const JobFigures f = computeFigures(company, job);
    const JobTypeSums& labor = f.types[0];
    EXPECT_EQ(labor.budget, amount("10000"));
    EXPECT_EQ(labor.originalBudget, amount("9000"));
    EXPECT_EQ(labor.actual, amount("4000"));
    EXPECT_EQ(labor.projected, amount("10000"));
    EXPECT_DOUBLE_EQ(labor.percentComplete, 40);
    EXPECT_EQ(f.types[1].projected, amount("20000"));
    EXPECT_EQ(f.types[2].projected, amount("3000"));
    // The projected variance compares budget with projection, 3,000 - 3,000, so it is 0 even
    // though the cost has passed the budget.
    EXPECT_EQ(f.types[2].projectedVariance, amount("0"));
    EXPECT_EQ(f.types[2].currentVariance, amount("-3500"));
    // The X line: in the job totals and the calculated estimate, in no type.
    EXPECT_EQ(f.totalBudget, amount("34000"));
    // 4,000 + 5,000 + 3,500 + 200; the last 200 is the X line.
    EXPECT_EQ(f.totalCost, amount("12700"));
    EXPECT_EQ(f.calculatedCostEstimate, amount("34000"));
    // The sum over the types, so 1,000 less than the calculated estimate above, which includes the
    // X line.
    EXPECT_EQ(f.totalProjected, amount("33000"));
    EXPECT_EQ(f.totalBudgetChangeOrders, amount("1000"));
    // 34,000 - 12,700. The job's total is not a sum of the remaining column, where the subcontract
    // row shows 0 and not -500.
    EXPECT_EQ(f.totalCostRemaining, amount("21300"));
    // 10,000 of 34,000 is 29.41 %, shown as a whole percent.
    EXPECT_EQ(labor.percentOfBudget, amount("29"));
    // Six cost types, the man hours after labour, and the totals. The hours row moves each later
    // type one place down from its index in types, so the subcontract row is 3 here but 2 in the
    // breakdown.
    ASSERT_EQ(f.costInformation.size(), 8u);
    EXPECT_EQ(f.costInformation[1].name, "Man Hours");
    EXPECT_EQ(f.costInformation[2].name, "Material");
    EXPECT_EQ(f.costInformation[3].remaining, amount("0")); // cost above budget
    EXPECT_EQ(f.costInformation[7].name, "      Totals:");
    EXPECT_EQ(f.costInformation[7].actual, amount("12700"));
    // Six types and the totals, with no hours row.
    ASSERT_EQ(f.breakdown.size(), 7u);
    EXPECT_EQ(f.breakdown[2].name, "Sub");
    EXPECT_EQ(f.breakdown[6].projectedVariance, f.totalProjectedVariance);
    // One row for each cost line, the X line included, since the graph goes by line and not by
    // type.
    ASSERT_EQ(f.costCodeGraph.size(), 4u);
    EXPECT_EQ(f.costCodeGraph[0].costCode, "01-100L");
    EXPECT_EQ(f.costCodeGraph[0].costPercent, amount("40"));
    // Numbers start at 1, so the row at index 3 is number 4.
    EXPECT_EQ(f.costCodeGraph[3].number, 4);
}

TEST(JobFigures, TheLabourHoursAndEachLinesGraphRowComeFromItsOwnFields)
{
    JobOverviewCompany company;
    const data::JCHEADER::Record job = company.job("200000");
    // Added first, and so expected in the first graph row, although its cost code is the higher
    // one.
    company.costLine("02-200", 'M', "20000", "5000", "20000");
    // Written out field by field to set the units, the unit name and the description, which the
    // costLine calls in these tests do not pass.
    company.add<data::JCCOST>([](data::JCCOST::Record& line) {
        line.PrimaryRecordID = 90;
        line.JobID = "2701";
        line.CostCode = "01-100";
        line.CostType = "L";
        line.EntryMask = "01-100L";
        // The job number filled up with blanks to ten characters, then the entry mask. The
        // calculation's entries are matched to cost lines by an id of this form, so the number of
        // blanks matters.
        line.RecordID = "2701      01-100L";
        line.Description = "Framing crew";
        line.CurrentBudget = amount("8000");
        line.OriginalBudget = amount("7000");
        line.CostToDate = amount("2000");
        line.CurrentUnitBudget = amount("400.456");
        line.UnitsToDate = amount("120.25");
        line.UnitName = "Hours";
    });
    const JobFigures f = computeFigures(company, job);
    // The hour totals keep all their decimals, while the graph row below rounds the same 400.456
    // to 400.46.
    EXPECT_EQ(f.budgetHours, amount("400.456"));
    EXPECT_EQ(f.hoursToDate, amount("120.25"));
    EXPECT_EQ(f.types[0].originalBudget, amount("7000"));
    // 20,000 from the material line, whose original budget follows its budget, and 7,000 from this
    // one.
    EXPECT_EQ(f.totalOrigBudget, amount("27000"));
    ASSERT_EQ(f.costCodeGraph.size(), 2u);
    const JobCostCodeGraphRow& labour = f.costCodeGraph[1];
    EXPECT_EQ(labour.costCode, "01-100L");
    EXPECT_EQ(labour.description, "Framing crew");
    EXPECT_EQ(labour.budget, amount("8000"));
    EXPECT_EQ(labour.costToDate, amount("2000"));
    EXPECT_EQ(labour.budgetUnits, amount("400.46"));
    EXPECT_EQ(labour.unitsToDate, amount("120.25"));
    EXPECT_EQ(labour.unit, "Hours");
    // The material line keeps its own text, so no field of one row has run into the other.
    EXPECT_EQ(f.costCodeGraph[0].description, "Line 02-200M");
}

// A calculation given by its source in any order, with lines missing, entries of other lines and
// entries listed twice: each line takes the first entry of its own id, or none.
struct CalculationOrderCase {
    const char* name;
    // The entries in the order the source lists them: the line's index (0, 1, 2; 9 for a line of
    // no cost line of the job) and the projected cost it gives.
    std::vector<std::pair<int, const char*>> entries;
    std::array<const char*, 3> projected; // what each line's graph row shows
};

// Runs each listing order against the same three cost lines, so only the matching of entries to
// lines can change a result.
class JobFiguresCalculationOrder : public ::testing::TestWithParam<CalculationOrderCase> {};

TEST_P(JobFiguresCalculationOrder, EachLineTakesTheFirstEntryOfItsOwnId)
{
    const CalculationOrderCase& c = GetParam();
    JobOverviewCompany company;
    const data::JCHEADER::Record job = company.job("100000");
    // One line each of labour, material and subcontract, in the order of the cost types. That lets
    // the checks use one index for the graph row, the type and the expected amount.
    const std::array<std::string, 3> masks = {"01-100L", "02-200M", "03-300S"};
    // The first six characters of a mask are the cost code and the seventh is the type letter.
    for (const std::string& mask : masks)
        company.costLine(mask.substr(0, 6).c_str(), mask[6], "1000", "100", "1000");
    // Takes the place of the real calculation and fills the queue exactly in the case's order. It
    // holds the case and the masks by reference, so it must not outlive this test.
    const JobCalculationSource source = [&](data::Session&, std::string_view, std::string_view, JobCalculation& queue) {
        for (const auto& [line, projected] : c.entries) {
            // The buffer is emptied before each entry so that no field of the previous one is
            // carried into the next.
            queue.buffer = {};
            // Index 9 becomes 04-400E, an id that none of the job's three lines has.
            queue.buffer.costLineId = std::string("2701      ") + (line < 3 ? masks[static_cast<std::size_t>(line)] : "04-400E");
            queue.buffer.projectedCost = amount(projected);
            queue.add();
        }
        return 0;
    };
    JobCalculation calculation;
    JobFigures f;
    ASSERT_EQ(LoadJobCalculation(company.session(), job, 0, source, calculation), 0);
    ASSERT_EQ(ComputeJobFigures(company.session(), job, calculation, f), 0);
    ASSERT_EQ(f.costCodeGraph.size(), 3u);
    // Adds up what the lines are expected to show, not what the source listed.
    Decimal total;
    for (std::size_t line = 0; line < 3; ++line) {
        EXPECT_EQ(f.costCodeGraph[line].costCode, masks[line]) << line;
        EXPECT_EQ(f.costCodeGraph[line].projected, amount(c.projected[line])) << line;
        // Each type has just one line, so its sum must equal that line's projection; a second
        // entry added on top would show here.
        EXPECT_EQ(f.types[line].projected, amount(c.projected[line])) << line;
        total += amount(c.projected[line]);
    }
    // Entries that no line takes must stay out of the estimate: with the stray 99 in the list the
    // total is still 11 + 22 + 33 = 66.
    EXPECT_EQ(f.calculatedCostEstimate, total);
}

// The last listing with a repeated line puts 55 before 22, so 55 wins and the total is 99. What
// counts is the place in the list, not the amount.
INSTANTIATE_TEST_SUITE_P(
    Cases, JobFiguresCalculationOrder,
    ::testing::Values(
        CalculationOrderCase{"InTheLinesOrder", {{0, "11"}, {1, "22"}, {2, "33"}}, {"11", "22", "33"}},
        CalculationOrderCase{"Reversed", {{2, "33"}, {1, "22"}, {0, "11"}}, {"11", "22", "33"}},
        CalculationOrderCase{"FirstLineMissing", {{1, "22"}, {2, "33"}}, {"0", "22", "33"}},
        CalculationOrderCase{"MiddleLineMissing", {{0, "11"}, {2, "33"}}, {"11", "0", "33"}},
        CalculationOrderCase{"LastLineMissing", {{0, "11"}, {1, "22"}}, {"11", "22", "0"}},
        CalculationOrderCase{"AnotherLineFirst", {{9, "99"}, {0, "11"}, {1, "22"}, {2, "33"}}, {"11", "22", "33"}},
        CalculationOrderCase{"AnotherLineBetween", {{0, "11"}, {9, "99"}, {1, "22"}, {2, "33"}}, {"11", "22", "33"}},
        CalculationOrderCase{"ALineTwiceInARow", {{0, "11"}, {0, "44"}, {1, "22"}, {2, "33"}}, {"11", "22", "33"}},
        CalculationOrderCase{"ALineTwiceApart", {{0, "11"}, {1, "22"}, {2, "33"}, {1, "55"}}, {"11", "22", "33"}},
        CalculationOrderCase{"TheSecondOfALineFirst", {{1, "55"}, {0, "11"}, {1, "22"}, {2, "33"}}, {"11", "55", "33"}},
        CalculationOrderCase{"NoEntries", {}, {"0", "0", "0"}}),
    testing::CaseName());

TEST(JobFigures, TheListsAreStripedOnTheirOddRows)
{
    JobOverviewCompany company;
    // Set before the figures are computed, because the colour is stored in each row at that time.
    company.company.globals.GLO_LISTBOXGREENBAR = 0xE0FFE0;
    const JobFigures f = computeFigures(company, company.job("1000"));
    // Rows are counted from 1, so the odd ones have the even indexes 0, 2, 4 and 6. The rows
    // between get -1 and not a colour.
    for (std::size_t row = 0; row < f.costInformation.size(); ++row)
        EXPECT_EQ(f.costInformation[row].background, row % 2 == 0 ? 0xE0FFE0 : -1) << row;
    // The totals row of the breakdown is its seventh, so it is striped too.
    EXPECT_EQ(f.breakdown[6].background, 0xE0FFE0);
}

TEST(JobFigures, CommittedComesFromOpenJobLinesAndTheUnspentSubcontractBudget)
{
    JobOverviewCompany company;
    // Goes to the start of the stored order and reads the first record before changing it, because
    // the update writes back the record that was read. The setting has to be stored before the
    // figures are computed.
    data::Table<data::SYSTEMS>& systems = company.session().access<data::SYSTEMS>();
    systems.clear();
    ASSERT_EQ(systems.setStored(), 0);
    ASSERT_EQ(systems.tryNext(), 0);
    systems.rec().UnspentSubcontractCommitted = 1;
    ASSERT_EQ(systems.tryUpdate(), 0);
    const data::JCHEADER::Record job = company.job("100000");
    // Two subcontract lines, one 500 over its budget and one with 4,000 unspent, so the sum shows
    // whether an overrun is netted or cut off at 0.
    company.costLine("03-300", 'S', "3000", "3500", "3000");
    company.costLine("03-310", 'S', "5000", "1000", "5000");
    // Adds a purchase-order line for the job. The state is 0 for nothing reconciled, 1 for a part
    // and 2 for the whole; the last two amounts are the quantities ordered and reconciled.
    const auto poLine = [&](const char* code, const char* amountText, const char* reconciled, int state,
                            const char* type, const char* ordered, const char* received) {
        company.add<data::PODETAIL>([&](data::PODETAIL::Record& line) {
            line.DetailType = type;
            line.JobID = "2701";
            line.CostCode = code;
            line.TotalAmount = amount(amountText);
            line.AmountReconciled = amount(reconciled);
            line.Reconciliation = static_cast<std::uint8_t>(state);
            line.QtyOrdered = amount(ordered);
            line.QuantityReconciled = amount(received);
        });
    };
    // Only the open part counts: 1,000 - 250 = 750 of money and, as it is a labour line, 40 - 10 =
    // 30 hours.
    poLine("01-100L", "1000", "250", 1, "Job", "40", "10");
    poLine("02-200M", "800", "0", 0, "Job", "0", "0");
    poLine("02-210M", "900", "900", 2, "Job", "0", "0");    // fully reconciled
    poLine("02-220M", "700", "0", 0, "Inventory", "0", "0"); // not a job line
    poLine("09-900X", "600", "0", 0, "Job", "0", "0");       // no cost type
    JobFigures f = computeFigures(company, job);
    EXPECT_EQ(f.types[0].committed, amount("750"));
    EXPECT_EQ(f.committedHours, amount("30"));
    EXPECT_EQ(f.types[1].committed, amount("800"));
    // The line over its budget lowers the subcontract commitment: -500 + 4,000.
    EXPECT_EQ(f.types[2].committed, amount("3500"));
    // 750 + 800 + 3,500. Unlike the X cost line in the budget totals, the 600 on an X code is left
    // out of the commitments altogether.
    EXPECT_EQ(f.totalCommitted, amount("5050"));
    // The man hours row carries hours in this column, not money.
    EXPECT_EQ(f.costInformation[1].committed, amount("30"));

    // Choosing estimates any number of times leaves the commitments as they were.
    ASSERT_EQ(EnterWhatIfEstimate(company.session(), job, amount("9000"), f), 0);
    // Choosing an estimate works on figures that already hold the commitments. Were they added
    // again on each choice, the subcontract 3,500 would have grown to 10,500 after these two
    // calls.
    ASSERT_EQ(ChooseJobEstimate(company.session(), job, JobEstimateMode::Calculated, f), 0);
    EXPECT_EQ(f.types[2].committed, amount("3500"));
    EXPECT_EQ(f.committedHours, amount("30"));
    EXPECT_EQ(f.totalCommitted, amount("5050"));
}

TEST(JobFigures, PaidOutAddsSubcontractPaymentsPostedLinePaymentsAndPaidPayrollWithItsDistributedCosts)
{
    JobOverviewCompany company;
    data::Table<data::SYSTEMS>& systems = company.session().access<data::SYSTEMS>();
    systems.clear();
    ASSERT_EQ(systems.setStored(), 0);
    ASSERT_EQ(systems.tryNext(), 0);
    // Turns on the distribution of the employer's payroll costs to jobs; the two fields after it
    // hold cost codes. A code whose type letter is not a known cost type, like the X here, keeps
    // its cost out of the paid amount.
    systems.rec().BurdenDistribution1 = "Distribute";
    systems.rec().BurdenDistribution2 = "05-500B";
    systems.rec().BurdenDistribution3 = "05-500X";
    ASSERT_EQ(systems.tryUpdate(), 0);
    // The last argument is the 1,000 received on the job, which the cash flow below is measured
    // against.
    const data::JCHEADER::Record job = company.job("100000", "0", "0", "1000");
    // Adds an invoice and one payment of it, joined by the invoice id. The type sits on the
    // invoice, so the payment can only be sorted by way of that id.
    const auto invoice = [&](std::uint32_t id, const char* type, const char* paid, const char* retention) {
        company.add<data::APINV>([&](data::APINV::Record& row) {
            row.InvoiceID = id;
            row.JobID = "2701";
            row.Type = type;
        });
        company.add<data::APINVPMT>([&](data::APINVPMT::Record& row) {
            row.InvoiceID = id;
            row.AMOUNTPAID = amount(paid);
            row.RETENTIONPAID = amount(retention);
        });
    };
    // A subcontract invoice counts with its payment and its paid retention: 900 + 100 = 1,000.
    invoice(1, "S", "900", "100");
    invoice(2, "T", "5000", "0"); // a trade invoice's payment is counted by its lines
    // The detail id is not set here, so it is read from the record that add returns, and the
    // payments below point to that id.
    const data::APDETAIL::Record line = company.add<data::APDETAIL>([](data::APDETAIL::Record& row) {
        row.JobID = "2701";
    });
    // Two payments of the same line, 250 posted and 75 not; only the posted one may count.
    for (const auto& [paid, posted] : {std::pair{"250", 1}, std::pair{"75", 0}})
        company.add<data::APDETPMT>([&](data::APDETPMT::Record& row) {
            row.DetailID = static_cast<std::int32_t>(line.DetailID);
            row.Amount = amount(paid);
            row.Posted = posted;
        });
    // Two checks with identical payroll lines, the first paid and the second not. Counting both
    // would add another 435.60.
    for (const auto& [trans, paid] : {std::pair{1u, 1}, std::pair{2u, 0}}) {
        company.add<data::PRTRANS>([&](data::PRTRANS::Record& check) {
            check.TransID = trans;
            check.Paid = static_cast<std::uint8_t>(paid);
        });
        company.add<data::PRDETAIL>([&](data::PRDETAIL::Record& row) {
            row.TransID = trans;
            row.JobID = "2701";
            row.AMOUNT = amount("400");
            // Social security and Medicare give the 30.60 of the expected sum, 24.80 + 5.80; the
            // two unemployment amounts give the 5.00.
            row.SocialSecurity = 24.8;
            row.EmployerMedicare = 5.8;
            row.FEDUNEMPACCR = amount("3");
            row.STATEUNEMPACCR = amount("2");
            row.WorkComp = amount("40");
        });
    }
    const JobFigures f = computeFigures(company, job);
    // 1,000 + 250 + 400 + 30.60 + 5.00 (workers' compensation goes to an X code)
    EXPECT_EQ(f.paidOut, amount("1685.60"));
    // Paid out less received, 1,685.60 - 1,000. The two cash flows are the two sides of one
    // difference, so the positive one is 0.
    EXPECT_EQ(f.negativeCashFlow, amount("685.60"));
    EXPECT_EQ(f.positiveCashFlow, amount("0"));
}

// The employer's social security and Medicare of each paid line are rounded to the cent on their
// own: three lines of 0.3333 are 0.99, not the 1.00 of their sum.
TEST(JobFigures, PaidOutRoundsTheEmployerTaxesOfEachPayrollLine)
{
    JobOverviewCompany company;
    data::Table<data::SYSTEMS>& systems = company.session().access<data::SYSTEMS>();
    systems.clear();
    ASSERT_EQ(systems.setStored(), 0);
    ASSERT_EQ(systems.tryNext(), 0);
    // Only the switch is set, without any cost codes, and the employer's social security and
    // Medicare are still counted.
    systems.rec().BurdenDistribution1 = "Distribute";
    ASSERT_EQ(systems.tryUpdate(), 0);
    const data::JCHEADER::Record job = company.job("100000", "0", "0", "1000");
    // One paid check holds all four lines, so the taxes must be rounded for each line and not once
    // for the check.
    company.add<data::PRTRANS>([](data::PRTRANS::Record& check) {
        check.TransID = 1;
        check.Paid = 1;
    });
    // The first three lines give 0.33 each. The fourth gives 0.25 + 0.25 = 0.50, which needs no
    // rounding and shows that both taxes are taken.
    for (const auto& [socialSecurity, medicare, wages] :
         {std::tuple{0.3333, 0.0, "10.00"}, {0.3333, 0.0, "20.00"}, {0.3333, 0.0, "30.00"}, {0.25, 0.25, "40.00"}})
        company.add<data::PRDETAIL>([&](data::PRDETAIL::Record& row) {
            row.TransID = 1;
            row.JobID = "2701";
            row.AMOUNT = amount(wages);
            row.SocialSecurity = socialSecurity;
            row.EmployerMedicare = medicare;
        });
    const JobFigures f = computeFigures(company, job);
    // 100.00 of wages, 0.99 and 0.50 of employer taxes.
    EXPECT_EQ(f.paidOut, amount("101.49"));
}

TEST(JobFigures, ContractChangeOrdersAreTheApprovedOnesAndShowAsALink)
{
    JobOverviewCompany company;
    const data::JCHEADER::Record job = company.job("100000", "0", "5000");
    // The first amount is the change to the contract and the second the one to the cost. The sum
    // below is 1,000 + 500 from the first; the costs would give 1,200.
    company.changeOrder("1", "Approved", "1000", "800");
    company.changeOrder("2", "Approved", "500", "400");
    company.changeOrder("3", "Pending", "700", "600");
    company.changeOrder("4", "Internal", "0", "300");
    company.changeOrder("5", "approved", "900", "900"); // another letter case is no status
    JobFigures f = computeFigures(company, job);
    EXPECT_EQ(f.contractChangeOrders, amount("1500"));
    // A figure is a link when there is something behind it: the change orders and the 5,000 billed
    // are, while nothing was received on this job.
    EXPECT_TRUE(f.contractChangeOrdersLink);
    EXPECT_TRUE(f.billedLink);
    EXPECT_FALSE(f.receivedLink);
    // Choosing an estimate leaves the change orders at 1,500 and does not add them a second time.
    ASSERT_EQ(ChooseJobEstimate(company.session(), job, JobEstimateMode::UserSupplied, f), 0);
    EXPECT_EQ(f.contractChangeOrders, amount("1500"));
}

TEST(JobFigures, TheEstimateModesPickTheirSourceAndARecomputationRestoresTheStoredOne)
{
    JobOverviewCompany company;
    const data::JCHEADER::Record job = company.job("100000", "90000");
    company.costLine("01-100", 'L', "80000", "40000", "80000");
    // Kept in the test, and not inside computeFigures, because the same calculation is used again
    // for the second computation.
    JobCalculation calculation;
    JobFigures f;
    ASSERT_EQ(LoadJobCalculation(company.session(), job, 0, company.calculation(), calculation), 0);
    ASSERT_EQ(ComputeJobFigures(company.session(), job, calculation, f), 0);
    // The job stores an estimate other than zero, so that one is taken before the 80,000
    // calculated from the line.
    EXPECT_EQ(f.latestCostEstimateToUse, JobEstimateMode::UserSupplied);
    EXPECT_EQ(f.latestCostEst, amount("90000"));
    ASSERT_EQ(ChooseJobEstimate(company.session(), job, JobEstimateMode::Calculated, f), 0);
    EXPECT_EQ(f.latestCostEst, amount("80000"));
    // Changing the source carries through to the derived figures: 40,000 of 80,000 is 50 %.
    EXPECT_EQ(f.totalPercent, amount("50"));
    // Entering a figure also switches the mode, with no separate choice needed.
    ASSERT_EQ(EnterWhatIfEstimate(company.session(), job, amount("160000"), f), 0);
    EXPECT_EQ(f.latestCostEstimateToUse, JobEstimateMode::WhatIf);
    EXPECT_EQ(f.totalPercent, amount("25"));
    EXPECT_EQ(f.estimatedFinalProfit, amount("-60000"));
    // 100,000 - 160,000 is a loss of 60,000, taken whole at once; a quarter of it, as a profit
    // would be counted at 25 %, would be 15,000.
    EXPECT_EQ(f.grossProfitToDate, amount("-60000"));
    // The same figures object goes in again, still in what-if mode. The computation picks the
    // estimate from the job record anew, so an entered what-if figure does not survive it.
    ASSERT_EQ(ComputeJobFigures(company.session(), job, calculation, f), 0);
    EXPECT_EQ(f.latestCostEstimateToUse, JobEstimateMode::UserSupplied);
    EXPECT_EQ(f.latestCostEst, amount("90000"));
}

TEST(JobFigures, AZeroDivisorLeavesTheGuardedFiguresAtTheirLastValue)
{
    JobOverviewCompany company;
    const data::JCHEADER::Record job = company.job("100000");
    company.costLine("01-100", 'L', "1000", "400", "1000");
    JobCalculation calculation;
    JobFigures f;
    ASSERT_EQ(LoadJobCalculation(company.session(), job, 0, company.calculation(), calculation), 0);
    // The first run gives the figures real values: 1,000 - 400 = 600 still to spend and the whole
    // contract still to bill.
    ASSERT_EQ(ComputeJobFigures(company.session(), job, calculation, f), 0);
    EXPECT_EQ(f.totalCostRemaining, amount("600"));
    EXPECT_EQ(f.remainingToBill, amount("100000"));
    // A copy with a zero contract; the stored job is left alone.
    data::JCHEADER::Record emptied = job;
    emptied.CurrentContract = amount("0");
    // The entries go together with the cost line removed below, so the second run has neither
    // budget nor projection.
    calculation.free();
    data::Table<data::JCCOST>& lines = company.session().access<data::JCCOST>();
    lines.clear();
    ASSERT_EQ(lines.setStored(), 0);
    // Reads the table's first record, which is the job's only cost line, since a removal acts on
    // the record last read.
    ASSERT_EQ(lines.tryNext(), 0);
    ASSERT_EQ(lines.tryRemove(), 0);
    // It must be the same figures object as before: the guarded figures are skipped and not set,
    // so what they show is whatever the object already held.
    ASSERT_EQ(ComputeJobFigures(company.session(), emptied, calculation, f), 0);
    EXPECT_EQ(f.totalBudget, amount("0"));
    // The budget is now 0, yet the 600 of the first run stands.
    EXPECT_EQ(f.totalCostRemaining, amount("600"));
    EXPECT_EQ(f.remainingToBill, amount("100000"));
    // The markup does not keep its old value but is set to 0 when there is no budget to divide by.
    // In the first run it stood on a budget of 1,000 against a contract of 100,000.
    EXPECT_EQ(f.percentMarkup, amount("0"));
}

} // namespace
} // namespace corlane::cormisc
