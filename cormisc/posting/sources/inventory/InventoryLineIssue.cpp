// Issues: stock taken out of its location and bin and costed from the item's purchase layers.

#include "cormisc/posting/sources/inventory/InventoryLine.h"

#include "cordata/Session.h"
#include "cordata/tables/INMASTER.h"
#include "cordata/tables/INPURCH.h"
#include "cordata/tables/INSERIAL.h"
#include "cordata/tables/INTICKET.h"
#include "cordata/tables/INTKDET.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/posting/engine/RunLog.h"
#include "cormisc/posting/engine/Money.h"
#include "cormisc/posting/inventory/CostInventoryIssue.h"

#include <string>

namespace corlane::cormisc {

// Costs the line first, then posts it. The steps share work_: the stock row needs the quantity
// left without cost, the inventory side needs the amount as chargeDestination() leaves it and may
// turn signedAmount negative for an assembly, and the ledger line comes last because it reads the
// results of them all.
void InventoryLine::postIssue()
{
    data::Session& session = run_.session;
    data::INTKDET::Record& detail = session.rec<data::INTKDET>();
    // lineQuantity starts as the whole issue and ends as the part still without cost;
    // costedQuantity starts at zero and ends as the part that has one.
    work_.lineQuantity = detail.ExtQuantity;
    work_.costedQuantity = Decimal(0);
    work_.lineAmount = Decimal(0);
    if (session.rec<data::INMASTER>().Serialized == 1)
        takeSerializedUnit();
    else
        costFromLayers();
    // Takes the amount as the layers or the serialized unit gave it, before chargeDestination()
    // can change it. The row is written later, in writeLedgerLine().
    detail.NetSalesPrice = work_.lineAmount;
    takeFromSourceRow();
    chargeDestination();
    addInventorySide();
    lowerItemOnHand();
    writeLedgerLine();
}

// One unit, at its own layer's cost; a unit already used leaves the quantity pending on the
// stock row.
void InventoryLine::takeSerializedUnit()
{
    data::Session& session = run_.session;
    const data::INTKDET::Record& detail = session.rec<data::INTKDET>();
    data::Table<data::INPURCH>& layers = session.access<data::INPURCH>();
    data::INPURCH::Record& layer = layers.rec();
    layers.clear();
    layer.ItemID = detail.ItemID;
    layer.SerialID = detail.SerialID;
    // A unit without a layer leaves amount and costed quantity at zero and lineQuantity whole, so
    // takeFromSourceRow() records all of it as unreconciled.
    if (layers.tryFetch(data::INPURCH::KeySerialNo) != 0) {
        logError(run_, "ERROR - INPurch Read Error, INVdetail13 SerialID:" + std::to_string(detail.SerialID) +
                           " not found");
        return;
    }
    // A reconciled quantity of 1 marks the unit as used. An unused one is costed in full, to the
    // cent (12.345678 gives 12.35), and lineQuantity drops to zero so that nothing stays pending.
    if (Decimal(layer.QuantityReconciled) != Decimal(1)) {
        work_.lineAmount = Decimal::fromDouble(layer.UnitCost, 6).round(Cent);
        work_.costedQuantity = Decimal(1);
        work_.lineQuantity = Decimal(0);
        work_.purchaseLayerId = layer.PurchaseID;
        layer.QuantityReturned = Decimal(0);
        layer.QuantityReconciled = Decimal(1);
        if (const int code = layers.tryUpdate())
            logError(run_, "INPurch Write Error" + std::to_string(code) + ", INVdetail15 Item: " + itemText());
        return;
    }
    // The unit was used before, so no cost is taken. The serial row is read just to name the unit
    // in the log, with its id as a substitute when the read fails.
    data::Table<data::INSERIAL>& serials = session.access<data::INSERIAL>();
    // INSERIAL is read outside the run's tables: it is made ready where it is first read.
    int code = serials.tryOpen();
    serials.clear();
    serials.rec().SerialID = detail.SerialID;
    if (code == 0)
        code = serials.tryFetch(data::INSERIAL::KeySerialID);
    std::string serialNumber;
    if (code == 0) {
        serialNumber = serials.rec().SerialNo.str();
    } else {
        logError(run_, "INSerial Read Error, INVdetail14 - Missing SerialID: " + std::to_string(detail.SerialID));
        serialNumber = " ID=" + std::to_string(detail.SerialID);
    }
    logError(run_, "ERROR - Serialized item: " + itemText() + " Serial No:" + serialNumber + " has already been reconciled!");
}

// The layers in the order of the costing method, and what they could not give as missing stock.
void InventoryLine::costFromLayers()
{
    data::Session& session = run_.session;
    const data::INTICKET::Record& ticket = session.rec<data::INTICKET>();
    const data::INTKDET::Record& detail = session.rec<data::INTKDET>();
    InventoryIssue issue;
    issue.lineQuantity = work_.lineQuantity;
    const std::string location = detail.FromLocationID.str();
    const std::string bin = detail.FromBinID.str();
    const std::string label = run_.globals().SELECTEDFPLABEL.str();
    const IssuePlace place{ticket.Date, location, bin, static_cast<std::int16_t>(run_.PostingPeriod), label};
    // The result is combined with stop_ so that a stop raised earlier is kept. Changed layers go
    // to heldLayers, which the run writes when its lines end.
    stop_ |= CostInventoryIssue(run_, issue, place, &work_.heldLayers);
    // The results go back to work_ for the later steps. If 7 of 10 units found a cost,
    // lineQuantity returns as 3 and costedQuantity as 7.
    work_.lineQuantity = issue.lineQuantity;
    work_.costedQuantity = issue.costedQuantity;
    work_.lineAmount = issue.lineAmount;
    work_.purchaseLayerId = issue.purchaseLayerId;
}

// The full ExtQuantity leaves the stock row even when part of it had no cost: with 10 issued and 3
// uncosted, on hand falls by 10 and unreconciled takes 3. It must run after the costing, which
// sets lineQuantity.
void InventoryLine::takeFromSourceRow()
{
    const data::INTKDET::Record& detail = run_.session.rec<data::INTKDET>();
    const Decimal quantity = detail.ExtQuantity;
    StockRowChange change;
    change.onHand = -quantity;
    change.unreconciled = work_.lineQuantity;
    // A pick ticket also lowers the picked quantity by what is issued; other tickets leave it
    // alone.
    change.pickQuantity = pickTicket() ? -quantity : Decimal(0);
    change.freshOnHand = -quantity;
    change.freshUnreconciled = work_.lineQuantity;
    change.freshPickQuantity = pickTicket() ? -quantity : Decimal(0);
    changeStockRow(detail.FromLocationID.str(), detail.FromBinID.str(), change,
                   {", INVdetail19 Item: ", ", INVdetail18 - Item:", " - INVdetail37",
                    "Error AutoIncrementing INItem, INVdetail17.1", "Error Inserting INItem record, INVdetail17.2"},
                   true);
}

} // namespace corlane::cormisc
