/*
 * Checks the totals over purchase orders and the rules for single rows beneath them. Orders are
 * stored with a status, an amount and a reconciled amount, then summed through the session with
 * the reconciled ones left out or included. The row tests need no company, as they work on a
 * record in memory.
 */
#include "cormisc/overview/payables/PurchaseOrderTotals.h"

#include "tests/cormisc/overview/payables/PayablesCompany.h"

#include <gtest/gtest.h>

namespace corlane::cormisc::payablestest {
namespace {

class PurchaseOrderTotalsTest : public ::testing::Test {
protected:
    // Amounts come in as text, so cents stay exact. Status 2 marks the orders that are left out
    // unless reconciled ones are shown.
    void order(std::uint32_t id, std::uint8_t status, const char* amount, const char* reconciled)
    {
        c.add<data::POMASTER>([&](data::POMASTER::Record& r) {
            r.POID = id;
            r.VENDORID = 10;
            r.PONumber = "PO" + std::to_string(id);
            r.Reconciled = status;
            r.POAmount = money(amount);
            r.AmountReconciled = money(reconciled);
        });
    }
    PayablesCompany c;
};

TEST_F(PurchaseOrderTotalsTest, OpenOrdersAreSummedExactlyAndTheReconciledOnesOnlyWhenShown)
{
    order(1, 0, "1000.10", "0");
    order(2, 1, "500.20", "200.10");
    order(3, 2, "300.00", "300.00");
    order(4, 1, "100.00", "150.00"); // reconciled beyond its amount: a negative open amount
    PurchaseOrderTotals totals;
    ASSERT_EQ(purchaseOrderTotals(c.session(), false, totals), 0);
    EXPECT_EQ(totals.count, 3);
    // Orders 1, 2 and 4 give 1000.10 + 500.20 + 100.00 = 1600.30, with 0 + 200.10 + 150.00 =
    // 350.10 reconciled. Order 4 lowers the open sum by 50.00.
    EXPECT_EQ(totals.original, money("1600.30"));
    EXPECT_EQ(totals.reconciled, money("350.10"));
    EXPECT_EQ(totals.open, money("1250.20"));
    EXPECT_EQ(totals.open, totals.original - totals.reconciled);
    // The same totals object is passed again, so the call must start from zero. Order 3 adds
    // 300.00 to the original amount and nothing to the open one.
    ASSERT_EQ(purchaseOrderTotals(c.session(), true, totals), 0);
    EXPECT_EQ(totals.count, 4);
    EXPECT_EQ(totals.original, money("1900.30"));
    EXPECT_EQ(totals.open, money("1250.20"));
}

TEST_F(PurchaseOrderTotalsTest, NoOpenOrderGivesZeroTotals)
{
    order(3, 2, "300.00", "300.00");
    PurchaseOrderTotals totals;
    // A leftover count shows that the call resets the totals even when no order qualifies.
    totals.count = 9;
    ASSERT_EQ(purchaseOrderTotals(c.session(), false, totals), 0);
    EXPECT_EQ(totals.count, 0);
    EXPECT_EQ(totals.original, Decimal());
    EXPECT_EQ(totals.open, Decimal());
}

TEST(PurchaseOrderRows, OpenAmountAndRecentMode)
{
    data::POMASTER::Record order;
    order.POAmount = money("100.00");
    order.AmountReconciled = money("150.00");
    EXPECT_EQ(purchaseOrderOpenAmount(order), money("-50.00"));
    order.Reconciled = 2;
    EXPECT_FALSE(purchaseOrderListed(order, false));
    EXPECT_TRUE(purchaseOrderListed(order, true));
    // Trailing blanks do not matter to the mode text, but upper and lower case do.
    EXPECT_TRUE(purchaseOrdersRecentMode("Recent    "));
    EXPECT_FALSE(purchaseOrdersRecentMode("recent"));
    EXPECT_FALSE(purchaseOrdersRecentMode("All"));
}

} // namespace
} // namespace corlane::cormisc::payablestest
