// The stock side of an inventory line's receipt: what was received before the invoice comes back
// out of stock, what was invoiced before it was received comes off the quantity on order, units
// converted, a void putting it back on order, and the stock row of the receipt's place changed,
// deleted or made.

#include "PayFullCompany.h"
#include "cormisc/posting/sources/payables/APPurchaseOrderReconciliation.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace corlane::cormisc::testing {
namespace payfull_stock {

// Two expected log texts in the cases below spell this id out, so they have to change with it.
constexpr const char* Bolt = "BOLT-HEX-3/8-X-2";

// One receipt on one inventory line, with the figures of item, order line and stock row before and
// after. All quantities are in the item's unit except the received one, which is in the order
// line's.
struct StockCase {
    const char* name;
    std::uint8_t postType;
    const char* unit;            // of the order line; the item's is EA, a BOX holds 12
    const char* received;        // POR:Quantity, in the order line's unit
    // One figure sets both the order line and the item, so the two start out in step. It is in
    // stocking units: the case with 2 boxes has 24 here.
    const char* receivedBefore;  // POD and INM received not invoiced
    const char* onOrderBefore;
    const char* stockBefore;     // on hand at MAIN/A1; nullptr: no stock row there
    const char* location;        // of the receipt
    const char* bin;
    // Afterwards:
    const char* onOrder;
    const char* itemReceived;    // INM:ReceivedNotInvoiced
    const char* itemOnHand;
    const char* lineReceived;    // POD:ReceivedNotInvoiced
    // A posting lowers it by the whole receipt in stocking units, whichever part had been received
    // before, and it may pass zero: 10 less 24 is -14. A void raises it, 10 to 16.
    const char* openStock;       // POD:OpenStockQuantity, 10 before
    const char* stockAfter;      // at the receipt's place; nullptr: no row
    std::vector<std::string> log;
};

// A case names itself in test output.
inline void PrintTo(const StockCase& c, std::ostream* os) { *os << c.name; }

class PurchaseOrderStockTest : public ::testing::TestWithParam<StockCase> {};

TEST_P(PurchaseOrderStockTest, TakesTheReceiptOutOfStockAndOrders)
{
    const StockCase& c = GetParam();
    PayFullCompany company;
    company.addItem({.id = Bolt, .unit = "EA", .onHand = "30"});
    company.addConversion(Bolt, "BOX", 12);
    company.setOnOrder(Bolt, c.onOrderBefore, c.receivedBefore);
    // Without a stock row the run has to make one or log the place, so null must not turn into a
    // row with zero on hand.
    if (c.stockBefore != nullptr)
        company.addStock(Bolt, "MAIN", "A1", c.stockBefore);
    company.addOrder(1);
    const std::int32_t line = company.addOrderLine({.type = "Inventory", .item = Bolt, .ordered = "100", .unit = c.unit,
                                                    .receivedNotInvoiced = c.receivedBefore, .openStock = "10"});
    // In a void the receipt still belongs to the voided invoice 1, while the invoice being posted
    // is its reversing copy 2. In a posting both are invoice 2.
    const std::int32_t invoice = c.postType == PostType::APInvoiceVoid ? 1 : 2;
    company.addReceipt(line, invoice, c.received, "0", c.location, c.bin);
    company.globals().POSTTYPE = c.postType;
    // A void finds the receipts of invoice 1 through this pair. It is queued for postings too,
    // where the receipt is already on invoice 2.
    company.work.apInvAPIPque.push_back({.voidedInvoiceId = 1, .reversingInvoiceId = 2});
    company.addInvoice({.id = 2, .poId = 1});
    company.readInvoice(2);

    ReconcileAPPurchaseOrder(*company.run, company.work);

    const data::INMASTER::Record item = company.item(Bolt);
    EXPECT_EQ(item.OnOrder, dec(c.onOrder));
    EXPECT_EQ(item.ReceivedNotInvoiced, dec(c.itemReceived));
    EXPECT_EQ(item.OnHand, dec(c.itemOnHand));
    EXPECT_EQ(company.orderLine(line).ReceivedNotInvoiced, dec(c.lineReceived));
    EXPECT_EQ(company.orderLine(line).OpenStockQuantity, dec(c.openStock));
    // The row is looked up at the place of the receipt, which is not always MAIN/A1, where the
    // stock was set up.
    const std::optional<data::INITEM::Record> stock = company.stock(Bolt, c.location, c.bin);
    // This has to stop the test on a mismatch: with a row present but none expected, the check
    // below would hand a null text to dec.
    ASSERT_EQ(stock.has_value(), c.stockAfter != nullptr);
    if (stock) {
        EXPECT_EQ(stock->OnHand, dec(c.stockAfter));
    }
    EXPECT_EQ(company.logged(), c.log);
}

// What was received before the invoice leaves stock, and the rest comes off the order. For a
// receipt of 6 with 4 received before, stock falls from 30 to 26 and the order from 10 to 8. For 6
// with 10 received before, all 6 leave stock and 4 stay received not invoiced. Two boxes count as
// 2 x 12 = 24, so 30 on hand becomes 6. An unknown unit counts as one and is logged. A stock row
// that reaches zero is deleted, and a known place without a row gets one at -10.
INSTANTIATE_TEST_SUITE_P(
    Cases, PurchaseOrderStockTest,
    ::testing::Values(
        StockCase{"ReceivedBeforeTheInvoice", PostType::APInvoices, "EA", "10", "10", "5", "30", "MAIN", "A1",
                  "5", "0", "20", "0", "0", "20", {}},
        StockCase{"InvoicedBeforeItWasReceived", PostType::APInvoices, "EA", "6", "0", "6", "30", "MAIN", "A1",
                  "0", "0", "30", "0", "4", "30", {}},
        StockCase{"PartlyReceivedBeforeTheInvoice", PostType::APInvoices, "EA", "6", "4", "10", "30", "MAIN", "A1",
                  "8", "0", "26", "0", "4", "26", {}},
        StockCase{"MoreReceivedThanInvoiced", PostType::APInvoices, "EA", "6", "10", "0", "30", "MAIN", "A1",
                  "0", "4", "24", "4", "4", "24", {}},
        StockCase{"BoxesAreConvertedToStockingUnits", PostType::APInvoices, "BOX", "2", "24", "0", "30", "MAIN",
                  "A1", "0", "0", "6", "0", "-14", "6", {}},
        StockCase{"AnUnknownUnitCountsOneForOne", PostType::APInvoices, "CASE", "2", "2", "0", "30", "MAIN", "A1",
                  "0", "0", "28", "0", "8", "28",
                  {"INCnvrt Read Error35, APdetail34 ItemID=BOLT-HEX-3/8-X-2 Units:CASE used ConversionFactor=1"}},
        StockCase{"AVoidPutsItBackOnOrder", PostType::APInvoiceVoid, "EA", "6", "0", "0", "30", "MAIN", "A1",
                  "6", "0", "30", "0", "16", "30", {}},
        StockCase{"AStockRowLeftEmptyIsDeleted", PostType::APInvoices, "EA", "10", "10", "0", "10", "MAIN", "A1",
                  "0", "0", "20", "0", "0", nullptr, {}},
        StockCase{"NoStockRowAtAKnownPlaceMakesOneShort", PostType::APInvoices, "EA", "10", "10", "0", "30", "MAIN",
                  "A2", "0", "0", "20", "0", "0", "-10", {}},
        StockCase{"AnUnknownPlaceIsLogged", PostType::APInvoices, "EA", "10", "10", "0", "30", "DOCK", "Z9",
                  "0", "0", "20", "0", "0", nullptr,
                  {"No such location: DOCK Z9 - INBin Read Error35), APdetail66 on Item:BOLT-HEX-3/8-X-2"}}),
    [](const ::testing::TestParamInfo<StockCase>& row) { return std::string(row.param.name); });

// The receipt of 10 is larger than the 3 picked, so plain subtraction would give -7; the row must
// stop at zero while its quantity on hand falls in full to 20.
TEST(PurchaseOrderStockRowTest, ThePickQuantityFallsNoLowerThanNothing)
{
    PayFullCompany company;
    company.addItem({.id = Bolt, .unit = "EA", .onHand = "30"});
    company.setOnOrder(Bolt, "0", "10");
    // The last argument is the pick quantity.
    company.addStock(Bolt, "MAIN", "A1", "30", "0", "3");
    company.addOrder(1);
    const std::int32_t line = company.addOrderLine({.type = "Inventory", .item = Bolt, .ordered = "10",
                                                    .receivedNotInvoiced = "10"});
    company.addReceipt(line, 2, "10");
    company.addInvoice({.id = 2, .poId = 1});
    company.readInvoice(2);

    ReconcileAPPurchaseOrder(*company.run, company.work);

    EXPECT_EQ(company.stock(Bolt, "MAIN", "A1")->OnHand, dec("20"));
    EXPECT_EQ(company.stock(Bolt, "MAIN", "A1")->PickQuantity, Decimal(0));
}

// On hand goes from 4 to 0, but 5 of the 9 picked remain. An empty stock row is deleted only when
// nothing is picked on it either; compare the case above where 10 less 10 removes the row.
TEST(PurchaseOrderStockRowTest, AStockRowStillPickedIsKeptAtNothingOnHand)
{
    PayFullCompany company;
    company.addItem({.id = Bolt, .unit = "EA", .onHand = "10"});
    company.setOnOrder(Bolt, "0", "4");
    company.addStock(Bolt, "MAIN", "A1", "4", "0", "9");
    company.addOrder(1);
    const std::int32_t line = company.addOrderLine({.type = "Inventory", .item = Bolt, .ordered = "10",
                                                    .receivedNotInvoiced = "4"});
    company.addReceipt(line, 2, "4");
    company.addInvoice({.id = 2, .poId = 1});
    company.readInvoice(2);

    ReconcileAPPurchaseOrder(*company.run, company.work);

    // The row must be known to exist before the next line reads through the optional.
    ASSERT_TRUE(company.stock(Bolt, "MAIN", "A1").has_value());
    EXPECT_EQ(company.stock(Bolt, "MAIN", "A1")->PickQuantity, dec("5"));
}

// No item is added, so the id on the order line leads nowhere. The line is still reconciled and
// handed on.
TEST(PurchaseOrderStockRowTest, AMissingItemSkipsOnlyTheStock)
{
    PayFullCompany company;
    company.addOrder(1);
    const std::int32_t line = company.addOrderLine({.type = "Inventory", .item = "NO-SUCH-ITEM", .ordered = "10",
                                                    .receivedNotInvoiced = "10", .openStock = "10"});
    company.addReceipt(line, 2, "10");
    company.addInvoice({.id = 2, .poId = 1});
    company.readInvoice(2);

    ReconcileAPPurchaseOrder(*company.run, company.work);

    EXPECT_EQ(company.logged(), std::vector<std::string>{"INMaster Read Error35, APdetail35 ItemID=NO-SUCH-ITEM POD:POID=1"});
    // The received quantity is settled together with the item's stock, so with no item it keeps
    // its 10.
    EXPECT_EQ(company.orderLine(line).ReceivedNotInvoiced, dec("10"));
    EXPECT_EQ(company.orderLine(line).Reconciliation, 2);
    // The line reaches the queue in spite of the logged read error.
    ASSERT_EQ(company.work.helperQue.size(), 1u);
}

} // namespace payfull_stock
} // namespace corlane::cormisc::testing
