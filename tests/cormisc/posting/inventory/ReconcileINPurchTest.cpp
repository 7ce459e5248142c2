// Reconciling what stock rows gave out without a layer: the order of each method, more pending
// than open, fractions and returns, the layers a walk leaves alone, and the stock row written
// back.

#include "InventoryCostingCompany.h"
#include "cormisc/posting/inventory/ReconcileINPurch.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corlane::cormisc::testing {
namespace {

// One walk over layers of 5 units. The open part of a layer is 5 less what is already reconciled,
// and pending less the sum booked must equal what is left.
struct ReconcileCase {
    const char* name;
    const char* method;
    const char* pending;
    std::vector<std::string> reconciledBefore; // of layers of 5 units each, oldest first
    std::vector<std::string> reconciledAfter;
    const char* left; // pending quantity on the stock row afterwards
};

class ReconcileByMethodTest : public ::testing::TestWithParam<ReconcileCase> {};

// Runs one table row: layers and stock are set up, the walk is made once, and then layers, pending
// quantity, quantity on hand and log are compared.
TEST_P(ReconcileByMethodTest, BooksThePendingQuantityAgainstTheLayersInMethodOrder)
{
    const ReconcileCase& c = GetParam();
    InventoryCostingCompany company(c.method);
    company.addItem({.id = CostedItem});
    Date date = makeDate(9, 1, 2024);
    // The date goes up by a day with each layer, so the position in the vectors is also the order
    // of age that the oldest-first and newest-first walks depend on.
    for (const std::string& reconciled : c.reconciledBefore)
        company.addLayer({.item = CostedItem, .date = date++, .quantity = "5", .unitCost = 2.00,
                          .reconciled = reconciled.c_str()});
    company.addStock(CostedItem, "MAIN", "A1", "-3", c.pending);
    // ReconcileINPurch is given only the run, so the stock row it works on has to be the one read
    // last. Without this read it would not have the pending quantity just added.
    company.readStock(CostedItem, "MAIN", "A1");

    EXPECT_EQ(ReconcileINPurch(*company.run), 0);

    EXPECT_EQ(company.reconciled(CostedItem), c.reconciledAfter);
    EXPECT_EQ(Decimal(company.stock(CostedItem, "MAIN", "A1")->UnreconciledQuantity), dec(c.left));
    // Reconciling only settles what was given out before; the quantity on hand must stay at -3.
    EXPECT_EQ(Decimal(company.stock(CostedItem, "MAIN", "A1")->OnHand), dec("-3"));
    EXPECT_TRUE(company.logged().empty());
}

// Some rows worked through: 20 pending against 5 and 3 open books 8 and leaves 12. Newest first,
// 6.75 fills the 4.5 open in the second layer and puts 2.25 in the first. A return of 3 can lower
// two layers by only 1 each, so -1 stays pending. With method Q no layer is touched and the full 7
// remains.
INSTANTIATE_TEST_SUITE_P(
    Methods, ReconcileByMethodTest,
    ::testing::Values(
        ReconcileCase{"FifoOldestFirst", "F", "7", {"0", "0"}, {"5", "2"}, "0"},
        ReconcileCase{"LifoNewestFirst", "L", "7", {"0", "0"}, {"2", "5"}, "0"},
        ReconcileCase{"AverageOldestFirst", "A", "7", {"0", "0"}, {"5", "2"}, "0"},
        ReconcileCase{"LastCostNewestFirst", "C", "7", {"0", "0"}, {"2", "5"}, "0"},
        ReconcileCase{"StandardCostNewestFirst", "S", "7", {"0", "0"}, {"2", "5"}, "0"},
        ReconcileCase{"UsedUpLayersAreSkipped", "F", "4", {"5", "1", "0"}, {"5", "5", "0"}, "0"},
        ReconcileCase{"MorePendingThanOpenLeavesTheShortfall", "F", "20", {"0", "2"}, {"5", "5"}, "12"},
        ReconcileCase{"FractionsAreBookedExactly", "F", "2.5", {"0", "0"}, {"2.5", "0"}, "0"},
        ReconcileCase{"FractionsAcrossLayers", "L", "6.75", {"0", "0.5"}, {"2.25", "5"}, "0"},
        ReconcileCase{"AReturnLowersReconciledQuantitiesNoneBelowNothing", "F", "-3", {"1", "1"}, {"0", "0"}, "-1"},
        ReconcileCase{"AnUnknownMethodReconcilesNothing", "Q", "7", {"0", "0"}, {"0", "0"}, "7"}),
    [](const ::testing::TestParamInfo<ReconcileCase>& row) { return std::string(row.param.name); });

// The first layer has no units but 6 reconciled. It is set back to 0 and its 6 join the 4 pending,
// so 10 are booked on the second layer, which is exactly its size, and nothing stays pending.
TEST(ReconcileINPurchTest, ALayerConsumedBeyondItsQuantityIsSetBackAndItsExcessBookedOn)
{
    InventoryCostingCompany company("F");
    company.addItem({.id = CostedItem});
    company.addLayer({.item = CostedItem, .date = makeDate(9, 1, 2024), .quantity = "0", .reconciled = "6"});
    company.addLayer({.item = CostedItem, .date = makeDate(10, 1, 2024), .quantity = "10", .unitCost = 2.00});
    company.addStock(CostedItem, "MAIN", "A1", "4", "4");
    company.readStock(CostedItem, "MAIN", "A1");

    EXPECT_EQ(ReconcileINPurch(*company.run), 0);

    EXPECT_EQ(company.reconciled(CostedItem), (std::vector<std::string>{"0", "10"}));
    EXPECT_EQ(Decimal(company.stock(CostedItem, "MAIN", "A1")->UnreconciledQuantity), Decimal(0));
}

// Three pending fit into the older layer, so the walk ends there. That layer's returned quantity
// is cleared, while the newer one keeps its 2 because nothing was booked on it.
TEST(ReconcileINPurchTest, OnlyTheLayersItReconcilesLoseTheirReturnedQuantity)
{
    InventoryCostingCompany company("F");
    company.addItem({.id = CostedItem});
    const std::int32_t taken = company.addLayer(
        {.item = CostedItem, .date = makeDate(9, 1, 2024), .quantity = "5", .unitCost = 2.00, .returned = "1"});
    const std::int32_t later = company.addLayer(
        {.item = CostedItem, .date = makeDate(10, 1, 2024), .quantity = "5", .unitCost = 2.00, .returned = "2"});
    company.addStock(CostedItem, "MAIN", "A1", "-3", "3");
    company.readStock(CostedItem, "MAIN", "A1");

    EXPECT_EQ(ReconcileINPurch(*company.run), 0);

    EXPECT_EQ(Decimal(company.layer(taken).QuantityReconciled), dec("3"));
    EXPECT_EQ(Decimal(company.layer(taken).QuantityReturned), Decimal(0));
    EXPECT_EQ(Decimal(company.layer(later).QuantityReconciled), Decimal(0));
    EXPECT_EQ(Decimal(company.layer(later).QuantityReturned), dec("2"));
}

// The pending quantity is left out when the stock row is added. The returned 1 on the layer would
// show at once if the walk touched a layer without need.
TEST(ReconcileINPurchTest, NothingPendingChangesNoLayerAndWritesTheStockRowUnchanged)
{
    InventoryCostingCompany company("F");
    company.addItem({.id = CostedItem});
    company.addLayer({.item = CostedItem, .quantity = "5", .unitCost = 2.00, .returned = "1"});
    company.addStock(CostedItem, "MAIN", "A1", "5");
    // Taken before the call, so that comparing the whole tables also catches a change in a field
    // no single check names.
    const std::vector<std::string> before = company.inventoryTables();
    company.readStock(CostedItem, "MAIN", "A1");

    EXPECT_EQ(ReconcileINPurch(*company.run), 0);

    EXPECT_EQ(company.inventoryTables(), before);
}

// Pins the upper bound from both sides: the layer at day 100 is the first one reached and takes 5,
// the older one takes the other 2, and the layer at day 101 stays at 0. If the bound were a day
// later, that last layer would take the first 5.
TEST(ReconcileINPurchTest, ANewestFirstWalkStartsAHundredDaysAfterThePostingDay)
{
    InventoryCostingCompany company("L");
    company.addItem({.id = CostedItem});
    const Date postingDay = makeDate(11, 5, 2024);
    company.addLayer({.item = CostedItem, .date = postingDay - 5, .quantity = "5", .unitCost = 2.00});
    company.addLayer({.item = CostedItem, .date = postingDay + 100, .quantity = "5", .unitCost = 2.00});
    company.addLayer({.item = CostedItem, .date = postingDay + 101, .quantity = "5", .unitCost = 2.00});
    company.addStock(CostedItem, "MAIN", "A1", "-7", "7");
    company.readStock(CostedItem, "MAIN", "A1");

    EXPECT_EQ(ReconcileINPurch(*company.run), 0);

    EXPECT_EQ(company.reconciled(CostedItem), (std::vector<std::string>{"2", "5", "0"}));
}

TEST(ReconcileINPurchTest, AnOldestFirstWalkLeavesUndatedLayersOut)
{
    InventoryCostingCompany company("F");
    company.addItem({.id = CostedItem});
    // Date 0 comes before any real date. If undated layers were walked, this one would take the 3
    // pending units and the dated one none.
    company.addLayer({.item = CostedItem, .date = 0, .quantity = "5", .unitCost = 2.00});
    company.addLayer({.item = CostedItem, .date = makeDate(10, 1, 2024), .quantity = "5", .unitCost = 2.00});
    company.addStock(CostedItem, "MAIN", "A1", "-3", "3");
    company.readStock(CostedItem, "MAIN", "A1");

    EXPECT_EQ(ReconcileINPurch(*company.run), 0);

    EXPECT_EQ(company.reconciled(CostedItem), (std::vector<std::string>{"0", "3"}));
}

// Four are pending and the item's own layer has 2, so 2 must remain pending even though the twin
// has 5 open. A walk that ran on past the end of its item would book them there.
TEST(ReconcileINPurchTest, AnItemReconcilesOnlyItsOwnLayersWhateverItsIdShares)
{
    InventoryCostingCompany company("F");
    company.addItem({.id = CostedItem});
    company.addItem({.id = TwinItem});
    company.addLayer({.item = CostedItem, .quantity = "2", .unitCost = 2.00});
    company.addLayer({.item = TwinItem, .quantity = "5", .unitCost = 2.00});
    company.addStock(CostedItem, "MAIN", "A1", "-4", "4");
    company.readStock(CostedItem, "MAIN", "A1");

    EXPECT_EQ(ReconcileINPurch(*company.run), 0);

    EXPECT_EQ(company.reconciled(CostedItem), std::vector<std::string>{"2"});
    EXPECT_EQ(company.reconciled(TwinItem), std::vector<std::string>{"0"});
    EXPECT_EQ(Decimal(company.stock(CostedItem, "MAIN", "A1")->UnreconciledQuantity), dec("2"));
}

// Two layers are needed to book 4 units, 2 on each, so a second message shows that the first
// failure did not end the walk. The function still returns 0, so a caller learns of the failures
// only from the log.
TEST(ReconcileINPurchTest, FailedWritesAreLoggedAndTheWalkGoesOn)
{
    InventoryCostingCompany company("F");
    company.addItem({.id = CostedItem});
    company.addLayer({.item = CostedItem, .date = makeDate(9, 1, 2024), .quantity = "2", .unitCost = 2.00});
    company.addLayer({.item = CostedItem, .date = makeDate(10, 1, 2024), .quantity = "5", .unitCost = 2.00});
    company.addStock(CostedItem, "MAIN", "A1", "-4", "4");
    company.readStock(CostedItem, "MAIN", "A1");
    // Set after the rows are in place, so only the updates made by the reconciling are refused.
    company.refuseUpdates(data::INPURCH::def());
    company.refuseUpdates(data::INITEM::def());

    EXPECT_EQ(ReconcileINPurch(*company.run), 0);

    const std::vector<std::string> log = company.logged();
    // One message for each of the two layers and one for the closing INItem write.
    ASSERT_EQ(log.size(), 3u);
    const std::string item = "FITTING-ELBOW-90DEG-4IN-A";
    // Only the beginning and the end are compared; the text between them is left open. The item id
    // must appear at its full length.
    EXPECT_TRUE(log[0].starts_with("INPurch Write Error") && log[0].ends_with(", ReconcileINPurch01 Item: " + item))
        << log[0];
    EXPECT_TRUE(log[1].ends_with(", ReconcileINPurch01 Item: " + item)) << log[1];
    EXPECT_TRUE(log[2].starts_with("INItem Write Error") && log[2].ends_with(", ReconcileINPurch02")) << log[2];
}

} // namespace
} // namespace corlane::cormisc::testing
