/*
 * Builds a small company, lets FinancialOverviewModule compute its overview and compares the
 * resulting figures with worked decimal amounts. A table of parameterized cases covers the
 * statement figures; separate tests cover the profit inside equity, burden percentages, saved
 * slots, graph lists and job totals. The control path is the same throughout: the company's
 * options, lines, slots or jobs are set first, compute then fills module.figures, and the test
 * reads the figures or the graph lists from the same module. A change made to the company after
 * compute would not reach the figures being compared. Slots hold statement line numbers, and a
 * slot holding 0 gives a figure of zero.
 */
#include "cormisc/overview/statements/FinancialOverview.h"

#include "FinancialOverviewCompany.h"

#include "runtime/Strings.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace corlane::cormisc {
namespace {

using statementtest::FinancialOverviewCompany;
using statementtest::money;
using statementtest::OverviewCompanyOptions;
namespace L = statementtest::overview_lines;
using F = FinancialOverviewFigures;
using Expected = std::vector<std::pair<Decimal F::*, const char*>>;

// One row of the figures table. Figures that a row does not list are not compared, so a case names
// just those its change is about.
struct OverviewCase {
    const char* name;
    // Handed to the company's constructor, so the options are already in force when `change` runs.
    OverviewCompanyOptions options;
    // May be empty, which means the company is computed as its options built it.
    std::function<void(FinancialOverviewCompany&)> change;
    // Pairs a pointer to a member of the figures with its amount as text; money() turns the text
    // into a Decimal, so no binary floating point enters the comparison.
    Expected expected;
};

class OverviewFiguresTest : public ::testing::TestWithParam<OverviewCase> {};

// Builds a new company for each case, applies the change and computes once. The order matters: the
// change edits the stored lines and slots that compute reads.
TEST_P(OverviewFiguresTest, TheFiguresOfTheAssignedLines)
{
    const OverviewCase& c = GetParam();
    FinancialOverviewCompany company(c.options);
    // Calling an empty std::function throws std::bad_function_call, so cases without a change have
    // to be skipped here.
    if (c.change)
        c.change(company);
    FinancialOverviewModule module;
    // A failed computation ends the test here, because comparing its figures would only bury the
    // error text under mismatches.
    ASSERT_EQ(company.compute(module).code, 0) << company.session().errorText();
    // EXPECT lets the remaining figures of the case be compared after a mismatch. A pointer to
    // member has no printable name, so the message identifies the figure by its amount.
    for (const auto& [figure, value] : c.expected)
        EXPECT_EQ(module.figures.*figure, money(value)) << "figure with expected value " << value;
}

// Points the slot at another line and saves the statement.
std::function<void(FinancialOverviewCompany&)> assign(std::size_t slot, std::uint16_t line)
{
    // Slot and line are captured by value because assign has returned long before the case table
    // calls the function.
    return [slot, line](FinancialOverviewCompany& company) {
        company.slotLines()[slot] = line;
        // The whole slot array goes to statement 1, so the slots not touched here keep their
        // lines.
        company.setStatementSlots(1, company.slotLines());
    };
}

// A totaling line of the revenue alone, flagged `flag`, as the Net Profit.
std::function<void(FinancialOverviewCompany&)> revenueTotalAsNetProfit(const char* flag)
{
    return [flag](FinancialOverviewCompany& company) {
        company.total(30, "Revenue again", flag, {L::Revenue});
        assign(18, 30)(company);
    };
}

// Ratios and percentages are rounded to two places: 1200.00 / 400.00 gives LIQUID1 3.00, 400.00 /
// 1300.00 gives CL_EQUITY 0.31, and costs of 1000.00 on sales of 2000.00 give 50.00. A zero
// divisor gives zero instead of an error. With no pre-tax line assigned, the pre-tax profit is
// 500.00 + 20.00 - 50.00 = 470.00, equal to the net profit, so the tax is 0. The case name becomes
// the test name, so it must be unique and hold no spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(
    Figures, OverviewFiguresTest,
    ::testing::Values(
        OverviewCase{"BalanceSheetAndRatios",
                     {},
                     {},
                     {{&F::CURRENTASSETS, "1200.00"}, {&F::TOTALASSETS, "2000.00"}, {&F::FIXEDASSETS, "800.00"},
                      {&F::CURRENTLIABILITIES, "400.00"}, {&F::EQUITY, "1300.00"},
                      {&F::LIABILITIESANDEQUITY, "2000.00"}, {&F::LONGTERMLIABILITIES, "300.00"},
                      {&F::TOTALLIABILITIES, "700.00"}, {&F::LIQUID1, "3.00"}, {&F::LIQUID2, "2.25"},
                      {&F::CL_EQUITY, "0.31"}, {&F::LTL_EQUITY, "0.23"}, {&F::TL_EQUITY, "0.54"},
                      {&F::OTHERASSETS, "0"}, {&F::OTHERLIABILITIES, "0"}}},
        OverviewCase{"IncomeStatementWithoutPreTaxSlot",
                     {},
                     {},
                     {{&F::SALES, "2000.00"}, {&F::COSTS, "1000.00"}, {&F::INDIRECTCOSTS, "200.00"},
                      {&F::GROSSPROFIT, "800.00"}, {&F::GENADMIN, "300.00"}, {&F::OPERATINGPROFIT, "500.00"},
                      {&F::OTHERINCOME, "20.00"}, {&F::OTHEREXPENSE, "50.00"}, {&F::PRETAXPROFIT, "470.00"},
                      {&F::TAX, "0"}, {&F::NETPROFIT, "470.00"}, {&F::COSTPERCENT, "50.00"},
                      {&F::INDIRECTCOSTSPERCENT, "10.00"}, {&F::GROSSPROFITPERCENT, "40.00"},
                      {&F::GENADMINPERCENT, "15.00"}, {&F::OPERATINGPROFITPERCENT, "25.00"},
                      {&F::OTHERINCOMEPERCENT, "1.00"}, {&F::OTHEREXPENSEPERCENT, "2.50"},
                      {&F::PRETAXPROFITPERCENT, "23.50"}, {&F::NETPROFITPERCENT, "23.50"},
                      {&F::MISCELLANEOUS, "0"}, {&F::MISCELLANEOUSPERCENT, "0"}}},
        OverviewCase{"TaxIsPreTaxLessNet",
                     {},
                     [](FinancialOverviewCompany& company) {
                         // A credit line shows its balance with the sign turned, so -100.00 reads
                         // as a pre-tax profit of 100.00 and -70.00 as a net profit of 70.00. The
                         // tax is the difference, 30.00, and its percentage is 30.00 / 2000.00 =
                         // 1.50.
                         company.account(31, "S", "Pre-tax profit", "C", "8100", "-100.00", "0");
                         company.account(32, "S", "After tax", "C", "8200", "-70.00", "0");
                         // Slot 16 holds the pre-tax line and slot 18 the net profit line. Both
                         // are edited before the one save below, so the statement gets them
                         // together.
                         company.slotLines()[16] = 31;
                         company.slotLines()[18] = 32;
                         company.setStatementSlots(1, company.slotLines());
                     },
                     {{&F::PRETAXPROFIT, "100.00"}, {&F::NETPROFIT, "70.00"}, {&F::TAX, "30.00"},
                      {&F::TAXPERCENT, "1.50"}}},
        OverviewCase{"RevenueZeroMakesEveryPercentageZero",
                     {},
                     assign(10, 0),
                     {{&F::SALES, "0"}, {&F::COSTPERCENT, "0"}, {&F::INDIRECTCOSTSPERCENT, "0"},
                      {&F::GROSSPROFITPERCENT, "0"}, {&F::GENADMINPERCENT, "0"}, {&F::OPERATINGPROFITPERCENT, "0"},
                      {&F::OTHERINCOMEPERCENT, "0"}, {&F::OTHEREXPENSEPERCENT, "0"},
                      {&F::PRETAXPROFITPERCENT, "0"}, {&F::TAXPERCENT, "0"}, {&F::NETPROFITPERCENT, "0"}}},
        OverviewCase{"CurrentLiabilitiesZeroMakesBothLiquidityRatiosZero",
                     {},
                     assign(4, 0),
                     {{&F::CURRENTLIABILITIES, "0"}, {&F::LIQUID1, "0"}, {&F::LIQUID2, "0"},
                      {&F::CL_EQUITY, "0"}, {&F::LONGTERMLIABILITIES, "700.00"}}},
        OverviewCase{"EquityZeroMakesTheThreeDebtRatiosZero",
                     {},
                     assign(8, 0),
                     {{&F::EQUITY, "0"}, {&F::CL_EQUITY, "0"}, {&F::LTL_EQUITY, "0"}, {&F::TL_EQUITY, "0"},
                      {&F::LIQUID1, "3.00"}}},
        OverviewCase{"CreditTotalingLineIsThePlainSum", {}, revenueTotalAsNetProfit("C"), {{&F::NETPROFIT, "2000.00"}}},
        OverviewCase{"DebitTotalingLineIsThePlainSum", {}, revenueTotalAsNetProfit("D"), {{&F::NETPROFIT, "2000.00"}}},
        OverviewCase{"BlankTotalingLineIsTheSumTurned", {}, revenueTotalAsNetProfit(" "), {{&F::NETPROFIT, "-2000.00"}}},
        OverviewCase{"ATotalingLineCountsMembersBelowIt",
                     {},
                     [](FinancialOverviewCompany& company) {
                         // Line 40 stands before the line it totals, line 41 after it.
                         company.total(40, "Early total", "C", {41});
                         company.account(41, "S", "Late revenue", "C", "4100", "-60.00", "0");
                         // assign returns a function, which is called at once on this company.
                         assign(18, 40)(company);
                     },
                     {{&F::NETPROFIT, "60.00"}}},
        OverviewCase{"NoIncomeStatementStartLeavesEveryIncomeFigureZero",
                     {.incomeStatementStart = false},
                     {},
                     {{&F::SALES, "0"}, {&F::COSTS, "0"}, {&F::NETPROFIT, "0"}, {&F::PRETAXPROFIT, "0"},
                      {&F::GROSSPROFIT, "0"}, {&F::COSTPERCENT, "0"}, {&F::YTDTOTALCOSTS, "0"}, {&F::GATOTAL, "0"},
                      {&F::EQUITY, "830.00"}}},
        OverviewCase{"ADepartmentLineWithoutItsSectionFlagIsNotPickable",
                     {.departments = 1, .revenueDepartment = "2"},
                     {},
                     {{&F::SALES, "0"}, {&F::NETPROFIT, "470.00"}}},
        OverviewCase{"AConsolidationCodeStaysPickable",
                     {.departments = 1, .revenueDepartment = "CON"},
                     {},
                     {{&F::SALES, "2000.00"}}},
        OverviewCase{"ABalanceSheetCodeStaysPickable",
                     {.departments = 1, .revenueDepartment = "BAL"},
                     {},
                     {{&F::SALES, "2000.00"}}},
        OverviewCase{"ANumberedDepartmentWithoutTheDepartmentOptionIsPickable",
                     {.departments = 0, .revenueDepartment = "2"},
                     {},
                     {{&F::SALES, "2000.00"}}},
        OverviewCase{"BurdenPercentagesOfEachCostType",
                     {},
                     {},
                     {{&F::YTDTOTALCOSTS, "1200.00"}, {&F::GATOTAL, "25.00"}, {&F::ITOTAL, "16.67"}}},
        OverviewCase{"ARatioBeyondFiveDigitsIsKept",
                     {},
                     [](FinancialOverviewCompany& company) {
                         // Revenue of 0.01 against costs of 1000.00 gives 1000.00 / 0.01 * 100 =
                         // 10000000.00, which must come through neither capped nor set to zero.
                         company.account(33, "S", "Tiny revenue", "C", "4200", "-0.01", "0");
                         // Slot 10 is the revenue slot, the divisor of the percentages.
                         assign(10, 33)(company);
                     },
                     {{&F::COSTPERCENT, "10000000.00"}}}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

// Equity depends on the profit: the case without an income statement start shows 830.00, and here
// the profit of 470.00 raises it to 1300.00. If the current earnings account's own balance were
// read as well, the sum would be far off.
TEST(FinancialOverviewTest, TheCurrentEarningsMemberTakesTheProfitAndNotItsOwnBalance)
{
    FinancialOverviewCompany company;
    FinancialOverviewModule module;
    ASSERT_EQ(company.compute(module).code, 0);
    EXPECT_EQ(module.ytdProfit, money("470.00"));
    // -830.00 of the equity account, less the profit of 470.00; 3900's own 99,999.00 is not read.
    EXPECT_EQ(module.figures.EQUITY, money("1300.00"));
}

// The divisor is the cost of the one type, not the total. General and administrative expense of
// 300.00 is 30.00 percent of type 0's 1000.00 but 150.00 percent of type 1's 200.00; the indirect
// 200.00 gives 20.00 and 100.00 in the same way. The table's GATOTAL divides by both together:
// 300.00 / 1200.00 = 25.00.
TEST(FinancialOverviewTest, EachCostTypesBurdenPercentagesAndAZeroCostTypesZero)
{
    FinancialOverviewCompany company;
    FinancialOverviewModule module;
    ASSERT_EQ(company.compute(module).code, 0);
    const F& f = module.figures;
    EXPECT_EQ(f.ytdCost[0], money("1000.00"));
    EXPECT_EQ(f.ytdCost[1], money("200.00"));
    EXPECT_EQ(f.genAdminPercent[0], money("30.00"));
    EXPECT_EQ(f.indirectPercent[0], money("20.00"));
    EXPECT_EQ(f.genAdminPercent[1], money("150.00"));
    EXPECT_EQ(f.indirectPercent[1], money("100.00"));
    // These types have no cost, so their percentages must be zero and not a division by zero.
    for (std::size_t type = 2; type < 6; ++type) {
        EXPECT_EQ(f.genAdminPercent[type], Decimal(0));
        EXPECT_EQ(f.indirectPercent[type], Decimal(0));
    }
}

// Computing also writes to the company row: it takes over the statement's slots, while the row's
// other fields must survive.
TEST(FinancialOverviewTest, TheStatementsSlotsAreCopiedToTheCompanyRowAndNothingElseOfItChanges)
{
    FinancialOverviewCompany company;
    // The slots are emptied first, so finding them filled afterwards proves the copy. The journal
    // number is changed too, so that writing back an older copy of the row would show.
    company.updateSetup([](data::SYSTEMS::Record& setup) {
        setup.OverviewCategoryLines = {};
        setup.LastJournalNo = 4711; // a number postings advance
    });
    FinancialOverviewModule module;
    const FinancialOverviewResult result = company.compute(module);
    ASSERT_EQ(result.code, 0);
    // The result reports a problem with saving apart from its code, so a code of 0 alone does not
    // show that the row was written.
    EXPECT_EQ(result.savingProblem, "");
    // Read again after compute, so the comparison is with what is stored.
    const data::SYSTEMS::Record setup = company.setup();
    for (std::size_t slot = 0; slot < OverviewCategorySlots; ++slot)
        EXPECT_EQ(setup.OverviewCategoryLines[slot], company.slotLines()[slot]) << "slot " << slot;
    EXPECT_EQ(setup.LastJournalNo, 4711u);
    // This test does not set the field, so it stands for the account settings that share the row
    // with the slots.
    EXPECT_EQ(corlane::clip(setup.RetentionReceivable.str()), "1200");
}

// With the statement's row missing, compute falls back on the slots in the company row. It still
// succeeds, and there is nothing to copy over them.
TEST(FinancialOverviewTest, AStatementNotOnFileIsComputedOnTheCompanysSlotsWhichStayAsTheyWere)
{
    FinancialOverviewCompany company;
    // Value-initialized, so the slots other than 10 hold 0 and their figures come out zero.
    OverviewSlots companySlots{};
    companySlots[10] = L::Costs; // the company's copy names the costs line as revenue
    company.updateSetup([&companySlots](data::SYSTEMS::Record& setup) {
        for (std::size_t slot = 0; slot < OverviewCategorySlots; ++slot)
            setup.OverviewCategoryLines[slot] = companySlots[slot];
    });
    company.removeStatement(1);
    FinancialOverviewModule module;
    const FinancialOverviewResult result = company.compute(module);
    ASSERT_EQ(result.code, 0);
    // The revenue figure counts credits as positive. The costs line has a debit balance of
    // 1000.00, so in this slot it reads -1000.00, which also proves that slot 10 came from the
    // company row.
    EXPECT_EQ(module.figures.SALES, money("-1000.00"));
    EXPECT_EQ(module.figures.CURRENTASSETS, Decimal(0));
    const data::SYSTEMS::Record setup = company.setup();
    for (std::size_t slot = 0; slot < OverviewCategorySlots; ++slot)
        EXPECT_EQ(setup.OverviewCategoryLines[slot], companySlots[slot]) << "slot " << slot;
}

TEST(FinancialOverviewTest, TheSixGraphListsCarryTheFigures)
{
    FinancialOverviewCompany company;
    // UDCOSTTYPE names the sixth cost type and UDCOSTTYPEL the first, as the job cost list at the
    // end of the test shows.
    company.session().globals().UDCOSTTYPE = "Overhead";
    company.session().globals().UDCOSTTYPEL = "Labor";
    FinancialOverviewModule module;
    ASSERT_EQ(company.compute(module).code, 0);
    // Flattens each point to "number name value", so a whole list can be compared in one step with
    // its order included.
    auto points = [&module](OverviewGraph graph) {
        std::vector<std::string> shown;
        for (const OverviewGraphPoint& point : module.graph(graph))
            shown.push_back(std::to_string(point.number) + " " + point.name + " " + point.value.toString());
        return shown;
    };
    EXPECT_EQ(points(OverviewGraph::Assets),
              (std::vector<std::string>{"1 Current Assets 1200.00", "2 Fixed Assets 800.00"}));
    // A point's number is not its position in the list: the third entry here carries the number 4.
    EXPECT_EQ(points(OverviewGraph::LiabilitiesAndEquity),
              (std::vector<std::string>{"1 Current Liab. 400.00", "2 Long Term Liab. 300.00", "4 Equity 1300.00"}));
    // Total Costs joins costs and indirect costs, 1000.00 + 200.00. Other is the sum of other
    // income and other expense, 20.00 + 50.00 = 70.00, and not their net.
    EXPECT_EQ(points(OverviewGraph::IncomeStatement),
              (std::vector<std::string>{"1 Revenue 2000.00", "2 Total Costs 1200.00", "3 Gen & Admin 300.00",
                                        "4 Other 70.00", "5 Net Profit 470.00"}));
    EXPECT_EQ(points(OverviewGraph::Expenses).size(), 7u);
    // The company has no jobs here, yet both points are present with the value 0.
    EXPECT_EQ(points(OverviewGraph::AnticipatedCostsAndProfit),
              (std::vector<std::string>{"1 Anticipated Costs 0", "2 Anticipated Profit 0"}));
    const std::vector<std::string> byType = points(OverviewGraph::JobCostByCostType);
    // Has to stop the test on a mismatch, because the lines below index into the list.
    ASSERT_EQ(byType.size(), 6u);
    EXPECT_EQ(byType.front(), "1 Labor 0");
    EXPECT_EQ(byType[1], "2 Material 0") << "an unnamed cost type keeps its design name";
    EXPECT_EQ(byType.back(), "6 Overhead 0");
}

// Job amounts are added once per job and cost amounts once per cost line. From the one open,
// active job: 120000.00 - 100000.00 gives change orders of 20000.00, and the contract less the
// projected cost of 100000.00 gives a profit of 20000.00. Costs of 51000.00 make it 51.00 percent
// complete, so the profit to date is 10200.00, which is 8.50 percent of the contract.
TEST(FinancialOverviewJobsTest, AJobAddsItsContractOnceAndEveryCostLine)
{
    FinancialOverviewCompany company;
    // After the active and closed flags come the original contract, the current contract, billed,
    // received and retained.
    company.addJob("2701", 1, 0, "100000.00", "120000.00", "60000.00", "50000.00", "6000.00");
    company.addCostLine("2701", "100", "L", "30000.00", "60000.00");
    company.addCostLine("2701", "200", "M", "20000.00", "40000.00");
    // The 1000.00 reaches the total job cost but none of the six types, and it adds nothing to the
    // projected cost.
    company.addCostLine("2701", "300", "X", "1000.00", nullptr); // no type, no projection
    // The inactive and the closed job carry large contracts, so counting either would upset the
    // totals visibly.
    company.addJob("2702", 0, 0, "900000.00", "900000.00", "1.00", "1.00", "1.00"); // inactive
    company.addCostLine("2702", "100", "L", "5000.00", "5000.00");
    company.addJob("2703", 1, 1, "800000.00", "800000.00", "1.00", "1.00", "1.00"); // closed
    company.addCostLine("2703", "100", "S", "5000.00", "5000.00");
    // Compute borrows this global while it calculates cost lines. A recognizable value set
    // beforehand shows that it is put back.
    company.session().globals().JOBFIELD = "J-100";

    FinancialOverviewModule module;
    ASSERT_EQ(company.compute(module).code, 0);
    const F& f = module.figures;
    EXPECT_EQ(f.TOTALJOBORIGINALCONTRACTS, money("100000.00"));
    EXPECT_EQ(f.TOTALJOBCONTRACTS, money("120000.00"));
    EXPECT_EQ(f.TOTALCHANGEORDERS, money("20000.00"));
    EXPECT_EQ(f.TOTALBILLED, money("60000.00"));
    EXPECT_EQ(f.TOTALRECEIVED, money("50000.00"));
    EXPECT_EQ(f.TOTALRETAINED, money("6000.00"));
    EXPECT_EQ(f.jobCost[0], money("30000.00"));
    EXPECT_EQ(f.jobCost[1], money("20000.00"));
    // The only line of type S belongs to the closed job, so a zero here shows that its lines are
    // skipped too.
    EXPECT_EQ(f.jobCost[2], Decimal(0));
    EXPECT_EQ(f.TOTALJOBCOSTS, money("51000.00"));
    EXPECT_EQ(f.TOTALPROJECTEDCOST, money("100000.00"));
    EXPECT_EQ(f.TOTALPROJECTEDPROFIT, money("20000.00"));
    EXPECT_EQ(f.TOTALPERCENTCOMPLETE, money("51.00"));
    EXPECT_EQ(f.TOTALPROFITTODATE, money("10200.00"));
    EXPECT_EQ(f.TOTALPROFITRATE, money("8.50"));
    // The value in force during the calculation, as against the restored one checked next.
    EXPECT_EQ(company.seenJobField, "OpenFiles");
    EXPECT_EQ(company.session().globals().JOBFIELD.str(), "J-100");
}

// Every cost type in either case counts in its own figure; a blank or unknown type only in the
// total; each line is asked for its projection by its own id, short and long ids mixed.
TEST(FinancialOverviewJobsTest, EachCostLineCountsUnderItsTypeInEitherCaseAndIsProjectedByItsOwnId)
{
    FinancialOverviewCompany company;
    company.addJob("2701", 1, 0, "100000.00", "100000.00", "0.00", "0.00", "0.00");
    // The costs are powers of two, so a sum tells exactly which lines went into it: 1.00 + 2.00 =
    // 3.00 for the two L lines. Projections are ten times the cost, so a projection fetched for
    // the wrong line changes the projected total.
    const struct {
        const char* code;
        const char* type;
        const char* cost;
        const char* projected;
    } lines[] = {
        {"1", "l", "1.00", "10.00"},           {"22222222", "L", "2.00", "20.00"},
        {"333", "m", "4.00", "40.00"},         {"4", "S", "8.00", "80.00"},
        {"55555555555", "e", "16.00", "160.00"}, {"66", "G", "32.00", "320.00"},
        {"7", "b", "64.00", "640.00"},         {"8888", "X", "128.00", "1280.00"},
        {"9", "", "256.00", "2560.00"},
    };
    for (const auto& line : lines)
        company.addCostLine("2701", line.code, line.type, line.cost, line.projected);
    FinancialOverviewModule module;
    ASSERT_EQ(company.compute(module).code, 0);
    const F& f = module.figures;
    // In the order L, M, S, E, G, B. These add up to 127.00; the unknown type's 128.00 and the
    // blank type's 256.00 bring the total to 511.00.
    const std::array<const char*, 6> byType = {"3.00", "4.00", "8.00", "16.00", "32.00", "64.00"};
    for (std::size_t type = 0; type < byType.size(); ++type)
        EXPECT_EQ(f.jobCost[type], money(byType[type])) << type;
    EXPECT_EQ(f.TOTALJOBCOSTS, money("511.00"));
    EXPECT_EQ(f.TOTALPROJECTEDCOST, money("5110.00"));
}

// Without a job that counts, the projected cost and the contract total are zero, so the
// percentages built on them must be zero as well.
TEST(FinancialOverviewJobsTest, NoActiveJobLeavesEveryJobFigureZeroAndZeroPoints)
{
    FinancialOverviewCompany company;
    company.addJob("2702", 0, 0, "900000.00", "900000.00", "1.00", "1.00", "1.00");
    FinancialOverviewModule module;
    // A module can be computed more than once, so compute must clear old job totals even when no
    // job adds to them.
    module.figures.TOTALBILLED = money("5.00"); // left by an earlier computation
    ASSERT_EQ(company.compute(module).code, 0);
    EXPECT_EQ(module.figures.TOTALBILLED, Decimal(0));
    EXPECT_EQ(module.figures.TOTALPERCENTCOMPLETE, Decimal(0));
    EXPECT_EQ(module.figures.TOTALPROFITRATE, Decimal(0));
    ASSERT_EQ(module.graph(OverviewGraph::AnticipatedCostsAndProfit).size(), 2u);
    for (const OverviewGraphPoint& point : module.graph(OverviewGraph::JobCostByCostType))
        EXPECT_EQ(point.value, Decimal(0));
}

} // namespace
} // namespace corlane::cormisc
