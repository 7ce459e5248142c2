// Costing an issue from the purchase layers: the order and unit cost of each method, the rounding
// of layer costs, missing stock, returned quantities and whole item ids.

#include "cormisc/posting/inventory/CostInventoryIssue.h"
#include "InventoryCostingCompany.h"
#include "cormisc/posting/engine/Money.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corlane::cormisc::testing {
namespace {

// Runs CostInventoryIssue for a company whose costing method is a single letter and checks what it
// leaves behind. Each test adds items and purchase layers, makes the item current with readItem,
// then passes an InventoryIssue that is both input and result: the quantity goes in, and the
// amount, costed quantity and layer id come out. What was taken from stock shows in the layers'
// reconciled quantities, and warnings show in the log. The routine answers 0 in every test here,
// even where it logs an error, so the return value alone tells little.
const Date TicketDate = makeDate(11, 4, 2024);

struct IssueCase {
    // Becomes the last part of the test's name, so it must be unique in the suite and hold only
    // letters, digits and underscores.
    const char* name;
    const char* method;
    const char* quantity;
    const char* amount;                    // the line's cost
    std::vector<std::string> reconciled;   // of the layers, oldest first, afterwards
    std::vector<std::string> log;          // warnings and errors
};

// Layers of 5 at 2.00 (older) and 10 at 3.00; average cost 2.6667, last cost 3.10, standard 2.50.
class IssueCostingTest : public ::testing::TestWithParam<IssueCase> {};

// The layers are the same for every row, so only the method letter and the quantity decide the
// result. A quantity up to 15 is covered by the two layers; anything above that is a shortage,
// which adds a third layer.
TEST_P(IssueCostingTest, CostsAndConsumesLayersByMethod)
{
    const IssueCase& c = GetParam();
    InventoryCostingCompany company(c.method);
    company.addItem({.id = CostedItem, .onHand = "15", .lastCost = "3.10", .averageCost = 2.6667,
                     .standardCost = 2.50});
    company.addLayer({.item = CostedItem, .date = makeDate(10, 1, 2024), .quantity = "5", .unitCost = 2.00});
    company.addLayer({.item = CostedItem, .date = makeDate(11, 1, 2024), .quantity = "10", .unitCost = 3.00});
    company.readItem(CostedItem);

    InventoryIssue issue{.lineQuantity = dec(c.quantity)};
    EXPECT_EQ(CostInventoryIssue(*company.run, issue, {.date = TicketDate, .location = "MAIN", .bin = "A1"}), 0);

    // Rounded to the cent because the amount may carry more places: 8 units at the average cost
    // 2.6667 make 21.3336, expected as 21.33.
    EXPECT_EQ(issue.lineAmount.round(Cent), dec(c.amount));
    EXPECT_EQ(issue.costedQuantity, dec(c.quantity));
    // Costing moves the quantity from lineQuantity to costedQuantity, so nothing is left to cost,
    // even when stock was missing.
    EXPECT_TRUE(issue.lineQuantity.isZero());
    EXPECT_EQ(company.reconciled(CostedItem), c.reconciled);
    EXPECT_EQ(company.logged(), c.log);
}

INSTANTIATE_TEST_SUITE_P(
    Methods, IssueCostingTest,
    ::testing::Values(
        IssueCase{"FifoTakesTheOlderLayerFirst", "F", "8", "19.00", {"5", "3"}, {}},
        IssueCase{"LifoTakesTheNewerLayerFirst", "L", "8", "24.00", {"0", "8"}, {}},
        IssueCase{"AverageCostsEveryUnitAtTheAverageOldestFirst", "A", "8", "21.33", {"5", "3"}, {}},
        IssueCase{"LastCostCostsAtTheLastCostNewestFirst", "C", "8", "24.80", {"0", "8"}, {}},
        IssueCase{"StandardCostCostsAtTheStandardNewestFirst", "S", "8", "20.00", {"0", "8"}, {}},
        IssueCase{"FifoMissingStockAtStandardCost", "F", "18", "47.50", {"5", "10", "3"},
                  {"Warning: Inventory missing, ItemID: FITTING-ELBOW-90DEG-4IN-A. Used Standard Cost instead of FIFO."}},
        IssueCase{"LifoMissingStockAtStandardCost", "L", "18", "47.50", {"5", "10", "3"},
                  {"Warning: Inventory missing, ItemID: FITTING-ELBOW-90DEG-4IN-A. Used Standard Cost instead of LIFO."}},
        IssueCase{"AverageMissingStockAtTheAverageCost", "A", "18", "48.00", {"5", "10", "3"},
                  {"Warning: Inventory missing, ItemID: FITTING-ELBOW-90DEG-4IN-A. Used the item's Average Cost."}},
        IssueCase{"LastCostMissingStockAtTheLastCost", "C", "18", "55.80", {"5", "10", "3"},
                  {"Warning: Inventory missing, ItemID: FITTING-ELBOW-90DEG-4IN-A. Used the item's Last Cost."}},
        IssueCase{"StandardCostMissingStockWithoutWarning", "S", "18", "45.00", {"5", "10", "3"}, {}}),
    [](const ::testing::TestParamInfo<IssueCase>& row) { return std::string(row.param.name); });

// The amount is compared without rounding to the cent, since that would hide the difference: the
// unrounded 16.3496 would also become 16.35.
TEST(CostInventoryIssueTest, LayerUnitCostsAreRoundedToTenthsOfACentBeforeTheyAreMultiplied)
{
    InventoryCostingCompany company("F");
    company.addItem({.id = CostedItem});
    company.addLayer({.item = CostedItem, .quantity = "10", .unitCost = 1.23456});
    company.addLayer({.item = CostedItem, .date = makeDate(10, 2, 2024), .quantity = "10", .unitCost = 0.4004});
    company.readItem(CostedItem);

    InventoryIssue issue{.lineQuantity = dec("20")};
    EXPECT_EQ(CostInventoryIssue(*company.run, issue, {.date = TicketDate}), 0);

    // 10 x 1.235 + 10 x 0.400, not 10 x 1.23456 + 10 x 0.4004 (16.3496)
    EXPECT_EQ(issue.lineAmount, dec("16.35"));
}

// The shortage layer has quantity 0 and reconciled 6, so its remaining quantity is -6. It takes
// its unit from the item, and its location, period and date from the posting details passed in.
TEST(CostInventoryIssueTest, AShortageIsRecordedInALayerConsumedBeyondNothing)
{
    InventoryCostingCompany company("F");
    company.addItem({.id = CostedItem, .unit = "BOX", .standardCost = 2.50});
    const std::int32_t open = company.addLayer({.item = CostedItem, .quantity = "4", .unitCost = 2.00});
    company.readItem(CostedItem);

    InventoryIssue issue{.lineQuantity = dec("10")};
    EXPECT_EQ(CostInventoryIssue(*company.run, issue,
                                 {.date = TicketDate, .location = "YARD", .bin = "", .fiscalPeriod = 3,
                                  .fiscalPeriodLabel = "P03"}),
              0);

    EXPECT_EQ(issue.lineAmount, dec("23.00")); // 4 x 2.00 + 6 x 2.50
    // The id stays on the layer that really gave stock, not on the shortage layer written after
    // it.
    EXPECT_EQ(issue.purchaseLayerId, open);
    const std::vector<data::INPURCH::Record> layers = company.layers(CostedItem);
    ASSERT_EQ(layers.size(), 2u);
    const data::INPURCH::Record& shortage = layers[1];
    EXPECT_EQ(shortage.PurchaseDate, TicketDate);
    EXPECT_EQ(Decimal(shortage.Quantity), Decimal(0));
    EXPECT_EQ(Decimal(shortage.QuantityReconciled), dec("6"));
    EXPECT_DOUBLE_EQ(shortage.UnitCost, 2.50);
    EXPECT_EQ(shortage.Unit.str(), "BOX");
    EXPECT_EQ(shortage.CurrentLocation.str(), "YARD");
    EXPECT_EQ(shortage.FiscalPeriod, 3);
    EXPECT_EQ(shortage.FiscalPeriodLabel.str(), "P03");
    EXPECT_EQ(shortage.ItemID.str(), CostedItem);
}

// The item has no layers at all, so the whole quantity is short: 3 x 1.00 = 3.00. The stale id 77
// must be replaced, or the line would point at a layer that has nothing to do with it.
TEST(CostInventoryIssueTest, AnIssueThatFindsNoLayerPointsAtTheShortageLayer)
{
    InventoryCostingCompany company("F");
    company.addItem({.id = CostedItem, .standardCost = 1.00});
    company.readItem(CostedItem);

    InventoryIssue issue{.lineQuantity = dec("3"), .purchaseLayerId = 77}; // left by an earlier line
    EXPECT_EQ(CostInventoryIssue(*company.run, issue, {.date = TicketDate}), 0);

    const std::vector<data::INPURCH::Record> layers = company.layers(CostedItem);
    ASSERT_EQ(layers.size(), 1u);
    EXPECT_EQ(issue.purchaseLayerId, layers[0].PurchaseID);
    EXPECT_EQ(issue.lineAmount, dec("3.00"));
}

// A negative quantity is a return. It lowers the reconciled quantity of open layers, but only down
// to 0: the second layer takes back 2 of the 3 units, and the third unit goes into a new layer.
// The used-up first layer is passed over although it is older and had given 5.
TEST(CostInventoryIssueTest, AReturnGivesBackToOpenLayersNeverBelowNothingAndKeepsTheRestInANewLayer)
{
    InventoryCostingCompany company("F");
    company.addItem({.id = CostedItem, .standardCost = 2.50});
    company.addLayer({.item = CostedItem, .date = makeDate(9, 1, 2024), .quantity = "5", .unitCost = 2.00,
                      .reconciled = "5"}); // used up: not open
    company.addLayer({.item = CostedItem, .date = makeDate(10, 1, 2024), .quantity = "10", .unitCost = 3.00,
                      .reconciled = "2"});
    company.readItem(CostedItem);

    InventoryIssue issue{.lineQuantity = dec("-3")};
    EXPECT_EQ(CostInventoryIssue(*company.run, issue, {.date = TicketDate}), 0);

    // 2 back into the open layer at 3.00, 1 that no layer had given at the standard cost
    EXPECT_EQ(issue.lineAmount, dec("-8.50"));
    EXPECT_EQ(issue.costedQuantity, dec("-3"));
    const std::vector<data::INPURCH::Record> layers = company.layers(CostedItem);
    ASSERT_EQ(layers.size(), 3u);
    EXPECT_EQ(Decimal(layers[0].QuantityReconciled), dec("5"));
    EXPECT_EQ(Decimal(layers[1].QuantityReconciled), Decimal(0));
    const data::INPURCH::Record& returned = layers[2];
    // The new layer does not carry the date passed in with the issue, which is 4 November. A
    // shortage layer does carry it.
    EXPECT_EQ(returned.PurchaseDate, makeDate(11, 5, 2024)); // the posting day
    EXPECT_EQ(Decimal(returned.Quantity), dec("1"));
    EXPECT_EQ(Decimal(returned.QuantityReconciled), Decimal(0));
    EXPECT_EQ(Decimal(returned.ExtendedCost), dec("2.50"));
}

// With no layer to give back to, the whole return is valued at the standard cost, -3 x 4.00 =
// -12.00. The new layer holds a positive quantity with nothing reconciled, so these units can be
// issued again.
TEST(CostInventoryIssueTest, AReturnWithNoLayerMakesAnOpenLayerOfItsQuantity)
{
    InventoryCostingCompany company("L");
    company.addItem({.id = CostedItem, .standardCost = 4.00});
    company.readItem(CostedItem);

    InventoryIssue issue{.lineQuantity = dec("-3")};
    EXPECT_EQ(CostInventoryIssue(*company.run, issue, {.date = TicketDate}), 0);

    EXPECT_EQ(issue.lineAmount, dec("-12.00"));
    const std::vector<data::INPURCH::Record> layers = company.layers(CostedItem);
    ASSERT_EQ(layers.size(), 1u);
    EXPECT_EQ(Decimal(layers[0].Quantity), dec("3"));
    EXPECT_DOUBLE_EQ(layers[0].UnitCost, 4.00);
    EXPECT_EQ(layers[0].PurchaseDate, makeDate(11, 5, 2024));
}

// The twin's layer is older and cheaper, so a lookup that confused the two ids would take it first
// under FIFO and cost the line at 3 x 1.00 = 3.00 instead of 13.00.
TEST(CostInventoryIssueTest, AnItemTakesOnlyItsOwnLayersWhateverItsIdShares)
{
    InventoryCostingCompany company("F");
    company.addItem({.id = CostedItem, .standardCost = 9.00});
    company.addItem({.id = TwinItem});
    company.addLayer({.item = TwinItem, .date = makeDate(9, 1, 2024), .quantity = "10", .unitCost = 1.00});
    company.addLayer({.item = CostedItem, .date = makeDate(10, 1, 2024), .quantity = "2", .unitCost = 2.00});
    company.readItem(CostedItem);

    InventoryIssue issue{.lineQuantity = dec("3")};
    EXPECT_EQ(CostInventoryIssue(*company.run, issue, {.date = TicketDate}), 0);

    EXPECT_EQ(issue.lineAmount, dec("13.00")); // 2 x 2.00 + 1 missing x 9.00
    EXPECT_EQ(company.reconciled(TwinItem), std::vector<std::string>{"0"});
    EXPECT_EQ(company.reconciled(CostedItem), (std::vector<std::string>{"2", "1"}));
}

// No layer is touched and the quantity stays in lineQuantity, so a caller can tell an uncosted
// line by what is left there, not by the return value. The logged text has the item id directly
// after the full stop, without a space.
TEST(CostInventoryIssueTest, AnUnknownCostingMethodIsAnErrorAndCostsNothing)
{
    InventoryCostingCompany company("X");
    company.addItem({.id = CostedItem, .standardCost = 2.00});
    company.addLayer({.item = CostedItem, .quantity = "5", .unitCost = 2.00});
    company.readItem(CostedItem);

    InventoryIssue issue{.lineQuantity = dec("2")};
    EXPECT_EQ(CostInventoryIssue(*company.run, issue, {.date = TicketDate}), 0);

    EXPECT_EQ(issue.lineQuantity, dec("2"));
    EXPECT_TRUE(issue.lineAmount.isZero());
    EXPECT_EQ(company.reconciled(CostedItem), std::vector<std::string>{"0"});
    EXPECT_EQ(company.logged(),
              std::vector<std::string>{"ERROR (X) - SYS:InventoryType must be selected.FITTING-ELBOW-90DEG-4IN-A"});
}

// Updates are refused only once the rows are in place and the item is read. The issue needs just
// one layer, 2 of its 5 units, so one failed write gives one log line. The id in that line is cut
// to 15 characters, FITTING-ELBOW-9, unlike in the missing stock warnings, which show it whole.
TEST(CostInventoryIssueTest, AFailedLayerWriteIsLoggedWithTheItemsFirstFifteenCharacters)
{
    InventoryCostingCompany company("F");
    company.addItem({.id = CostedItem});
    company.addLayer({.item = CostedItem, .quantity = "5", .unitCost = 2.00});
    company.readItem(CostedItem);
    company.refuseUpdates(data::INPURCH::def());

    InventoryIssue issue{.lineQuantity = dec("2")};
    EXPECT_EQ(CostInventoryIssue(*company.run, issue, {.date = TicketDate}), 0);

    const std::vector<std::string> log = company.logged();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_TRUE(log[0].starts_with("INPurch Write Error")) << log[0];
    EXPECT_TRUE(log[0].ends_with(", ARInvInventory13 Item: FITTING-ELBOW-9")) << log[0];
}

} // namespace
} // namespace corlane::cormisc::testing
