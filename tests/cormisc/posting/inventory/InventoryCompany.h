#pragma once
// A company for the inventory tests: the source routine test company (user ABC, period 3 "P03"
// in the GLFISCAL buffer) costing FIFO, with inventory accounts 1300 (materials) and 1310
// (parts), expense account 6500, job 100's material cost line 01-100 M, locations MAIN (bins A1
// and A2) and YARD (bin blank), and helpers that add items, purchase layers, stock rows, serial
// numbers, batches, tickets, ticket lines and assembly headers, and read them back.
//
// The stock of the standard items (see addStandardItems) is consistent: each item's on-hand
// quantity equals its open layers and its stock rows.

#include "cormisc/posting/engine/SourceRoutineCompany.h"

#include "cordata/tables/GLFISCAL.h"
#include "cordata/tables/INASHD.h"
#include "cordata/tables/INBATCH.h"
#include "cordata/tables/INBIN.h"
#include "cordata/tables/INCNVRT.h"
#include "cordata/tables/INITEM.h"
#include "cordata/tables/INLOC.h"
#include "cordata/tables/INMASTER.h"
#include "cordata/tables/INPURCH.h"
#include "cordata/tables/INSERIAL.h"
#include "cordata/tables/INTICKET.h"
#include "cordata/tables/INTKDET.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace corlane::cormisc::testing {

// Item ids of the standard items. The pipe's id fills all 25 characters, so that a lookup or a
// queue that cuts ids shows.
inline constexpr const char* PipeItem = "PIPE-PVC-SCH40-4IN-20FT-X"; // 25 characters, FIFO layers
inline constexpr const char* ValveItem = "VALVE-2IN";                // two layers, one partly used
inline constexpr const char* GeneratorItem = "GEN-5000";             // serialized
inline constexpr const char* PumpItem = "PUMP-KIT";                  // assembled from valves and pipe

// One item; change the fields before addItem.
struct ItemRow {
    const char* id = PipeItem;
    const char* description = "";
    const char* unit = "EA";
    const char* account = "1300";
    const char* onHand = "0";
    const char* lastCost = "0";
    double averageCost = 0;
    double standardCost = 0;
    bool serialized = false;
};

// One purchase layer; change the fields before addLayer.
struct LayerRow {
    const char* item = PipeItem;
    Date date = makeDate(10, 1, 2024);
    const char* quantity = "0";
    double unitCost = 0;
    const char* extendedCost = ""; // blank: quantity times unit cost, to four places
    const char* reconciled = "0";
    const char* returned = "0";
    const char* location = "MAIN";
    const char* bin = "A1";
    std::int32_t serial = 0;
    const char* received = "0";
    std::int32_t purchaseOrderLine = 0;
};

// One ticket line; change the fields before addTicketLine.
struct TicketLineRow {
    std::int32_t ticket = 1;
    const char* type = "GL Account";
    const char* item = PipeItem;
    const char* quantity = "1";
    const char* fromLocation = "MAIN";
    const char* fromBin = "A1";
    const char* toLocation = "";
    const char* toBin = "";
    const char* job = "";
    const char* costCode = ""; // the cost code run together with its type and group code
    const char* equipment = "";
    const char* category = "";
    const char* account = "";
    const char* value = "0";   // INTD:NetSalesPrice of an "Add" line
    double unitCost = 0;
    const char* sourceType = "";
    std::int32_t serial = 0;
    std::int32_t assembly = 0;
};

class InventoryCompany : public SourceRoutineCompany {
public:
    InventoryCompany()
    {
        globals().POSTTYPE = PostType::InventoryTickets;
        globals().SELECTEDFISCALPERIOD = 3;
        globals().SELECTEDFPLABEL = "";
        session().rec<data::GLFISCAL>().FiscalPeriod = 3;
        session().rec<data::GLFISCAL>().Label = "P03";
        setCostingMethod("F");
        addAccount("1300", "Inventory Materials");
        addAccount("1310", "Inventory Parts");
        addAccount("6500", "Shop Supplies");
        for (const char* account : {"1300", "1310", "6500"})
            addBalances(account);
        addCostLine("100", "01-100", "M", "");
        addLocation("MAIN", "Main warehouse");
        addLocation("YARD", "Storage yard");
        addBin("MAIN", "A1");
        addBin("MAIN", "A2");
        addBin("YARD", "");
    }

    // SYS:InventoryType, the costing method letter.
    void setCostingMethod(const char* method)
    {
        data::Table<data::SYSTEMS>& systems = session().access<data::SYSTEMS>();
        systems.clear();
        ASSERT_EQ(systems.setStored(), 0);
        ASSERT_EQ(systems.tryNext(), 0);
        systems.rec().InventoryType = method;
        ASSERT_EQ(systems.tryUpdate(), 0);
    }

    // The standard items with their layers, stock rows and serial units:
    //   pipe       layers 10 at 2.00 (1 Oct) and 30 at 3.00 (1 Nov) in MAIN/A1; 40 on hand
    //   valve      layers 5 at 12.50 (2 of them used) and 10 at 13.75 in MAIN/A2; 13 on hand
    //   generator  serialized, units SN-1001 and SN-1002 in YARD at 2,450.00 each; 2 on hand
    //   pump kit   no stock; made by assembly
    void addStandardItems()
    {
        addItem({.id = PipeItem, .description = "PVC pipe 4in 20ft", .unit = "LEN", .onHand = "40",
                 .standardCost = 2.50});
        addLayer({.item = PipeItem, .date = makeDate(10, 1, 2024), .quantity = "10", .unitCost = 2.00});
        addLayer({.item = PipeItem, .date = makeDate(11, 1, 2024), .quantity = "30", .unitCost = 3.00});
        addStock(PipeItem, "MAIN", "A1", "40");

        addItem({.id = ValveItem, .description = "Gate valve 2in", .account = "1310", .onHand = "13",
                 .lastCost = "13.75", .standardCost = 13.00});
        addLayer({.item = ValveItem, .date = makeDate(9, 15, 2024), .quantity = "5", .unitCost = 12.50,
                  .reconciled = "2", .bin = "A2"});
        addLayer({.item = ValveItem, .date = makeDate(10, 20, 2024), .quantity = "10", .unitCost = 13.75, .bin = "A2"});
        addStock(ValveItem, "MAIN", "A2", "13");

        addItem({.id = GeneratorItem, .description = "Generator 5kW", .account = "1310", .onHand = "2",
                 .standardCost = 2400.00, .serialized = true});
        for (const char* serialNo : {"SN-1001", "SN-1002"}) {
            const std::int32_t serial = addSerial(serialNo);
            addLayer({.item = GeneratorItem, .date = makeDate(8, 1, 2024), .quantity = "1", .unitCost = 2450.00,
                      .location = "YARD", .bin = "", .serial = serial});
        }
        addStock(GeneratorItem, "YARD", "", "2");

        addItem({.id = PumpItem, .description = "Pump kit", .account = "1310"});
    }

    void addLocation(const char* location, const char* description)
    {
        data::Table<data::INLOC>& locations = session().access<data::INLOC>();
        ASSERT_EQ(locations.tryOpen(), 0);
        locations.clear();
        locations.rec().LocationID = location;
        locations.rec().Description = description;
        ASSERT_EQ(locations.tryInsert(), 0);
    }

    void addBin(const char* location, const char* bin)
    {
        data::Table<data::INBIN>& bins = session().access<data::INBIN>();
        ASSERT_EQ(bins.tryOpen(), 0);
        bins.clear();
        bins.rec().LocationID = location;
        bins.rec().BinID = bin;
        ASSERT_EQ(bins.tryInsert(), 0);
    }

    void addItem(const ItemRow& item)
    {
        data::Table<data::INMASTER>& items = session().access<data::INMASTER>();
        ASSERT_EQ(items.tryOpen(), 0);
        items.clear();
        data::INMASTER::Record& row = items.rec();
        row.ItemID = item.id;
        row.DESCRIPTION = item.description;
        row.Active = 1;
        row.Unit = item.unit;
        row.GLAccount = item.account;
        row.OnHand = dec(item.onHand);
        row.LastCost = dec(item.lastCost);
        row.AverageCost = item.averageCost;
        row.StandardCost = item.standardCost;
        row.Serialized = item.serialized ? 1 : 0;
        ASSERT_EQ(items.tryInsert(), 0) << item.id;
    }

    // Adds the layer and answers its purchase id.
    std::int32_t addLayer(const LayerRow& layer)
    {
        data::Table<data::INPURCH>& layers = session().access<data::INPURCH>();
        EXPECT_EQ(layers.tryOpen(), 0);
        layers.clear();
        EXPECT_EQ(layers.tryPrimeAutoInc(), 0);
        data::INPURCH::Record& row = layers.rec();
        row.ItemID = layer.item;
        row.PurchaseDate = layer.date;
        row.Quantity = dec(layer.quantity);
        row.Unit = "EA";
        row.UnitCost = layer.unitCost;
        row.ExtendedCost = *layer.extendedCost != '\0'
                               ? dec(layer.extendedCost)
                               : (dec(layer.quantity) * Decimal::fromDouble(layer.unitCost, 4)).roundedTo(4);
        row.QuantityReconciled = dec(layer.reconciled);
        row.QuantityReturned = dec(layer.returned);
        row.CurrentLocation = layer.location;
        row.CurrentBin = layer.bin;
        row.SerialID = layer.serial;
        row.ReceivedQuantity = dec(layer.received);
        row.PODetailID = layer.purchaseOrderLine;
        row.FiscalPeriod = 2;
        row.FiscalPeriodLabel = "P02";
        row.SourceKind = 1;
        EXPECT_EQ(layers.tryInsert(), 0) << layer.item;
        return row.PurchaseID;
    }

    void addStock(const char* item, const char* location, const char* bin, const char* onHand,
                  const char* unreconciled = "0", const char* pickQuantity = "0")
    {
        data::Table<data::INITEM>& stock = session().access<data::INITEM>();
        ASSERT_EQ(stock.tryOpen(), 0);
        stock.clear();
        ASSERT_EQ(stock.tryPrimeAutoInc(), 0);
        data::INITEM::Record& row = stock.rec();
        row.ItemID = item;
        row.LocationID = location;
        row.BinID = bin;
        row.OnHand = dec(onHand);
        row.UnreconciledQuantity = dec(unreconciled);
        row.PickQuantity = dec(pickQuantity);
        ASSERT_EQ(stock.tryInsert(), 0) << item << " " << location << "/" << bin;
    }

    // Adds the serial number and answers its id.
    std::int32_t addSerial(const char* serialNo)
    {
        data::Table<data::INSERIAL>& serials = session().access<data::INSERIAL>();
        EXPECT_EQ(serials.tryOpen(), 0);
        serials.clear();
        EXPECT_EQ(serials.tryPrimeAutoInc(), 0);
        serials.rec().SerialNo = serialNo;
        EXPECT_EQ(serials.tryInsert(), 0) << serialNo;
        return serials.rec().SerialID;
    }

    void addConversion(const char* item, const char* unit, double factor)
    {
        data::Table<data::INCNVRT>& conversions = session().access<data::INCNVRT>();
        ASSERT_EQ(conversions.tryOpen(), 0);
        conversions.clear();
        conversions.rec().ItemID = item;
        conversions.rec().Unit = unit;
        conversions.rec().Factor = factor;
        ASSERT_EQ(conversions.tryInsert(), 0);
    }

    // A batch of pick tickets, tagged for the posting unless said otherwise.
    void addBatch(std::int16_t batchId, bool repeating = false, bool tagged = true)
    {
        data::Table<data::INBATCH>& batches = session().access<data::INBATCH>();
        ASSERT_EQ(batches.tryOpen(), 0);
        batches.clear();
        batches.rec().BatchID = batchId;
        batches.rec().Repeating = repeating ? 1 : 0;
        ASSERT_EQ(batches.tryInsert(), 0);
        if (tagged)
            tag(batchId);
    }

    // A ticket of the batch (-2: an adjustment ticket); answers its id. Type "A" makes an
    // assembly ticket.
    std::int32_t addTicket(std::int16_t batchId, const char* number, const char* description = "",
                           Date date = makeDate(11, 4, 2024), const char* type = "")
    {
        data::Table<data::INTICKET>& tickets = session().access<data::INTICKET>();
        EXPECT_EQ(tickets.tryOpen(), 0);
        tickets.clear();
        EXPECT_EQ(tickets.tryPrimeAutoInc(), 0);
        data::INTICKET::Record& row = tickets.rec();
        row.BatchID = batchId;
        row.TicketNumber = number;
        row.Description = description;
        row.Date = date;
        row.TicketType = type;
        EXPECT_EQ(tickets.tryInsert(), 0) << number;
        return row.TicketID;
    }

    // Adds the line and answers its detail id.
    std::int32_t addTicketLine(const TicketLineRow& line)
    {
        data::Table<data::INTKDET>& lines = session().access<data::INTKDET>();
        EXPECT_EQ(lines.tryOpen(), 0);
        lines.clear();
        EXPECT_EQ(lines.tryPrimeAutoInc(), 0);
        data::INTKDET::Record& row = lines.rec();
        row.TicketID = line.ticket;
        row.AssemblyID = line.assembly;
        row.LineType = line.type;
        row.ItemID = line.item;
        row.Quantity = dec(line.quantity);
        row.ExtQuantity = dec(line.quantity);
        row.FromLocationID = line.fromLocation;
        row.FromBinID = line.fromBin;
        row.ToLocationID = line.toLocation;
        row.ToBinID = line.toBin;
        row.JobID = line.job;
        row.CostCode = line.costCode;
        row.EquipmentID = line.equipment;
        row.CostCategory = line.category;
        row.Account = line.account;
        row.NetSalesPrice = dec(line.value);
        row.UnitCost = line.unitCost;
        row.SourceType = line.sourceType;
        row.SerialID = line.serial;
        EXPECT_EQ(lines.tryInsert(), 0) << line.item;
        return row.DetailID;
    }

    // An assembly (on an assembly ticket) or distribution header of the ticket; answers its id.
    std::int32_t addAssembly(std::int32_t ticket, const char* item, const char* quantity, const char* location,
                             const char* bin)
    {
        data::Table<data::INASHD>& headers = session().access<data::INASHD>();
        EXPECT_EQ(headers.tryOpen(), 0);
        headers.clear();
        EXPECT_EQ(headers.tryPrimeAutoInc(), 0);
        data::INASHD::Record& row = headers.rec();
        row.TicketID = ticket;
        row.ItemID = item;
        row.Quantity = dec(quantity);
        row.LocationID = location;
        row.BinID = bin;
        EXPECT_EQ(headers.tryInsert(), 0) << item;
        return row.AssemblyID;
    }

    data::INMASTER::Record item(const char* itemId)
    {
        data::Table<data::INMASTER>& items = session().access<data::INMASTER>();
        EXPECT_EQ(items.tryOpen(), 0);
        items.clear();
        items.rec().ItemID = itemId;
        EXPECT_EQ(items.tryFetch(data::INMASTER::KeyItemID), 0) << itemId;
        return items.rec();
    }

    // The item's layers in INPU:KeyItemID order (oldest first).
    std::vector<data::INPURCH::Record> layers(const char* itemId)
    {
        std::vector<data::INPURCH::Record> found;
        data::Table<data::INPURCH>& layers = session().access<data::INPURCH>();
        if (layers.tryOpen() != 0)
            return found;
        layers.clear();
        layers.rec().ItemID = itemId;
        if (layers.set(data::INPURCH::KeyItemID) != 0)
            return found;
        while (layers.tryNext() == 0 && layers.rec().ItemID == std::string_view(itemId))
            found.push_back(layers.rec());
        return found;
    }

    data::INPURCH::Record layer(std::int32_t purchaseId)
    {
        data::Table<data::INPURCH>& layers = session().access<data::INPURCH>();
        EXPECT_EQ(layers.tryOpen(), 0);
        layers.clear();
        layers.rec().PurchaseID = purchaseId;
        EXPECT_EQ(layers.tryFetch(data::INPURCH::KeyPurchaseID), 0) << purchaseId;
        return layers.rec();
    }

    // The stock row of the item at the location and bin, when there is one.
    std::optional<data::INITEM::Record> stock(const char* itemId, const char* location, const char* bin)
    {
        data::Table<data::INITEM>& stock = session().access<data::INITEM>();
        EXPECT_EQ(stock.tryOpen(), 0);
        stock.clear();
        stock.rec().ItemID = itemId;
        stock.rec().LocationID = location;
        stock.rec().BinID = bin;
        if (stock.tryFetch(data::INITEM::KeyItemLocBin) != 0)
            return std::nullopt;
        return stock.rec();
    }

    // The rows of every inventory table, one text per row.
    std::vector<std::string> inventoryTables()
    {
        return dumpTables({&data::INMASTER::def(), &data::INITEM::def(), &data::INPURCH::def(), &data::INBATCH::def(),
                           &data::INTICKET::def(), &data::INTKDET::def(), &data::INASHD::def()});
    }
};

} // namespace corlane::cormisc::testing
