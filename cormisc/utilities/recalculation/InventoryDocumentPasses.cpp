// The inventory rebuild's passes over the documents that move stock: each adds its movements to
// the list and repairs the rows it is known to find wrong.

#include "cormisc/utilities/recalculation/InventoryRebuildPasses.h"

#include "cordata/Session.h"
#include "cordata/tables/APINV.h"
#include "cordata/tables/ARDETB.h"
#include "cordata/tables/CSDETB.h"
#include "cordata/tables/CSHEADB.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/INBIN.h"
#include "cordata/tables/INITEM.h"
#include "cordata/tables/INMASTER.h"
#include "cordata/tables/INPURCH.h"
#include "cordata/tables/INTICKET.h"
#include "cordata/tables/INTKDET.h"
#include "cordata/tables/ORDETAIL.h"
#include "cordata/tables/ORHEADER.h"
#include "cordata/tables/PODETAIL.h"
#include "cormisc/utilities/UtilityTransaction.h"

#include <string>
#include <string_view>

namespace corlane::cormisc {

namespace {

// A location or bin that names nothing: blank, or the placeholder the rebuild writes for one.
bool inventoryPlaceIsBlank(std::string_view place)
{
    return place.empty() || place == "BLANK";
}

} // namespace

// A blank bin is a place of its own where the location keeps stock without bins (its bin list
// holds the blank bin); anywhere else a blank bin, like a blank location, names no place.
bool InventoryRebuildPasses::binNamesNothing(std::string_view location, std::string_view bin)
{
    if (bin == "BLANK")
        return true;
    if (!bin.empty())
        return false;
    data::Table<data::INBIN>& bins = session_.access<data::INBIN>();
    bins.clear();
    bins.rec().LocationID = location;
    bins.rec().BinID = "";
    return location.empty() || bins.tryFetch(data::INBIN::KeyLocBin) != 0;
}

// A blank location or a blank bin that names no place becomes "BLANK"; true when either changed.
bool InventoryRebuildPasses::markBlankPair(FixedText& location, FixedText& bin)
{
    bool changed = false;
    if (bin.clip().empty() && binNamesNothing(location.clip(), bin.clip())) {
        bin = "BLANK";
        changed = true;
    }
    if (location.clip().empty()) {
        location = "BLANK";
        changed = true;
    }
    return changed;
}

void InventoryRebuildPasses::report(const char* tag)
{
    transaction_.reportFailure(tag);
}

void InventoryRebuildPasses::move(const std::string& item, std::string_view location, std::string_view bin,
                                  const Decimal& onHand, const Decimal& committed)
{
    movements_[item].push_back({std::string(location), std::string(bin), onHand, committed});
}

// Lots reserved for an AR invoice line that is gone are freed; with the repair asked, a lot's
// unit cost follows its extended cost (compared at four places).
void InventoryRebuildPasses::reviewLots()
{
    data::Table<data::INPURCH>& lots = session_.access<data::INPURCH>();
    data::Table<data::ARDETB>& saleLines = session_.access<data::ARDETB>();
    lots.clear();
    lots.setFirst(data::INPURCH::KeyItemID);
    while (lots.next() == 0) {
        data::INPURCH::Record& lot = lots.rec();
        if (!options_.inRange(lot.ItemID.clip()))
            continue;
        bool changed = false;
        if (!lot.QuantityPending.isZero() && lot.ReconcileKind.clip() == "I") {
            saleLines.clear();
            saleLines.rec().DetailID = lot.ReconcileDetailID;
            if (saleLines.tryFetch(data::ARDETB::KeyDetailID) != 0) {
                lot.QuantityPending = Decimal(0);
                lot.ReconcileKind = "";
                lot.ReconcileDetailID = 0;
                changed = true;
            }
        }
        if (options_.resetUnitCost && !lot.Quantity.isZero()) {
            const Decimal unitCost = lot.ExtendedCost / lot.Quantity;
            if (unitCost.roundedTo(4) != Decimal::fromDouble(lot.UnitCost, 4)) {
                lot.UnitCost = unitCost.toDouble();
                ++repairs_;
                changed = true;
            }
        }
        if (changed && lots.tryUpdate() != 0)
            report(" Saving INPurch");
    }
}

void InventoryRebuildPasses::walkTicketLines()
{
    data::Table<data::INTKDET>& lines = session_.access<data::INTKDET>();
    lines.clear();
    lines.setStored();
    while (lines.next() == 0) {
        if (!options_.inRange(lines.rec().ItemID.clip()))
            continue;
        walkTicketLine();
    }
}

void InventoryRebuildPasses::rewriteTicketLine()
{
    if (session_.access<data::INTKDET>().tryUpdate() != 0)
        report(" Saving INTkDet");
}

void InventoryRebuildPasses::walkTicketLine()
{
    data::INTKDET::Record& line = session_.rec<data::INTKDET>();
    if (line.ExtQuantity.isZero()) {
        line.ExtQuantity = line.Quantity;
        rewriteTicketLine();
    }
    if (line.GLRecordID != 0 && line.JournalID.clip() == "A/P" && fixTicketQuantity())
        rewriteTicketLine();
    moveTicketStock();
}

// An AP line whose quantity is not its journal line's takes the journal's, signed as it was,
// and is listed for "FixedErrors.txt"; true when it changed.
bool InventoryRebuildPasses::fixTicketQuantity()
{
    data::INTKDET::Record& line = session_.rec<data::INTKDET>();
    data::Table<data::GLTRANS>& journal = session_.access<data::GLTRANS>();
    journal.clear();
    journal.rec().RecordID = line.GLRecordID;
    if (journal.tryFetch(data::GLTRANS::KeyRecordID) != 0)
        return false;
    const Decimal journalQuantity = journal.rec().SubsidiaryQuantity;
    if (line.ExtQuantity.abs() == journalQuantity)
        return false;
    FixedTicketLine fixed;
    fixed.itemId = std::string(line.ItemID.clip());
    fixed.vendorId = journal.rec().VendorID;
    data::Table<data::APINV>& invoices = session_.access<data::APINV>();
    invoices.clear();
    invoices.rec().InvoiceID = static_cast<std::uint32_t>(journal.rec().APInvoiceID);
    if (invoices.tryFetch(data::APINV::KeyInvoiceID) == 0) {
        fixed.invoiceNo = std::string(invoices.rec().InvoiceNo.clip());
        fixed.invoiceDate = invoices.rec().INVOICEDATE;
    }
    fixed.before = line.ExtQuantity;
    fixed.after = line.ExtQuantity.isNegative() ? -journalQuantity : journalQuantity;
    fixed.unitCost = line.UnitCost;
    line.ExtQuantity = fixed.after;
    fixed_.push_back(std::move(fixed));
    return true;
}

// The pair a ticket action takes its stock from (or, for "Add", puts it to) when it names no
// place: the item's default location and bin.
void InventoryRebuildPasses::defaultTicketLocation(bool toPair)
{
    data::INTKDET::Record& line = session_.rec<data::INTKDET>();
    FixedText& location = toPair ? line.ToLocationID : line.FromLocationID;
    FixedText& bin = toPair ? line.ToBinID : line.FromBinID;
    const bool noLocation = inventoryPlaceIsBlank(location.clip());
    const bool noBin = binNamesNothing(location.clip(), bin.clip());
    if (!noLocation && !noBin)
        return;
    if (!itemExists(line.ItemID.clip()))
        return;
    const data::INMASTER::Record& item = session_.rec<data::INMASTER>();
    if (noLocation)
        location = item.LocationID.clip();
    if (noBin)
        bin = item.BinID.clip();
    rewriteTicketLine();
}

bool InventoryRebuildPasses::itemExists(std::string_view item)
{
    data::Table<data::INMASTER>& items = session_.access<data::INMASTER>();
    items.clear();
    items.rec().ItemID = item;
    return items.tryFetch(data::INMASTER::KeyItemID) == 0;
}

void InventoryRebuildPasses::moveTicketStock()
{
    data::INTKDET::Record& line = session_.rec<data::INTKDET>();
    const std::string item(line.ItemID.clip());
    const std::string source(line.JournalID.clip());
    const std::string action(line.LineType.clip());
    const Decimal quantity = line.ExtQuantity;
    if (source == "INV" || source == "TIK") {
        if (action == "Location" && line.FromLocationID == line.ToLocationID && line.FromBinID == line.ToBinID)
            return;
        data::Table<data::INTICKET>& tickets = session_.access<data::INTICKET>();
        tickets.clear();
        tickets.rec().TicketID = line.TicketID;
        if (tickets.tryFetch(data::INTICKET::KeyTicketID) != 0 || tickets.rec().Posted == 0)
            return;
        defaultTicketLocation(action == "Add");
        if (action == "Add") {
            move(item, line.ToLocationID.clip(), line.ToBinID.clip(), quantity, Decimal(0));
            return;
        }
        move(item, line.FromLocationID.clip(), line.FromBinID.clip(), -quantity, Decimal(0));
        if (action == "Location") {
            if (markBlankPair(line.ToLocationID, line.ToBinID))
                rewriteTicketLine();
            move(item, line.ToLocationID.clip(), line.ToBinID.clip(), quantity, Decimal(0));
        }
        return;
    }
    if (source == "A/P") {
        if (markBlankPair(line.ToLocationID, line.ToBinID))
            rewriteTicketLine();
        move(item, line.ToLocationID.clip(), line.ToBinID.clip(), quantity, Decimal(0));
        return;
    }
    if (source == "A/R" || source == "C/S") {
        if (markBlankPair(line.FromLocationID, line.FromBinID))
            rewriteTicketLine();
        move(item, line.FromLocationID.clip(), line.FromBinID.clip(), -quantity, Decimal(0));
    }
}

// Lines of firm orders (stage 2 on, not cancelled) that draw on inventory commit stock.
void InventoryRebuildPasses::countSalesOrders()
{
    data::Table<data::ORHEADER>& orders = session_.access<data::ORHEADER>();
    data::Table<data::ORDETAIL>& lines = session_.access<data::ORDETAIL>();
    orders.clear();
    orders.setStored();
    while (orders.next() == 0) {
        if (orders.rec().Stage < 2 || orders.rec().Status == 2)
            continue;
        lines.clear();
        lines.rec().OrderID = orders.rec().OrderID;
        lines.setPrefix(data::ORDETAIL::KeyOrderID, 1);
        while (lines.next() == 0) {
            data::ORDETAIL::Record& line = lines.rec();
            if (!options_.inRange(line.ItemID.clip()) || line.RelieveInventory != 1)
                continue;
            if ((markBlankPair(line.LocationID, line.BinID)) && lines.tryUpdate() != 0)
                report(" Saving ORDetail");
            Decimal committed(0);
            if (line.ReleaseMode == 0)
                committed = Decimal::fromDouble(line.Quantity, 4);
            else if (line.ReleaseMode == 1)
                committed = Decimal::fromDouble(line.Quantity, 4) - Decimal::fromDouble(line.QuantityReleased, 4);
            if (!committed.isZero())
                move(std::string(line.ItemID.clip()), line.LocationID.clip(), line.BinID.clip(), Decimal(0), committed);
        }
    }
}

// Unposted AR invoice and cash-sale lines commit what they will take; a cash-sale line whose
// sale is gone is deleted.
void InventoryRebuildPasses::countUnpostedSales()
{
    data::Table<data::ARDETB>& invoiceLines = session_.access<data::ARDETB>();
    invoiceLines.clear();
    invoiceLines.setStored();
    while (invoiceLines.next() == 0) {
        const data::ARDETB::Record& line = invoiceLines.rec();
        if (options_.inRange(line.ItemID.clip()) && line.RelieveInventory == 1)
            move(std::string(line.ItemID.clip()), line.LocationID.clip(), line.BinID.clip(), Decimal(0),
                 line.Quantity);
    }
    data::Table<data::CSDETB>& saleLines = session_.access<data::CSDETB>();
    data::Table<data::CSHEADB>& sales = session_.access<data::CSHEADB>();
    saleLines.clear();
    saleLines.setStored();
    while (saleLines.next() == 0) {
        const data::CSDETB::Record& line = saleLines.rec();
        sales.clear();
        sales.rec().RecordID = line.HeaderID;
        if (sales.tryFetch(data::CSHEADB::KeyRecordID) != 0) {
            if (saleLines.tryRemove() != 0)
                report(" Deleting CSDetB");
            continue;
        }
        if (options_.inRange(line.ItemID.clip()) && line.Inventory == 1)
            move(std::string(line.ItemID.clip()), line.LocationID.clip(), line.BinID.clip(), Decimal(0),
                 line.Quantity);
    }
}

// Lots received on a purchase order and not posted yet are stock at the item's default place;
// a lot whose order line, receipt or item is gone is deleted.
void InventoryRebuildPasses::countReceivedLots()
{
    data::Table<data::INPURCH>& lots = session_.access<data::INPURCH>();
    data::Table<data::PODETAIL>& orderLines = session_.access<data::PODETAIL>();
    lots.clear();
    lots.setStored();
    while (lots.next() == 0) {
        const data::INPURCH::Record& lot = lots.rec();
        if (!options_.inRange(lot.ItemID.clip()) || lot.FiscalPeriod != 0 || lot.PODetailID == 0 ||
            lot.ReceivedQuantity.isZero())
            continue;
        orderLines.clear();
        orderLines.rec().DetailID = lot.PODetailID;
        const bool lineFound = orderLines.tryFetch(data::PODETAIL::KeyDetailID) == 0;
        if (!lineFound || orderLines.rec().ReceivedNotInvoiced.isZero() || !itemExists(lot.ItemID.clip())) {
            if (lots.tryRemove() != 0)
                report(" Deleting INPurch");
            continue;
        }
        const data::INMASTER::Record& item = session_.rec<data::INMASTER>();
        move(std::string(lot.ItemID.clip()), item.LocationID.clip(), item.BinID.clip(), lot.ReceivedQuantity,
             Decimal(0));
    }
}

// The stock rows of the items in range are summed again from the movements: each starts from
// nothing on hand and nothing committed. A row keeps its record and what the rebuild does not
// sum (the pick and unreconciled quantities); one that no movement reaches is dropped after the
// items unless it holds such a figure.
void InventoryRebuildPasses::clearStockRows()
{
    data::Table<data::INITEM>& rows = session_.access<data::INITEM>();
    rows.clear();
    rows.setStored();
    while (rows.next() == 0) {
        data::INITEM::Record& row = rows.rec();
        if (!options_.inRange(row.ItemID.clip()))
            continue;
        unreachedRows_.insert(row.RecordID);
        if (row.OnHand.isZero() && row.Committed.isZero())
            continue;
        row.OnHand = Decimal(0);
        row.Committed = Decimal(0);
        if (rows.tryUpdate() != 0)
            report(" Saving INItem");
    }
}

} // namespace corlane::cormisc
