// Inventory lines of AP invoices: purchase layers, the item's and the location's stock, the
// run's ticket and the ledger line on the item's inventory account.

#include "APDetailCompany.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace corlane::cormisc::testing {
namespace {

// The line is both input and lookup key: its item, location and bin choose the stock row that is
// checked after posting. A case that gives no location or bin therefore relies on the defaults of
// APDetailLine.
struct APLayerCase {
    const char* name;
    APDetailLine line;
    std::vector<std::string> layersAfter; // "quantity@extended cost" of the item's layers, oldest first
    const char* itemOnHand;
    const char* stockOnHand;              // at the line's location and bin
    const char* ledger;
};

class APDetailInventoryLayers : public ::testing::TestWithParam<APLayerCase> {};

// Turning the layers into texts lets one vector comparison check their number, order, quantities
// and costs together, and a failure prints the whole list. The order is the one in which
// company.layers returns them.
std::vector<std::string> apLayerTexts(APDetailCompany& company, const char* item)
{
    std::vector<std::string> found;
    for (const data::INPURCH::Record& layer : company.layers(item))
        found.push_back(plainNumberText(layer.Quantity) + "@" + plainNumberText(layer.ExtendedCost));
    return found;
}

TEST_P(APDetailInventoryLayers, TheLinesQuantityGoesIntoLayersAndStock)
{
    const APLayerCase& c = GetParam();
    APDetailCompany company;
    company.addStandardItems();
    // One bundle is ten stock units, so an invoiced quantity of 2 BDL has to raise stock by 20.
    // The pipe layers before posting hold 10 + 30 = 40, hence the expected 60 on hand.
    company.addConversion(PipeItem, "BDL", 10);
    // A valve layer that issues overdrew by 3.
    company.addLayer({.item = ValveItem, .date = makeDate(10, 25, 2024), .quantity = "2", .unitCost = 12.00,
                      .reconciled = "5", .bin = "A2"});
    // The approved amount is zero although the line has a total. The expectations below concern
    // the inventory side and the distribution line, so the payable is left out of the picture.
    company.addInvoice({.id = 1, .approved = "0"});
    company.addLine(c.line);

    company.post(1);

    // For the overdrawn case the layer added above has 2 bought and 5 reconciled, so it is 3
    // short. Three of the five valves at 12.00 bring it to 5, and its cost goes from 24 to 24 + 36
    // = 60. The other two open the layer "2@24".
    EXPECT_EQ(apLayerTexts(company, c.line.item), c.layersAfter);
    EXPECT_EQ(company.item(c.line.item).OnHand, dec(c.itemOnHand));
    // The item's total and the stock row of one location are separate figures. In the YARD case
    // the item goes from 13 to 18, while the new row starts at the 5 just received.
    const std::optional<data::INITEM::Record> stock = company.stock(c.line.item, c.line.location, c.line.bin);
    // This has to be a fatal assertion, because the next line dereferences the optional.
    ASSERT_TRUE(stock.has_value());
    EXPECT_EQ(stock->OnHand, dec(c.stockOnHand));
    EXPECT_EQ(company.ledger(), (std::vector<std::string>{c.ledger}));
    const data::GLTRANS::Record line = company.journalLines().front();
    EXPECT_EQ(line.ItemID.str(), c.line.item);
    // The expected code is put into the same 24-character string type as the field, so both sides
    // follow the same length rules. With an empty bin the text still contains the separator after
    // the location.
    EXPECT_EQ(line.SubsidiaryCode, String<24>(std::string(c.line.item) + " " + c.line.location + " " + c.line.bin));
    EXPECT_NE(line.PurchaseID, 0);
    // The streamed message is evaluated only when the expectation fails, which means the log has
    // an entry, so front() is not called on an empty log.
    EXPECT_TRUE(company.logged().empty()) << company.logged().front();
}

INSTANTIATE_TEST_SUITE_P(
    Lines, APDetailInventoryLayers,
    ::testing::Values(
        // 2 bundles of 10 lengths: a new layer of 20 lengths at the invoiced 50.00.
        APLayerCase{"converted_new_layer",
                  {.type = "Inventory", .total = "50.00", .quantity = "2", .item = PipeItem, .unit = "BDL"},
                  {"10@20", "30@90", "20@50"}, "60", "60", "1300 D 50 I"},
        // 5 valves at 60.00: 3 fill the overdrawn layer (36.00), 2 make a new layer (24.00); the
        // location gains all 5, not the 2 of the last layer.
        APLayerCase{"overdrawn_then_new",
                  {.type = "Inventory", .total = "60.00", .quantity = "5", .item = ValveItem, .bin = "A2"},
                  {"5@62.5", "10@137.5", "5@60", "2@24"}, "18", "18", "1310 D 60 I"},
        // A location without a stock row gets one with the whole converted quantity.
        APLayerCase{"new_stock_row",
                  {.type = "Inventory", .total = "60.00", .quantity = "5", .item = ValveItem, .location = "YARD",
                   .bin = ""},
                  {"5@62.5", "10@137.5", "5@60", "2@24"}, "18", "5", "1310 D 60 I"}),
    [](const auto& tested) { return std::string(tested.param.name); });

// Each case varies how much was received on the order against the 5 units invoiced. That
// difference decides whether the order's layer stays linked, is closed, or leaves a remainder for
// a new layer.
struct APOrderLayerCase {
    const char* name;
    const char* received;      // what the order's layer received before the invoice
    const char* invoiced;      // the invoice line's quantity (60.00 in all)
    std::vector<std::string> layerAfter; // "quantity@extended cost received linked" of the order's layer
    std::vector<std::string> newLayers;  // "quantity@extended cost" of the layers dated by the invoice
};

class APDetailInventoryOrderLayers : public ::testing::TestWithParam<APOrderLayerCase> {};

// With 8 received and 5 invoiced, 3 remain open, the link stays and the cost remains 50 (5 at
// 10.00). With 5 received the layer takes the full 60 and is unlinked. With 3 received it keeps
// its 50, and the other 2 units go into a new layer with the remaining 60 - 50 = 10.
TEST_P(APDetailInventoryOrderLayers, TheOrdersLayersTakeTheInvoicedQuantityFirst)
{
    const APOrderLayerCase& c = GetParam();
    APDetailCompany company;
    company.addStandardItems();
    company.addInvoice({.id = 1, .approved = "60.00", .poId = 3});
    // The receipt comes before the layer because the layer has to store the order line's id. The
    // same id later shows whether posting kept or cut the link.
    const std::int32_t orderLine = company.addOrderReceipt(3, ValveItem, c.received, "50.00", 1);
    // Goods received but not yet invoiced stand in the received quantity while the layer's own
    // quantity is zero. Posting moves units from the first to the second.
    const std::int32_t layerId = company.addLayer({.item = ValveItem, .date = makeDate(10, 30, 2024),
                                                   .quantity = "0", .unitCost = 10.00, .extendedCost = "50.00",
                                                   .bin = "A2", .received = c.received,
                                                   .purchaseOrderLine = orderLine});
    company.addLine({.type = "Inventory", .total = "60.00", .quantity = c.invoiced, .item = ValveItem,
                     .bin = "A2", .unitCost = "12"});

    company.post(1);

    const data::INPURCH::Record layer = company.layer(layerId);
    EXPECT_EQ((std::vector<std::string>{plainNumberText(layer.Quantity) + "@" + plainNumberText(layer.ExtendedCost) +
                                        " " + plainNumberText(layer.ReceivedQuantity) + " " +
                                        (layer.PODetailID == orderLine ? "linked" : "unlinked")}),
              c.layerAfter);
    // The layer was dated 30 October. Posting redates it to the invoice's 2 November, even when
    // part of the receipt is still open.
    EXPECT_EQ(layer.PurchaseDate, makeDate(11, 2, 2024));
    // After posting, the order's layer has the same date as a newly made one, so the date alone
    // would not tell them apart. The loop also leaves out the order's layer by its id.
    std::vector<std::string> added;
    for (const data::INPURCH::Record& other : company.layers(ValveItem))
        if (other.PurchaseID != layerId && other.PurchaseDate == makeDate(11, 2, 2024))
            added.push_back(plainNumberText(other.Quantity) + "@" + plainNumberText(other.ExtendedCost));
    EXPECT_EQ(added, c.newLayers);
}

INSTANTIATE_TEST_SUITE_P(
    Receipts, APDetailInventoryOrderLayers,
    ::testing::Values(APOrderLayerCase{"received_more", "8", "5", {"5@50 3 linked"}, {}},
                      APOrderLayerCase{"received_exactly", "5", "5", {"5@60 0 unlinked"}, {}},
                      APOrderLayerCase{"received_less", "3", "5", {"3@50 0 unlinked"}, {"2@10"}}),
    [](const auto& tested) { return std::string(tested.param.name); });

TEST(APDetailInventory, AMissingItemPostsToMissingAccountsAndStillRecordsTheTicketLine)
{
    APDetailCompany company;
    company.addStandardItems();
    company.addInvoice({.id = 1, .approved = "0"});
    // The buffer holds another item's row, as an earlier line would leave it.
    company.item(ValveItem);
    company.addLine({.type = "Inventory", .total = "33.00", .quantity = "3", .item = "NO-SUCH-ITEM"});

    company.post(1);

    EXPECT_EQ(company.ledger(), (std::vector<std::string>{std::string(MissingAccount) + " D 33 I"}));
    EXPECT_TRUE(company.loggedWith("INMaster Read Error"));
    EXPECT_TRUE(company.loggedWith("APdetail27"));
    EXPECT_TRUE(company.layers("NO-SUCH-ITEM").empty());
    EXPECT_FALSE(company.stock("NO-SUCH-ITEM", "MAIN", "A1").has_value());
    // The valve row was the last one in the buffer before posting. An unchanged 13 shows that the
    // failed read did not let the 3 units land on that stale row.
    EXPECT_EQ(company.item(ValveItem).OnHand, dec("13"));
    const std::vector<std::string> tables = company.inventoryTables();
    // rfind with position 0 matches only at the start of the text, so this counts the rows of the
    // INTKDET table and not rows that merely mention it.
    EXPECT_EQ(std::count_if(tables.begin(), tables.end(),
                            [](const std::string& row) { return row.rfind("INTKDET: ", 0) == 0; }),
              1);
}

TEST(APDetailInventory, TheRunsLinesShareOneTicket)
{
    APDetailCompany company;
    company.addStandardItems();
    company.addInvoice({.id = 1, .approved = "0"});
    company.addInvoice({.id = 2, .approved = "0"});
    company.addLine({.invoice = 1, .type = "Inventory", .total = "24.00", .quantity = "2", .item = ValveItem,
                     .bin = "A2"});
    // A quantity of zero with a total of 5.00 leaves no unit cost to divide out. The ticket line
    // is still expected, with a unit cost of 0.
    company.addLine({.invoice = 2, .type = "Inventory", .total = "5.00", .quantity = "0", .item = ValveItem,
                     .bin = "A2"});

    company.post(1);
    company.post(2);

    data::Table<data::INTICKET>& tickets = company.session().access<data::INTICKET>();
    tickets.clear();
    ASSERT_EQ(tickets.setStored(), 0);
    ASSERT_EQ(tickets.tryNext(), 0);
    EXPECT_EQ(tickets.rec().Description.str(), "A/P Invoice Posting");
    EXPECT_EQ(tickets.rec().Posted, 1);
    EXPECT_EQ(tickets.rec().FiscalPeriod, 3);
    EXPECT_NE(tickets.tryNext(), 0) << "one ticket for the run";
    // The buffer is read again after the tryNext that found no second row, so this relies on that
    // failed read leaving the first ticket in place.
    EXPECT_EQ(company.work.apTicketId, tickets.rec().TicketID);

    data::Table<data::INTKDET>& details = company.session().access<data::INTKDET>();
    details.clear();
    ASSERT_EQ(details.setStored(), 0);
    std::vector<std::string> found;
    while (details.tryNext() == 0) {
        const data::INTKDET::Record& detail = details.rec();
        EXPECT_EQ(detail.TicketID, company.work.apTicketId);
        EXPECT_EQ(detail.JournalID.str(), "A/P");
        EXPECT_EQ(detail.SourceID, APVendorId);
        // The unit cost is stored as a double, so it is rounded to two decimals before being made
        // into text. The first line gives 24.00 / 2 = 12.
        found.push_back(detail.SourceReference.str() + " " + plainNumberText(detail.ExtQuantity) + " " +
                        plainNumberText(Decimal::fromDouble(detail.UnitCost, 2)) + " " +
                        std::to_string(detail.GLRecordID));
    }
    // The last number is the id of the ledger line behind each ticket line. The two invoices are
    // posted by separate calls, yet their ledger ids run on from 1 to 2 under the same ticket.
    EXPECT_EQ(found, (std::vector<std::string>{"INV-1 2 12 1", "INV-2 0 0 2"}));
}

} // namespace
} // namespace corlane::cormisc::testing
