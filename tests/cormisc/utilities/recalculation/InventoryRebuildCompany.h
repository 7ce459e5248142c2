/*
 * Seeds a test company with item balances that none of its documents support, plus the tickets,
 * invoices, orders, sales, purchases and lots from which a rebuild works out new ones. The
 * constructor writes the rows through the add helpers; rebuild() then runs a RecalcInventoryRun
 * inside a single UtilityTransaction and keeps its fixed lines and repair count in the fixture's
 * fields. stock(), item() and everything() read the tables back so that a test can compare the
 * outcome. They all work through the same session, so a record buffer holds whatever the latest
 * call on its table put there.
 */
#pragma once
// A company for the inventory rebuild's tests: item BOLT (unit "EA", default place MAIN/A1)
// with a document of every kind that moves its stock, and item NUT with a stock row, a lot and
// a closed order line of its own.

#include "cormisc/utilities/recalculation/RecalculationCompany.h"

#include "cordata/RowText.h"
#include "cordata/tables/APINV.h"
#include "cordata/tables/ARDETB.h"
#include "cordata/tables/CSDETB.h"
#include "cordata/tables/CSHEADB.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/INCNVRT.h"
#include "cordata/tables/INITEM.h"
#include "cordata/tables/INLOC.h"
#include "cordata/tables/INMASTER.h"
#include "cordata/tables/INPURCH.h"
#include "cordata/tables/INTICKET.h"
#include "cordata/tables/INTKDET.h"
#include "cordata/tables/ORDETAIL.h"
#include "cordata/tables/ORHEADER.h"
#include "cordata/tables/PODETAIL.h"
#include "cormisc/utilities/UtilityTransaction.h"
#include "cormisc/utilities/recalculation/RecalcInventory.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace corlane::cormisc::testing {

// One ticket line as a braced list in field order. Quantities are text so that addTicketLine() can
// turn them into exact decimals with money(), and a list that stops early leaves journalLine at 0.
struct InventoryTicketLine {
    std::int32_t ticket;
    const char* source;
    const char* action;
    const char* from;
    const char* fromBin;
    const char* to;
    const char* toBin;
    const char* quantity;
    // Given apart from quantity because the two can differ: the Remove line below has a quantity
    // of 1 and an extended quantity of 0.
    const char* extQuantity;
    std::int32_t journalLine = 0;
};

class InventoryRebuildCompany : public RecalculationCompany {
public:
    // The steps depend on each other through ids: the sale must exist before its line can use
    // saleId, and the ticket, order and purchase numbers used by later rows must match the ones
    // given here.
    InventoryRebuildCompany()
    {
        addItem("BOLT", "Hex bolt", "EA");
        addItem("NUT", "Hex nut", "EA");
        add<data::INLOC>([](data::INLOC::Record& location) {
            location.LocationID = "MAIN";
            location.Description = "Main warehouse";
        });
        add<data::INTICKET>([](data::INTICKET::Record& ticket) {
            ticket.TicketID = 1;
            ticket.Posted = 1;
        });
        add<data::INTICKET>([](data::INTICKET::Record& ticket) {
            ticket.TicketID = 2; // not posted: moves nothing
        });
        // From and to are both filled in, so the line shifts stock between places: together with
        // the 20 added by the next line, these two put 15 at A/1 and 5 at B/2.
        addTicketLine({1, "INV", "Location", "A", "1", "B", "2", "5", "5"});
        addTicketLine({1, "INV", "Add", "", "", "A", "1", "20", "20"});
        addTicketLine({1, "INV", "Location", "A", "1", "A", "1", "7", "7"}); // to where it is: nothing
        addTicketLine({1, "INV", "Remove", "", "", "", "", "1", "0"});       // from the item's default place
        // Belongs to the unposted ticket 2. The 100 is far larger than the other movements, so
        // counting it by mistake would show at once in A/1.
        addTicketLine({2, "INV", "Add", "", "", "A", "1", "100", "100"});
        addTicketLine({0, "A/P", "", "", "", "C", "3", "-3", "-3", 900}); // its journal line says 4
        addTicketLine({0, "A/R", "", "", "", "", "", "2", "2"});
        add<data::APINV>([](data::APINV::Record& invoice) {
            invoice.InvoiceID = 77;
            invoice.VendorID = 12;
            invoice.InvoiceNo = "INV-5501";
            invoice.INVOICEDATE = makeDate(2, 3, 2027);
        });
        add<data::GLTRANS>([](data::GLTRANS::Record& line) {
            line.RecordID = 900;
            line.VendorID = 12;
            line.APInvoiceID = 77;
            line.SubsidiaryQuantity = money("4");
        });
        // Order 1 is the only one that is both past stage 1 and at status 0. The lines of orders 2
        // and 3 carry 50 and 60, which would stand out in the committed figure if they were
        // counted.
        addOrder(1, 2, 0);
        addOrder(2, 1, 0); // not firm yet
        addOrder(3, 3, 2); // cancelled
        addOrderLine(1, "BOLT", 10, 1, 4, "A", "1");
        addOrderLine(1, "BOLT", 8, 2, 0, "A", "1"); // another release mode commits nothing
        addOrderLine(2, "BOLT", 50, 0, 0, "A", "1");
        addOrderLine(3, "BOLT", 60, 0, 0, "A", "1");
        addOrderLine(1, "NUT", 9, 0, 0, "", "");
        add<data::ARDETB>([](data::ARDETB::Record& line) {
            line.ItemID = "BOLT";
            line.Quantity = money("3");
            line.RelieveInventory = 1; // nowhere: committed only
        });
        // Relies on RecordID being set by the time the fill function runs; the number is kept
        // because the sale line below has to name it.
        add<data::CSHEADB>([&](data::CSHEADB::Record& sale) { saleId = sale.RecordID; });
        addSaleLine(saleId, "BOLT", "1");
        // The constructor adds one sale, so an id 100 higher matches no header that it wrote.
        addSaleLine(saleId + 100, "NUT", "4"); // its sale is gone
        // Counted in dozens while the item is kept in EA. With the factor 12 added below, the 2
        // received but not invoiced stand for 24 EA.
        addPurchaseLine(10, "BOLT", "DZ", "12", "6", "2", 0);
        addPurchaseLine(11, "BOLT", "EA", "5", "0", "5", 2);  // closed
        addPurchaseLine(12, "NUT", "EA", "30", "10", "7", 2); // closed, of the other item
        add<data::INCNVRT>([](data::INCNVRT::Record& conversion) {
            conversion.ItemID = "BOLT";
            conversion.Unit = "DZ";
            conversion.Factor = 12;
        });
        addLot("BOLT", makeDate(1, 5, 2027), "0", 0, "0", [](data::INPURCH::Record& lot) {
            lot.PODetailID = 10;
            lot.ReceivedQuantity = money("2");
        });
        addLot("BOLT", makeDate(1, 6, 2027), "0", 0, "0", [](data::INPURCH::Record& lot) {
            lot.PODetailID = 99; // its order line is gone
            lot.ReceivedQuantity = money("3");
        });
        // addLot() works out the extended costs: 10 at 2.00 gives 20, and the next lot's 5 at 3.00
        // gives 15.
        addLot("BOLT", makeDate(1, 10, 2027), "10", 2.0, "4");
        addLot("BOLT", makeDate(1, 20, 2027), "5", 3.0, "0");
        addLot("NUT", makeDate(1, 20, 2027), "8", 0.5, "0");
        // No document above names place Z/9, so nothing supports these 99.
        addStock("BOLT", "Z", "9", "99", "0"); // stale
        addStock("NUT", "MAIN", "A1", "40", "0");
        addStock("NUT", "", "", "0", "0"); // empty and nowhere: swept
    }

    void addItem(const char* id, const char* description, const char* unit)
    {
        add<data::INMASTER>([&](data::INMASTER::Record& item) {
            item.ItemID = id;
            item.DESCRIPTION = description;
            item.Unit = unit;
            item.LocationID = "MAIN";
            item.BinID = "A1";
            // No sum of the seeded documents comes to 999, nor any lot cost to 9.99, so a figure
            // that still reads so after a rebuild was not rewritten.
            item.OnHand = money("999");
            item.Committed = money("999");
            item.OnOrder = money("999");
            item.AverageCost = 9.99;
            item.LastCost = money("9.99");
        });
    }

    void addTicketLine(const InventoryTicketLine& line)
    {
        add<data::INTKDET>([&](data::INTKDET::Record& row) {
            row.TicketID = line.ticket;
            row.JournalID = line.source;
            row.LineType = line.action;
            row.ItemID = "BOLT";
            row.FromLocationID = line.from;
            row.FromBinID = line.fromBin;
            row.ToLocationID = line.to;
            row.ToBinID = line.toBin;
            row.Quantity = money(line.quantity);
            row.ExtQuantity = money(line.extQuantity);
            row.GLRecordID = line.journalLine;
            row.UnitCost = 1.25;
        });
    }

    void addOrder(std::int32_t id, std::uint8_t stage, std::uint8_t status)
    {
        add<data::ORHEADER>([&](data::ORHEADER::Record& order) {
            order.OrderID = id;
            order.Stage = stage;
            order.Status = status;
        });
    }

    // Quantities are plain doubles here, unlike the text taken by the other helpers, because the
    // order line's fields are filled without money().
    void addOrderLine(std::int32_t order, const char* item, double quantity, std::uint8_t mode, double released,
                      const char* location, const char* bin)
    {
        add<data::ORDETAIL>([&](data::ORDETAIL::Record& line) {
            line.OrderID = order;
            line.ItemID = item;
            line.Quantity = quantity;
            line.ReleaseMode = mode;
            line.QuantityReleased = released;
            line.RelieveInventory = 1;
            line.LocationID = location;
            line.BinID = bin;
        });
    }

    void addSaleLine(std::int32_t sale, const char* item, const char* quantity)
    {
        add<data::CSDETB>([&](data::CSDETB::Record& line) {
            line.HeaderID = sale;
            line.ItemID = item;
            line.Quantity = money(quantity);
            line.Inventory = 1;
            line.LocationID = "A";
            line.BinID = "1";
        });
    }

    // The three quantities are all text, so swapping two of them still compiles: the order is
    // ordered, invoiced, received but not yet invoiced. A reconciliation of 2 marks the line
    // closed.
    void addPurchaseLine(std::int32_t id, const char* item, const char* unit, const char* ordered,
                         const char* invoiced, const char* received, std::uint8_t reconciliation)
    {
        add<data::PODETAIL>([&](data::PODETAIL::Record& line) {
            line.DetailID = id;
            line.ItemID = item;
            line.DetailType = "Inventory";
            line.UnitName = unit;
            line.QtyOrdered = money(ordered);
            line.QuantityReconciled = money(invoiced);
            line.ReceivedNotInvoiced = money(received);
            line.Reconciliation = reconciliation;
        });
    }

    void addLot(const char* item, Date date, const char* quantity, double unitCost, const char* reconciled,
                const std::function<void(data::INPURCH::Record&)>& more = {})
    {
        add<data::INPURCH>([&](data::INPURCH::Record& lot) {
            lot.ItemID = item;
            lot.PurchaseDate = date;
            lot.Quantity = money(quantity);
            lot.UnitCost = unitCost;
            // Worked out in Decimal and rounded to four places so that the lot agrees with its own
            // quantity and unit cost: 8 at 0.5 gives 4.
            lot.ExtendedCost = (money(quantity) * Decimal::fromDouble(unitCost)).roundedTo(4);
            lot.QuantityReconciled = money(reconciled);
            // Runs last so that a caller can override any field set above. The test is needed
            // because calling an empty std::function throws.
            if (more)
                more(lot);
        });
    }

    void addStock(const char* item, const char* location, const char* bin, const char* onHand, const char* committed)
    {
        add<data::INITEM>([&](data::INITEM::Record& row) {
            row.ItemID = item;
            row.LocationID = location;
            row.BinID = bin;
            row.OnHand = money(onHand);
            row.Committed = money(committed);
        });
    }

    // "on hand/committed" by "ITEM LOCATION/BIN".
    std::map<std::string, std::string> stock()
    {
        // Keyed by item and place, so two rows for the same item and place would show as one, with
        // the figures of the row read last.
        std::map<std::string, std::string> rows;
        data::Table<data::INITEM>& table = session().access<data::INITEM>();
        table.setStored();
        while (table.next() == 0) {
            const data::INITEM::Record& row = table.rec();
            rows[row.ItemID.str() + " " + row.LocationID.str() + "/" + row.BinID.str()] =
                row.OnHand.toString() + "/" + row.Committed.toString();
        }
        return rows;
    }

    // Returns a copy, which later reads of the table leave alone. If the id is missing, the test
    // is marked as failed but carries on, and the record returned is not that item's; a fatal
    // ASSERT cannot be used in a function that returns a value.
    data::INMASTER::Record item(const char* id)
    {
        data::Table<data::INMASTER>& items = session().access<data::INMASTER>();
        items.clear();
        items.rec().ItemID = id;
        EXPECT_EQ(items.fetch(data::INMASTER::KeyItemID), 0) << id;
        return items.rec();
    }

    // Every row of the tables the rebuild writes, as text; the stock rows, which a rebuild makes
    // anew under new record ids, only when asked.
    std::string everything(bool withStockRows = true)
    {
        std::string all;
        for (const data::TableDef* table : RecalcInventoryRun(session(), {}).tables()) {
            // Compares addresses, not names: def() stands for the one definition object of the
            // table.
            if (!withStockRows && table == &data::INITEM::def())
                continue;
            data::TableManager& rows = session().manager(*table);
            rows.setStored();
            while (rows.next() == 0) {
                // Each row becomes the table name and its columns, parted by bars, on one line. A
                // changed value or an added or lost row therefore makes two snapshots differ.
                all += std::string(table->name);
                for (const std::string& column : data::rowTexts(*table, rows.record()))
                    all += "|" + column;
                all += "\n";
            }
        }
        return all;
    }

    // Returns false without running the step if the transaction cannot begin; fixedLines and
    // repairs then keep the values of an earlier call.
    bool rebuild(const InventoryOptions& options)
    {
        RecalcInventoryRun step(session(), options);
        UtilityTransaction transaction(session(), "Recalculate Balances");
        if (!transaction.begin(step.tables()))
            return false;
        step.rebuildIn(transaction);
        // Copied out because step ends with this function. This happens before the commit, so both
        // fields are filled even when the commit fails and false is returned.
        fixedLines = step.fixedLines();
        repairs = step.unitCostRepairs();
        return transaction.commit();
    }

    // The initial 0 is set before the constructor's body runs, so it does not overwrite the id
    // captured there.
    std::int32_t saleId = 0;
    std::vector<FixedTicketLine> fixedLines;
    int repairs = 0;
};

} // namespace corlane::cormisc::testing
