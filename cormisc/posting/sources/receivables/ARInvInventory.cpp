#include "cormisc/posting/sources/receivables/ARInvInventory.h"

#include "cordata/Session.h"
#include "cordata/tables/ARDETAIL.h"
#include "cordata/tables/ARINV.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/INITEM.h"
#include "cordata/tables/INMASTER.h"
#include "cordata/tables/INPURCH.h"
#include "cordata/tables/INTICKET.h"
#include "cordata/tables/INTKDET.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/posting/inventory/CostInventoryIssue.h"
#include "cormisc/posting/inventory/CostingMethod.h"
#include "cormisc/posting/inventory/HeldLayers.h"
#include "cormisc/posting/engine/Money.h"
#include "cormisc/posting/engine/RunLog.h"
#include "cormisc/posting/sources/receivables/ARInventoryRelief.h"

#include <optional>
#include <string>

namespace corlane::cormisc {

int ARInvInventory(PostingRun& run, ReceivablesWork& work)
{
    return ARInventoryRelief(run, work).relieve();
}

bool takeHeldReliefItem(PostingRun& run, ReceivablesWork& work)
{
    if (work.heldItems.empty())
        return false;
    data::Table<data::INMASTER>& items = run.session.access<data::INMASTER>();
    const auto held = work.heldItems.find(items.rec().ItemID.clip());
    if (held == work.heldItems.end())
        return false;
    items.rec() = held->second.row;
    items.adoptRow(held->second.rowId);
    return true;
}

namespace {

// Writes each held row over its stored row, read again by `key` with the key values `keyOf` puts
// in the buffer, and holds none.
template <class T, class HeldRows, class KeyOf>
void writeHeldRows(PostingRun& run, HeldRows& held, int key, KeyOf keyOf)
{
    data::Table<T>& table = run.session.access<T>();
    for (const auto& [place, kept] : held) {
        table.clear();
        keyOf(table.rec(), kept.row);
        int code = table.tryFetch(key);
        if (code == 0) {
            table.rec() = kept.row;
            code = table.tryUpdate();
        }
        if (code != 0)
            logError(run, kept.failure + std::to_string(code) + kept.failureAfterCode, kept.tag);
    }
    held.clear();
}

} // namespace

void writeHeldReliefRows(PostingRun& run, ReceivablesWork& work)
{
    work.heldLayers.writeAll(run);
    writeHeldRows<data::INMASTER>(run, work.heldItems, data::INMASTER::KeyItemID,
                                  [](data::INMASTER::Record& item, const data::INMASTER::Record& held) {
                                      item.ItemID = held.ItemID;
                                  });
    writeHeldRows<data::INITEM>(run, work.heldStock, data::INITEM::KeyItemLocBin,
                                [](data::INITEM::Record& row, const data::INITEM::Record& held) {
                                    row.ItemID = held.ItemID;
                                    row.LocationID = held.LocationID;
                                    row.BinID = held.BinID;
                                });
}

ARInventoryRelief::ARInventoryRelief(PostingRun& run, ReceivablesWork& work) : run_(run), work_(work) {}

int ARInventoryRelief::relieve()
{
    setUpSaleLine();
    openTicket();
    const data::INMASTER::Record& item = run_.session.rec<data::INMASTER>();
    if (item.Serialized != 0) {
        relieveSerialized();
    } else if (costingMethod(run_.session.rec<data::SYSTEMS>().InventoryType.str())) {
        relieveFromLayers();
    } else {
        // Without a costing method the item's quantities and costs stay as they are.
        logError(run_, "ERROR (" + run_.session.rec<data::SYSTEMS>().InventoryType.str() +
                           ") - SYS:InventoryType must be selected." + item.ItemID.str());
    }
    if (item.Exempt == 0)
        changeStockRow();
    addTicketLine();
    return stop_;
}

// The line sold: a cash sale's line is in ItemQ already and is relieved as a trade sale; an AR
// line is copied there from ARDETAIL.
void ARInventoryRelief::setUpSaleLine()
{
    data::Session& session = run_.session;
    if (cashSale()) {
        session.rec<data::ARINV>().Type = 0;
        return;
    }
    const data::ARDETAIL::Record& line = session.rec<data::ARDETAIL>();
    ItemQEntry& sale = work_.ItemQ;
    sale.ItemID = line.ItemID;
    sale.Quantity = line.Quantity;
    sale.UnitPrice = line.UnitPrice;
    sale.Cost = line.UnitCost;
    sale.SerialID = line.SerialID;
    sale.LocationID = line.LocationID;
    sale.BinID = line.BinID;
}

// The run's one inventory ticket, made by its first relieved line.
void ARInventoryRelief::openTicket()
{
    if (work_.arTicketId != 0)
        return;
    data::Table<data::INTICKET>& tickets = run_.session.access<data::INTICKET>();
    data::INTICKET::Record& ticket = tickets.rec();
    tickets.clear();
    // The ticket tables are made ready where the run first needs them.
    if (tickets.tryOpen() != 0 || tickets.tryPrimeAutoInc() != 0) {
        logError(run_, "Error AutoIncrementing INTicket, ARInvInventory01", "ARInvInventory01");
        return;
    }
    switch (run_.globals().POSTTYPE) {
    case PostType::ARInvoices: ticket.Description = "A/R Invoice Posting"; break;
    case PostType::ARInvoiceVoid: ticket.Description = "A/R Invoice Voiding"; break;
    case PostType::CashSales: ticket.Description = "C/S Inventory Posting"; break;
    default: ticket.Description = ""; break;
    }
    ticket.Posted = 1;
    ticket.PostedBy = run_.globals().USERID;
    ticket.Date = run_.today();
    ticket.FiscalPeriod = static_cast<std::int16_t>(run_.PostingPeriod);
    ticket.FiscalPeriodLabel = run_.globals().SELECTEDFPLABEL;
    if (tickets.tryInsert() != 0) {
        logError(run_, "Error Inserting INTicket record, ARInvInventory02", "ARInvInventory02");
        return;
    }
    work_.arTicketId = ticket.TicketID;
}

// An item that is not serialized: its layers in the order of the costing method, missing stock
// costed and kept in a layer of its own (the shared issue costing).
void ARInventoryRelief::relieveFromLayers()
{
    data::Session& session = run_.session;
    const data::ARINV::Record& invoice = session.rec<data::ARINV>();
    ItemQEntry& sale = work_.ItemQ;
    lowerItem(", ARInvInventory12 - ItemID=");

    InventoryIssue issue;
    issue.lineQuantity = sale.Quantity;
    const std::string location = sale.LocationID.str();
    const std::string bin = sale.BinID.str();
    const std::string label = run_.globals().SELECTEDFPLABEL.str();
    const IssuePlace place{invoice.EntryDate, location, bin, static_cast<std::int16_t>(run_.PostingPeriod), label};
    // An invoice posting holds the layers its lines take from until its lines end.
    HeldLayers* held = holdsRows() ? &work_.heldLayers : nullptr;
    if (issue.lineQuantity.isNegative()) {
        // A return walks the layers as the table holds them.
        work_.heldLayers.writeItem(run_, sale.ItemID.clip());
        giveBackToLayers(*costingMethod(session.rec<data::SYSTEMS>().InventoryType.str()), issue);
    }
    if (!issue.lineQuantity.isZero()) {
        // The shared costing starts its own count of the layer it used last.
        const InventoryIssue given = issue;
        stop_ |= CostInventoryIssue(run_, issue, place, held);
        if (issue.purchaseLayerId == 0)
            issue.purchaseLayerId = given.purchaseLayerId;
    }
    remaining_ = issue.lineQuantity;
    matched_ = issue.costedQuantity;
    work_.lineAmount = issue.lineAmount;
    lastLayerId_ = issue.purchaseLayerId;
    storeLineCost(matched_ == sale.Quantity ? ", ARInvInventory30 - ItemID=" : ", ARInvInventory28 - ItemID=");

    if (tradeSale())
        writeIncomeLine(0, "ARInvInventory32");

    // The cost, to the cent; on a T&M line it is what the job is charged.
    const Decimal cost = work_.lineAmount.round(Cent);
    work_.lineAmount = cost;
    work_.lineCost = Decimal(0);
    if (timeAndMaterials())
        signedAmount_ = cost;
    else
        work_.lineCost = cost;
    addCostOfGoodsSold();
    if (timeAndMaterials()) {
        chargeJob(signedAmount_, matched_, false,
                  {", ARInvInventory14 Missing:", ", ARInvInventory48 - JCC:RecordID=", "ARInvInventory15"});
    }
}

// Lowers the item's quantity on hand and picked by the line's quantity; false when the item
// could not be written.
bool ARInventoryRelief::lowerItem(std::string_view tag)
{
    data::Table<data::INMASTER>& items = run_.session.access<data::INMASTER>();
    data::INMASTER::Record& item = items.rec();
    const Decimal quantity = work_.ItemQ.Quantity;
    item.OnHand = Decimal(item.OnHand) - quantity;
    item.PickQuantity = Decimal(item.PickQuantity) - quantity;
    const std::string afterCode =
        std::string(tag) + itemText() + " InvoiceID=" + std::to_string(run_.session.rec<data::ARINV>().InvoiceID);
    if (holdsRows()) {
        HeldReliefRow<data::INMASTER::Record>& held = work_.heldItems[item.ItemID.str()];
        held.row = item;
        held.rowId = items.rowId();
        held.failure = "INMaster Read Error";
        held.failureAfterCode = afterCode;
        held.tag = tag.substr(2, 16);
        return true;
    }
    if (const int code = items.tryUpdate()) {
        logError(run_, "INMaster Read Error" + std::to_string(code) + afterCode, tag.substr(2, 16));
        return false;
    }
    return true;
}

// The line's unit cost: the cost of what it took over the quantity that took it, else the unit
// cost of the layer it used last; an AR line keeps it in ARD:UnitCost.
void ARInventoryRelief::storeLineCost(std::string_view detailTag)
{
    data::Session& session = run_.session;
    ItemQEntry& sale = work_.ItemQ;
    sale.Cost = matched_.isZero() ? Decimal(0) : work_.lineAmount / matched_;
    lastUnitCost_ = Decimal(0);
    if (lastLayerId_ != 0) {
        data::Table<data::INPURCH>& layers = session.access<data::INPURCH>();
        layers.clear();
        layers.rec().PurchaseID = lastLayerId_;
        if (layers.tryFetch(data::INPURCH::KeyPurchaseID) == 0)
            lastUnitCost_ = Decimal::fromDouble(layers.rec().UnitCost);
    }
    if (sale.Cost.isZero())
        sale.Cost = lastUnitCost_;
    if (cashSale())
        return;
    data::Table<data::ARDETAIL>& lines = session.access<data::ARDETAIL>();
    lines.rec().UnitCost = sale.Cost;
    if (const int code = lines.tryUpdate()) {
        logError(run_,
                 "ARDetail Write Error" + std::to_string(code) + std::string(detailTag) + itemText() +
                     " InvoiceID=" + std::to_string(session.rec<data::ARINV>().InvoiceID),
                 detailTag.substr(2, 16));
    }
}

// The line on the run's inventory ticket. Its ledger line id is the one after the line in the
// GLTRANS buffer: the line the caller writes next.
void ARInventoryRelief::addTicketLine()
{
    data::Session& session = run_.session;
    const ItemQEntry& sale = work_.ItemQ;
    const data::ARINV::Record& invoice = session.rec<data::ARINV>();
    data::Table<data::INTKDET>& details = session.access<data::INTKDET>();
    data::INTKDET::Record& detail = details.rec();
    const std::int32_t nextLedgerId = session.rec<data::GLTRANS>().RecordID + 1;
    details.clear();
    if (details.tryOpen() != 0 || details.tryPrimeAutoInc() != 0) {
        logError(run_, "Error AutoIncrementing INTkDet, ARInvInventory21", "ARInvInventory21");
        return;
    }
    detail.TicketID = work_.arTicketId;
    detail.ItemID = sale.ItemID;
    detail.Quantity = sale.Quantity;
    detail.ExtQuantity = sale.Quantity;
    detail.FromLocationID = sale.LocationID;
    detail.FromBinID = sale.BinID;
    detail.LineType = "Location";
    detail.UnitCost = lastUnitCost_.toDouble();
    detail.SourceType = session.rec<data::INMASTER>().ItemKind;
    detail.SerialID = sale.SerialID;
    detail.GLRecordID = nextLedgerId;
    if (cashSale()) {
        detail.JournalID = "C/S";
        detail.SourceID = work_.cashSaleId;
        detail.SourceReference = work_.cashSaleReference;
    } else {
        detail.JournalID = "A/R";
        detail.SourceID = static_cast<std::int32_t>(invoice.CustomerID);
        detail.SourceReference = invoice.InvoiceNo;
    }
    if (details.tryInsert() != 0)
        logError(run_, "Error Inserting INTkDet record, ARInvInventory22", "ARInvInventory22");
}

bool ARInventoryRelief::cashSale() const { return run_.globals().POSTTYPE == PostType::CashSales; }

bool ARInventoryRelief::holdsRows() const { return run_.globals().POSTTYPE == PostType::ARInvoices; }

bool ARInventoryRelief::voiding() const { return run_.globals().POSTTYPE == PostType::ARInvoiceVoid; }

bool ARInventoryRelief::timeAndMaterials() const { return run_.session.rec<data::ARINV>().Type == 1; }

bool ARInventoryRelief::tradeSale() const { return !cashSale() && run_.session.rec<data::ARINV>().Type == 0; }

std::string ARInventoryRelief::itemText() const { return work_.ItemQ.ItemID.str(); }

} // namespace corlane::cormisc
