// The change orders of a job: the list's totals by status, the status colours, the form's total
// cost and estimated profit, and the form's save, which writes the user's changes in one
// transaction and never over a change another station made.

#include "cormisc/overview/jobs/ChangeOrderForm.h"
#include "cormisc/overview/jobs/ChangeOrderList.h"

#include "JobOverviewCompany.h"
#include "cordata/FaultInjector.h"
#include "cordata/tables/JCCOD.h"
#include "support/ValuePrinters.h"

#include <gtest/gtest.h>

namespace corlane::cormisc {
namespace {

using testing::amount;
using testing::JobOverviewCompany;

// One status with everything expected of it. The amounts are the totals over both orders of the
// job, not the first order's share, and are kept as text that the test converts. A colour of -1
// means none.
struct StatusCase {
    const char* status;
    const char* internalBudget;
    const char* approvedContract;
    const char* approvedBudget;
    const char* pendingContract;
    const char* pendingBudget;
    const char* rejectedContract;
    const char* rejectedBudget;
    const char* totalContract;
    const char* totalBudget;
    std::int32_t text;
    std::int32_t selectedText;
};

// One change order of contract change 1,000 and budget change 800 beside an approved one of
// 500 and 400, by the status of the first.
class ChangeOrderStatus : public ::testing::TestWithParam<StatusCase> {};

TEST_P(ChangeOrderStatus, CountsInItsOwnTotalsAndTakesItsColours)
{
    const StatusCase& c = GetParam();
    JobOverviewCompany company;
    company.changeOrder("1", c.status, "1000", "800");
    company.changeOrder("2", "Approved", "500", "400");
    // The helper takes no job, so this order is created like the others and then moved to job 2702
    // through the record still in the table's buffer. If the reader ignored the job, three rows
    // would come back and the totals would be 7,000 too high.
    company.changeOrder("9", "Approved", "7000", "7000");
    company.session().access<data::JCCOH>().rec().JOBID = "2702";
    ASSERT_EQ(company.session().access<data::JCCOH>().tryUpdate(), 0);
    std::vector<data::JCCOH::Record> rows;
    ChangeOrderTotals totals;
    ASSERT_EQ(readJobChangeOrders(company.session(), "2701", rows, totals), 0);
    // Both orders are listed and counted whatever the first one's status, even where it enters no
    // total.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(totals.count, 2);
    EXPECT_EQ(totals.internalBudget, amount(c.internalBudget));
    EXPECT_EQ(totals.approvedContract, amount(c.approvedContract));
    EXPECT_EQ(totals.approvedBudget, amount(c.approvedBudget));
    EXPECT_EQ(totals.pendingContract, amount(c.pendingContract));
    EXPECT_EQ(totals.pendingBudget, amount(c.pendingBudget));
    EXPECT_EQ(totals.rejectedContract, amount(c.rejectedContract));
    EXPECT_EQ(totals.rejectedBudget, amount(c.rejectedBudget));
    EXPECT_EQ(totals.totalContract, amount(c.totalContract));
    EXPECT_EQ(totals.totalBudget, amount(c.totalBudget));
    const ChangeOrderStatusColours colours = changeOrderStatusColours(c.status);
    EXPECT_EQ(colours.text, c.text);
    EXPECT_EQ(colours.selectedText, c.selectedText);
}

// The second order always gives 500 and 400 to the approved totals. An approved first order makes
// them 1,500 and 1,200. An internal one puts its 800 in the internal budget and the total budget
// (800 + 400 = 1,200), while its contract change of 1,000 is left out and the total contract stays
// 500. Pending and rejected orders have totals of their own and still count in the overall ones.
INSTANTIATE_TEST_SUITE_P(
    Statuses, ChangeOrderStatus,
    ::testing::Values(StatusCase{"Approved", "0", "1500", "1200", "0", "0", "0", "0", "1500", "1200", -1, -1},
                      StatusCase{"Pending", "0", "500", "400", "1000", "800", "0", "0", "1500", "1200", 0x8000, 0xFF00},
                      StatusCase{"Internal", "800", "500", "400", "0", "0", "0", "0", "500", "1200", 0xFF0000,
                                 0xFFFF00},
                      StatusCase{"Rejected", "0", "500", "400", "0", "0", "1000", "800", "1500", "1200", 255, 0xC0C0FF},
                      // Another letter case is no status: counted, in no total, no colour.
                      StatusCase{"approved", "0", "500", "400", "0", "0", "0", "0", "500", "400", -1, -1}));

TEST(ChangeOrderList, AJobWithoutChangeOrdersHasZeroTotalsAndNoRecords)
{
    JobOverviewCompany company;
    std::vector<data::JCCOH::Record> rows;
    ChangeOrderTotals totals;
    // A leftover count shows that the reader resets the totals it is given, even when it finds no
    // order to add.
    totals.count = 5;
    ASSERT_EQ(readJobChangeOrders(company.session(), "2701", rows, totals), 0);
    EXPECT_TRUE(rows.empty());
    EXPECT_EQ(totals.count, 0);
    EXPECT_EQ(totals.totalBudget, amount("0"));
    // Only one takes the singular; zero is plural, and thousands are grouped.
    EXPECT_EQ(changeOrderCountText(0), "0 Records");
    EXPECT_EQ(changeOrderCountText(1), "1 Record");
    EXPECT_EQ(changeOrderCountText(1250), "1,250 Records");
}

class ChangeOrderFormTest : public ::testing::Test {
protected:
    // COID is not set here, so the tests take it from the returned record, both to attach lines
    // and to find the row again.
    data::JCCOH::Record order(const char* approved)
    {
        return company.add<data::JCCOH>([&](data::JCCOH::Record& row) {
            row.JOBID = "2701";
            row.CHANGEORDERID = "CO-3";
            row.Status = "Pending";
            row.APPROVEDAMT = amount(approved);
            row.DESCRIPTION = "Added footing";
        });
    }

    // The order's number is passed in unchecked, which lets a test write a line that belongs to no
    // order.
    void line(std::int32_t coid, const char* budget)
    {
        company.add<data::JCCOD>([&](data::JCCOD::Record& row) {
            row.COID = coid;
            row.JOBID = "2701";
            row.CostCode = "01-100L";
            row.BUDGETREVISIONAMT = amount(budget);
        });
    }

    // Fetches the row anew by its key, so the tests compare what the table holds and not the
    // record they passed to the save. The check is a non-fatal one because a fatal assertion
    // cannot be used in a function that returns a value.
    data::JCCOH::Record stored(std::int32_t coid)
    {
        data::Table<data::JCCOH>& orders = company.session().access<data::JCCOH>();
        orders.clear();
        orders.rec().COID = coid;
        EXPECT_EQ(orders.tryFetch(data::JCCOH::KeyCOID), 0);
        return orders.rec();
    }

    // The armed fault is not part of the fixture, so it would outlive a test that ends early.
    // Disarming here covers that case too, since the destructor runs however the body was left.
    ~ChangeOrderFormTest() override { data::disarmFault(); }

    JobOverviewCompany company;
};

TEST_F(ChangeOrderFormTest, TheTotalCostIsTheLinesBudgetChangesAndTheProfitFollowsTheApprovedAmount)
{
    data::JCCOH::Record withLines = order("1000");
    line(withLines.COID, "250");
    line(withLines.COID, "350");
    const data::JCCOH::Record without = order("700");
    line(without.COID + 5, "999"); // a line of no change order here
    std::vector<data::JCCOD::Record> lines;
    Decimal totalCosts;
    ASSERT_EQ(readChangeOrderLines(company.session(), withLines.COID, lines, totalCosts), 0);
    EXPECT_EQ(lines.size(), 2u);
    // 250 + 350 = 600; the 999 of the stray line stays out. The profit is the approved amount less
    // this cost: 1,000 - 600 = 400, and 600 once the approved amount is raised to 1,200.
    EXPECT_EQ(totalCosts, amount("600"));
    EXPECT_EQ(estimatedChangeOrderProfit(withLines, totalCosts), amount("400"));
    withLines.APPROVEDAMT = amount("1200");
    EXPECT_EQ(estimatedChangeOrderProfit(withLines, totalCosts), amount("600"));
    // The list and the total still hold the first order's two lines and 600, so the empty results
    // show that the reader clears both. Without costs, the whole approved 700 is profit.
    ASSERT_EQ(readChangeOrderLines(company.session(), without.COID, lines, totalCosts), 0);
    EXPECT_TRUE(lines.empty());
    EXPECT_EQ(totalCosts, amount("0"));
    EXPECT_EQ(estimatedChangeOrderProfit(without, totalCosts), amount("700"));
}

// Takes one row through the four outcomes in turn. The order matters: the failed save must leave
// the row as it was read, and the successful one is what makes the last attempt late.
TEST_F(ChangeOrderFormTest, SavingWritesTheEditUnlessAnotherStationChangedTheRowOrTheWriteFails)
{
    // Kept const as the picture of the row when the form opened; each save compares against it.
    const data::JCCOH::Record asRead = order("1000");
    data::JCCOH::Record edited = asRead;
    std::string errorText;
    EXPECT_EQ(saveChangeOrder(company.session(), asRead, edited, errorText), ChangeOrderSave::Unchanged);

    edited.Status = "Approved";
    edited.APPROVEDAMT = amount("1100");
    data::Fault fault;
    std::string why;
    // The fault makes an update of JCCOH fail, so the save gets as far as writing before it
    // reports Failed.
    ASSERT_TRUE(data::parseFault("update:JCCOH", fault, why)) << why;
    data::armFault(fault);
    EXPECT_EQ(saveChangeOrder(company.session(), asRead, edited, errorText), ChangeOrderSave::Failed);
    data::disarmFault();
    // The failed write left nothing behind: the row keeps its old status.
    EXPECT_EQ(stored(asRead.COID).Status.str(), "Pending");

    // The same call with the same two records succeeds once the fault is gone, so a user can
    // simply save again after a failure.
    ASSERT_EQ(saveChangeOrder(company.session(), asRead, edited, errorText), ChangeOrderSave::Saved);
    EXPECT_EQ(stored(asRead.COID).Status.str(), "Approved");
    EXPECT_EQ(Decimal(stored(asRead.COID).APPROVEDAMT), amount("1100"));

    // The form still holds the row as first read: the stored row has moved on since.
    data::JCCOH::Record late = asRead;
    // Only the description differs from the row as read, a field the earlier save did not touch.
    // The save is refused all the same: a change to other fields of the stored row is enough.
    late.DESCRIPTION = "Footing and pier";
    EXPECT_EQ(saveChangeOrder(company.session(), asRead, late, errorText), ChangeOrderSave::ChangedElsewhere);
    EXPECT_EQ(stored(asRead.COID).DESCRIPTION.str(), "Added footing");
    EXPECT_EQ(stored(asRead.COID).Status.str(), "Approved");
}

} // namespace
} // namespace corlane::cormisc
