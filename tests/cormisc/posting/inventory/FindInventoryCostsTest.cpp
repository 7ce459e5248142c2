// The average cost of an item's open layers: which layers count, the thresholds below which the
// cost is kept, its rounding, and the item row written in every case.

#include "cormisc/posting/inventory/FindInventoryCosts.h"
#include "InventoryCostingCompany.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corlane::cormisc::testing {
namespace {

// Runs FindInventoryCosts over an item's purchase layers and checks the average cost stored in the
// item's row. The routine is given only the run, so each test hands the item over through the
// session's record buffers: readItem fills the INMASTER row, and the item id is set in the INITEM
// row. Both must be done before the call. The result is read back from the item, and failures show
// only in the log, because the return value is 0 in every test here.
struct LayerFigures {
    const char* quantity;
    double unitCost;
    const char* reconciled;
};

struct AverageCase {
    // Used as the test's name, so only letters, digits and underscores are possible, without
    // duplicates.
    const char* name;
    std::vector<LayerFigures> layers;
    double averageAfter; // the item starts at 1.5
};

class AverageCostTest : public ::testing::TestWithParam<AverageCase> {};

TEST_P(AverageCostTest, AveragesTheRemainingQuantitiesOfTheOpenLayers)
{
    const AverageCase& c = GetParam();
    InventoryCostingCompany company("A");
    company.addItem({.id = CostedItem, .averageCost = 1.5});
    Date date = makeDate(9, 1, 2024);
    // Each layer is dated one day after the one before it, starting on 1 September, so the rows
    // keep the order in which the case lists them.
    for (const LayerFigures& layer : c.layers)
        company.addLayer({.item = CostedItem, .date = date++, .quantity = layer.quantity, .unitCost = layer.unitCost,
                          .reconciled = layer.reconciled});
    company.readItem(CostedItem);
    company.session().rec<data::INITEM>().ItemID = CostedItem;

    EXPECT_EQ(FindInventoryCosts(*company.run), 0);

    EXPECT_DOUBLE_EQ(company.item(CostedItem).AverageCost, c.averageAfter);
    EXPECT_TRUE(company.logged().empty());
}

// The average is the remaining value divided by the remaining quantity: (10 x 2.00 + 30 x 3.00) /
// 40 = 2.75. The over-consumed layer has -6 left; if it counted, the average would be (20.00 -
// 30.00) / 4 = -2.50. The half cent limit applies to the unit cost, not to the total: 1000 units
// at 0.004 are worth 4.00 and still leave the old cost in place.
INSTANTIATE_TEST_SUITE_P(
    Layers, AverageCostTest,
    ::testing::Values(
        AverageCase{"TwoOpenLayers", {{"10", 2.00, "0"}, {"30", 3.00, "0"}}, 2.75},
        AverageCase{"RemainingQuantitiesOnly", {{"10", 2.00, "8"}, {"30", 3.00, "24"}}, 2.75},
        AverageCase{"RoundedToATenThousandth", {{"1", 1.00, "0"}, {"2", 2.00, "0"}}, 1.6667},
        AverageCase{"NoLayersKeepsTheCost", {}, 1.5},
        AverageCase{"UsedUpLayersKeepTheCost", {{"10", 2.00, "10"}}, 1.5},
        AverageCase{"OverConsumedLayersAreLeftOut", {{"0", 5.00, "6"}, {"10", 2.00, "0"}}, 2.00},
        AverageCase{"BelowHalfACentKeepsTheCost", {{"1000", 0.004, "0"}}, 1.5},
        AverageCase{"HalfACentIsStored", {{"1000", 0.005, "0"}}, 0.005},
        AverageCase{"FreeStockKeepsTheCost", {{"10", 0.00, "0"}}, 1.5}),
    [](const ::testing::TestParamInfo<AverageCase>& row) { return std::string(row.param.name); });

// A layer with date 0 sorts before every dated one, so a search that starts at a real date would
// miss it and leave the cost unchanged.
TEST(FindInventoryCostsTest, UndatedLayersCount)
{
    InventoryCostingCompany company("A");
    company.addItem({.id = CostedItem});
    company.addLayer({.item = CostedItem, .date = 0, .quantity = "10", .unitCost = 4.00});
    company.readItem(CostedItem);
    company.session().rec<data::INITEM>().ItemID = CostedItem;

    EXPECT_EQ(FindInventoryCosts(*company.run), 0);

    EXPECT_DOUBLE_EQ(company.item(CostedItem).AverageCost, 4.00);
}

// Mixing the two items' layers would give 5.00. The twin's own cost must stay 0.00, as only the
// current item is written.
TEST(FindInventoryCostsTest, AnItemAveragesOnlyItsOwnLayersWhateverItsIdShares)
{
    InventoryCostingCompany company("A");
    company.addItem({.id = CostedItem});
    company.addItem({.id = TwinItem});
    company.addLayer({.item = CostedItem, .quantity = "10", .unitCost = 2.00});
    company.addLayer({.item = TwinItem, .quantity = "10", .unitCost = 8.00});
    company.readItem(CostedItem);
    company.session().rec<data::INITEM>().ItemID = CostedItem;

    EXPECT_EQ(FindInventoryCosts(*company.run), 0);

    EXPECT_DOUBLE_EQ(company.item(CostedItem).AverageCost, 2.00);
    EXPECT_DOUBLE_EQ(company.item(TwinItem).AverageCost, 0.00);
}

// There are no layers, so the average stays 1.5, yet the row is still written from the buffer. A
// caller may therefore change other fields first and rely on this call to store them, as with the
// on-hand quantity that goes from 4 to 9.
TEST(FindInventoryCostsTest, TheItemRowIsWrittenWholeAlsoWhenTheCostStays)
{
    InventoryCostingCompany company("A");
    company.addItem({.id = CostedItem, .onHand = "4", .averageCost = 1.5});
    company.readItem(CostedItem);
    company.session().rec<data::INMASTER>().OnHand = dec("9"); // the caller's change, not yet written
    company.session().rec<data::INITEM>().ItemID = CostedItem;

    EXPECT_EQ(FindInventoryCosts(*company.run), 0);

    EXPECT_EQ(Decimal(company.item(CostedItem).OnHand), dec("9"));
    EXPECT_DOUBLE_EQ(company.item(CostedItem).AverageCost, 1.5);
}

// The refusal is set after the item has been added and read, so it affects only the routine's own
// write. The logged id comes from the INITEM buffer.
TEST(FindInventoryCostsTest, AFailedWriteIsLoggedWithTheItemId)
{
    InventoryCostingCompany company("A");
    company.addItem({.id = "SHORT-ID"});
    company.readItem("SHORT-ID");
    company.session().rec<data::INITEM>().ItemID = "SHORT-ID";
    company.refuseUpdates(data::INMASTER::def());

    EXPECT_EQ(FindInventoryCosts(*company.run), 0);

    const std::vector<std::string> log = company.logged();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_TRUE(log[0].starts_with("INMaster Write Error")) << log[0];
    EXPECT_TRUE(log[0].ends_with(", FindInventoryCosts01 - INI:ItemID=SHORT-ID")) << log[0];
}

} // namespace
} // namespace corlane::cormisc::testing
