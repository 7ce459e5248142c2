// The inventory test company holds what the inventory tests build on: whole item ids, layers in
// date order, and stock that agrees between the item, its layers and its stock rows.

#include "InventoryCompany.h"

#include <gtest/gtest.h>

namespace corlane::cormisc::testing {
namespace {

// Adds up what each layer has left, its quantity less the part already reconciled, so a partly
// used layer counts only for its rest: valve layers of 5 with 2 used and 10 untouched give 3 + 10
// = 13. The tests hold this sum against the item's on-hand figure.
Decimal openQuantity(const std::vector<data::INPURCH::Record>& layers)
{
    Decimal open;
    for (const data::INPURCH::Record& layer : layers)
        open += Decimal(layer.Quantity) - Decimal(layer.QuantityReconciled);
    return open;
}

TEST(InventoryCompanyTest, StandardItemsAgreeBetweenItemLayersAndStockRows)
{
    InventoryCompany company;
    company.addStandardItems();

    struct Case {
        const char* item;
        const char* location;
        const char* bin;
        const char* onHand;
    };
    for (const Case& c : {Case{PipeItem, "MAIN", "A1", "40"}, Case{ValveItem, "MAIN", "A2", "13"},
                          Case{GeneratorItem, "YARD", "", "2"}}) {
        SCOPED_TRACE(c.item);
        EXPECT_EQ(Decimal(company.item(c.item).OnHand), dec(c.onHand));
        EXPECT_EQ(openQuantity(company.layers(c.item)), dec(c.onHand));
        const std::optional<data::INITEM::Record> stock = company.stock(c.item, c.location, c.bin);
        // Must stop the test here, since the next line dereferences the optional; items later in
        // the list then go unchecked.
        ASSERT_TRUE(stock.has_value());
        EXPECT_EQ(Decimal(stock->OnHand), dec(c.onHand));
    }
}

TEST(InventoryCompanyTest, ItemIdsAreKeptWholeAndLayersComeOldestFirst)
{
    InventoryCompany company;
    company.addStandardItems();

    // Pins the length of the id itself, so that the comparisons below prove all 25 characters come
    // back from both the item and its layers.
    EXPECT_EQ(std::string(PipeItem).size(), 25u);
    EXPECT_EQ(company.item(PipeItem).ItemID.str(), PipeItem);
    const std::vector<data::INPURCH::Record> pipe = company.layers(PipeItem);
    ASSERT_EQ(pipe.size(), 2u);
    EXPECT_EQ(pipe[0].ItemID.str(), PipeItem);
    // Strictly earlier: two layers of the same date would fail.
    EXPECT_LT(pipe[0].PurchaseDate, pipe[1].PurchaseDate);
    EXPECT_DOUBLE_EQ(pipe[0].UnitCost, 2.00);
    // The second layer's 30 units at 3.00.
    EXPECT_EQ(Decimal(pipe[1].ExtendedCost), dec("90"));
}

TEST(InventoryCompanyTest, UnreconciledQuantityKeepsFractionsAndSign)
{
    InventoryCompany company;
    // On hand comes before unreconciled; both are negative with fractions, so a lost sign, dropped
    // decimals or swapped fields would show.
    company.addStock(ValveItem, "MAIN", "A1", "-2.5", "-1.2500");

    const std::optional<data::INITEM::Record> stock = company.stock(ValveItem, "MAIN", "A1");
    ASSERT_TRUE(stock.has_value());
    EXPECT_EQ(Decimal(stock->UnreconciledQuantity), dec("-1.25"));
    EXPECT_EQ(Decimal(stock->OnHand), dec("-2.5"));
}

} // namespace
} // namespace corlane::cormisc::testing
