// The costs by billing phase: the phases with the codes they bill, the unallocated codes, the
// approved change orders with their lines, the subtotals, section totals and job totals, and
// the internal change orders kept in the base costs when asked.

#include "cormisc/overview/jobs/JobBillingPhases.h"

#include "JobOverviewCompany.h"
#include "cordata/tables/JCBILLCODE.h"
#include "cordata/tables/JCCOD.h"
#include "cordata/tables/JCCOH.h"
#include "cordata/tables/JCPHASE.h"
#include "support/ValuePrinters.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corlane::cormisc {
namespace {

using testing::amount;
using testing::JobOverviewCompany;

// Sets up a job twice over, as rows on file and as an in-memory JobCalculation, and checks how
// BuildBillingPhaseList merges the two into one printed-style list with totals. Budgets and
// descriptions come from the file rows, while the cost to date and its change-order share come
// from the calculation, so line() has to feed both under the same key. changeOrder() adds an order
// together with one line. shown() then flattens the result to text, which lets a whole list be
// compared at once.
class JobBillingPhasesTest : public ::testing::Test {
protected:
    JobBillingPhasesTest()
    {
        company.job("5800");
        line("01-100", 'L', "1000", "500", "0");
        // Of the 1200 spent, 200 belongs to a change order, so the base contract shows 1000 of
        // 2000, or 50 percent, and the 200 turns up under CO-001.
        line("03-300", 'M', "2000", "1200", "200");
        // No billing code is added for 06-100S below, which is what sends this line to the
        // unallocated section.
        line("06-100", 'S', "4000", "100", "0");
        // The record is kept because the billing codes refer to the phase by its RecordID; the
        // phase must be added before them.
        const data::JCPHASE::Record phase = company.add<data::JCPHASE>([](data::JCPHASE::Record& p) {
            p.JobID = "2701";
            p.PhaseID = "100";
            p.Description = "Site work";
            p.ContractAmount = amount("5000");
            p.BilledToDate = amount("2500");
            p.SortNumber = 1;
        });
        for (const char* code : {"01-100L", "03-300M"})
            company.add<data::JCBILLCODE>([&](data::JCBILLCODE::Record& c) {
                c.JobID = "2701";
                c.Code = code;
                c.JCPRecordID = phase.RecordID;
            });
        changeOrder("CO-001", "Approved", "800", "03-300M", "300", "200");
        // A pending order must leave no trace: neither its 900 of contract nor its 400 of budget
        // appears in the expected rows or totals.
        changeOrder("CO-002", "Pending", "900", "01-100L", "400", "0");
    }

    void line(const char* code, char type, const char* budget, const char* cost, const char* changeOrderCost)
    {
        const std::string mask = std::string(code) + type;
        company.add<data::JCCOST>([&](data::JCCOST::Record& l) {
            l.PrimaryRecordID = ++lines_;
            l.JobID = "2701";
            l.CostCode = code;
            l.CostType = std::string(1, type);
            l.EntryMask = mask;
            // The job is padded to ten characters before the mask. The calculation's costLineId
            // below is built the same way, and the two have to stay equal for the cost to find its
            // line.
            l.RecordID = "2701      " + mask;
            l.Description = "Line " + mask;
            l.OriginalBudget = amount(budget);
            l.CurrentBudget = amount(budget);
        });
        // The buffer still holds the previous line after an add, so it is cleared before the next
        // one is filled in.
        calculation.buffer = {};
        calculation.buffer.job = "2701";
        calculation.buffer.costLineId = "2701      " + mask;
        calculation.buffer.costCode = mask;
        calculation.buffer.costToDate = amount(cost);
        calculation.buffer.changeOrderCost = amount(changeOrderCost);
        calculation.add();
    }

    void changeOrder(const char* number, const char* status, const char* contract, const char* code,
                     const char* budget, const char* cost)
    {
        // The returned record carries the COID that ties the detail line to its order, so the
        // order has to be added first.
        const data::JCCOH::Record order = company.add<data::JCCOH>([&](data::JCCOH::Record& o) {
            o.JOBID = "2701";
            o.CHANGEORDERID = number;
            o.Status = status;
            o.DESCRIPTION = std::string("Change ") + number;
            o.APPROVEDAMT = amount(contract);
        });
        company.add<data::JCCOD>([&](data::JCCOD::Record& l) {
            l.COID = order.COID;
            l.JOBID = "2701";
            l.CHANGEORDERID = number;
            l.CostCode = code;
            l.BUDGETREVISIONAMT = amount(budget);
            l.CostToDate = amount(cost);
        });
    }

    // Zero becomes an empty text, so a blank amount in the expected rows stands for zero. The
    // percents do not pass through here and show as 0.
    static std::string money(const Decimal& value) { return value.isZero() ? "" : value.toString(2); }

    static std::vector<std::string> shown(const std::vector<BillingPhaseRow>& rows)
    {
        std::vector<std::string> text;
        // The fields run type, code, description, contract, billed, budget, cost, percent
        // complete, profit, percent profit, change order; the expected texts below follow this
        // order.
        for (const BillingPhaseRow& r : rows)
            text.push_back(r.type + "|" + r.code + "|" + r.description + "|" + money(r.contract) + "|" +
                           money(r.billed) + "|" + money(r.budget) + "|" + money(r.cost) + "|" +
                           std::to_string(r.percentComplete) + "|" + money(r.profit) + "|" +
                           std::to_string(r.percentProfit) + "|" + r.changeOrder);
        return text;
    }

    JobOverviewCompany company;
    JobCalculation calculation;

private:
    int lines_ = 0;
};

TEST_F(JobBillingPhasesTest, ListsPhasesUnallocatedCodesAndApprovedChangeOrdersWithTheirTotals)
{
    std::vector<BillingPhaseRow> rows;
    BillingPhaseTotals totals;
    ASSERT_EQ(BuildBillingPhaseList(company.session(), "2701", calculation, false, rows, totals), 0);
    // Profit is contract less budget, not less cost: phase 100 has 5000 - 3000 = 2000, which is 40
    // percent of the contract. Percent complete is cost of budget with the fraction dropped, so
    // 100 of 4000 gives 2 and 1600 of 7000 gives 22. The unallocated codes have no contract, so
    // their profit is -4000 with a percent of 0.
    const std::vector<std::string> expected = {
        "||Base Contract|||||0||0|",
        "Billing Phase|100|Site work|5000.00|2500.00|||0||0|",
        "|01-100L|Line 01-100L|||1000.00|500.00|50||0|",
        "|03-300M|Line 03-300M|||2000.00|1000.00|50||0|",
        "|     Total|Phase 100 Site work|5000.00|2500.00|3000.00|1500.00|50|2000.00|40|",
        "|||||||0||0|",
        "Unallocated||Not assigned to billing phase|||||0||0|",
        "|06-100S|Line 06-100S|||4000.00|100.00|2||0|",
        "|     Total|Unallocated Cost Codes|||4000.00|100.00|2|-4000.00|0|",
        "|||||||0||0|",
        "||Base Contract Totals:|5000.00|2500.00|7000.00|1600.00|22|-2000.00|-40|",
        "|||||||0||0|",
        "||Change Orders|||||0||0|",
        "Change Order|CO-001|Change CO-001|800.00||||0||0|CO-001",
        "|03-300M|Line 03-300M|||300.00|200.00|66||0|CO-001",
        "|     Total|Change Order CO-001|800.00||300.00|200.00|66|500.00|62|",
        "|||||||0||0|",
        "||Change Order Totals:|800.00||300.00|200.00|66|500.00|62|",
        "|||||||0||0|",
    };
    EXPECT_EQ(shown(rows), expected);
    // The job totals add the base contract and the change orders: 5000 + 800 contract, 7000 + 300
    // budget and 1600 + 200 cost. The profit is 5800 - 7300 = -1500, which is -25.86 percent of
    // the contract and shows as -25.
    EXPECT_EQ(totals.contract, amount("5800"));
    EXPECT_EQ(totals.billed, amount("2500"));
    EXPECT_EQ(totals.budget, amount("7300"));
    EXPECT_EQ(totals.cost, amount("1800"));
    EXPECT_EQ(totals.profit, amount("-1500"));
    EXPECT_EQ(totals.percentBilled, 43);
    EXPECT_EQ(totals.percentComplete, 24);
    EXPECT_EQ(totals.percentProfit, -25); // the fraction dropped, the sign kept
}

TEST_F(JobBillingPhasesTest, InternalChangeOrdersStayInTheBaseCostsWhenAsked)
{
    changeOrder("CO-003", "Internal", "0", "01-100L", "150", "0");
    std::vector<BillingPhaseRow> rows;
    BillingPhaseTotals totals;
    ASSERT_EQ(BuildBillingPhaseList(company.session(), "2701", calculation, false, rows, totals), 0);
    // Takes rows by reference and flattens them anew on each call, so after the second build it
    // looks at the new list.
    const auto hasRow = [&](const std::string& text) {
        const std::vector<std::string> all = shown(rows);
        return std::find(all.begin(), all.end(), text) != all.end();
    };
    EXPECT_TRUE(hasRow("Change Order|CO-003|Change CO-003|||||0||0|CO-003"));
    // The same rows and totals are passed again, so the build has to replace what the first call
    // left; otherwise the CO-003 row would still be found.
    ASSERT_EQ(BuildBillingPhaseList(company.session(), "2701", calculation, true, rows, totals), 0);
    EXPECT_FALSE(hasRow("Change Order|CO-003|Change CO-003|||||0||0|CO-003"));
    // The first change-order line of 01-100L is the pending one: nothing is added to its budget.
    EXPECT_TRUE(hasRow("|01-100L|Line 01-100L|||1000.00|500.00|50||0|"));
    // The approved line's own cost comes out of 03-300M's cost.
    EXPECT_TRUE(hasRow("|03-300M|Line 03-300M|||2000.00|1000.00|50||0|"));
}

TEST(JobBillingPhasesEmpty, AJobWithoutPhasesCodesOrChangeOrdersHasAnEmptyListAndZeroTotals)
{
    JobOverviewCompany company;
    company.job("1000");
    JobCalculation calculation;
    // One leftover row here and a contract of 1 below show that the build clears its outputs even
    // when it has nothing to list. Not even the section headings are expected.
    std::vector<BillingPhaseRow> rows(1);
    BillingPhaseTotals totals;
    totals.contract = amount("1");
    ASSERT_EQ(BuildBillingPhaseList(company.session(), "2701", calculation, false, rows, totals), 0);
    EXPECT_TRUE(rows.empty());
    EXPECT_EQ(totals.contract, Decimal());
}

struct PercentCase {
    const char* part;
    const char* whole;
    std::int64_t percent;
};

class BillingPhasePercentTest : public ::testing::TestWithParam<PercentCase> {};

TEST_P(BillingPhasePercentTest, DropsTheFractionKeepsTheSignAndHasNoUpperBound)
{
    EXPECT_EQ(billingPhasePercent(amount(GetParam().part), amount(GetParam().whole)), GetParam().percent);
}

// -1 of 3 is -33.33 and gives -33, where rounding down would give -34. 2 of 3 gives 66, not 67,
// and a whole of zero gives 0 in place of a division.
INSTANTIATE_TEST_SUITE_P(Cases, BillingPhasePercentTest,
                         ::testing::Values(PercentCase{"300", "100", 300}, PercentCase{"-1", "3", -33},
                                           PercentCase{"2", "3", 66}, PercentCase{"5", "0", 0}));

} // namespace
} // namespace corlane::cormisc
