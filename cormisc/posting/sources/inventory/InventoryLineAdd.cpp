// "Add" lines: stock brought in at its value (on an assembly ticket at its components' cost),
// first into the layers that earlier issues consumed beyond their quantity, the rest into a new
// layer; the destination stock row and the item gain the quantity.

#include "cormisc/posting/sources/inventory/InventoryLine.h"

#include "cordata/Session.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/INITEM.h"
#include "cordata/tables/INMASTER.h"
#include "cordata/tables/INPURCH.h"
#include "cordata/tables/INTICKET.h"
#include "cordata/tables/INTKDET.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/posting/inventory/FindInventoryCosts.h"
#include "cormisc/posting/inventory/ReconcileINPurch.h"
#include "cormisc/posting/engine/GeneralLedgerPrimitives.h"
#include "cormisc/posting/engine/Money.h"
#include "cormisc/posting/engine/RunLog.h"

#include <string>

namespace corlane::cormisc {

namespace {

// The queue's answer for an entry it does not hold.
constexpr int AssemblyEntryMissing = 30;

} // namespace

// The order matters: the value is settled first, then layers, stock row and item take the
// quantity, and the ledger line comes last. The steps pass their results on through work_ and the
// table buffers.
void InventoryLine::postAdd()
{
    data::INTKDET::Record& detail = run_.session.rec<data::INTKDET>();
    work_.lineQuantity = detail.ExtQuantity;
    work_.costedQuantity = detail.ExtQuantity;
    // The source gives the value up, so its side is negative: a NetSalesPrice of 120.00 gives
    // -120.00 here, while inventoryAmount below stays +120.00.
    work_.lineAmount = -Decimal(detail.NetSalesPrice).round(Cent);
    if (assemblyTicket())
        takeAssemblyCost();
    // Copied only now, because takeAssemblyCost may have replaced lineAmount.
    work_.burdenAmount = work_.lineAmount;
    // Kind 2 stands for job and equipment sources; takeLedgerSource changes it to 1, so it has to
    // be set before takeAddSource.
    work_.layerSourceKind = 2;
    takeAddSource();
    // These two are what is still to be put into layers; filling lowers them. They are read after
    // takeAssemblyCost, which rewrites NetSalesPrice.
    work_.inventoryQuantity = detail.ExtQuantity;
    work_.inventoryAmount = detail.NetSalesPrice;
    // A serialized unit skips the filling, so that it gets a layer of its own carrying its
    // SerialID.
    if (detail.SerialID == 0)
        fillOverConsumedLayers();
    if (!work_.inventoryQuantity.isZero())
        addNewLayer();
    // The destination row is changed before reconciling, which looks for that row and its pending
    // quantity in the INITEM buffer. The item is raised after reconciling, which tests the on-hand
    // quantity without this step's increase.
    addToDestinationRow();
    reconcilePendingIssues();
    raiseItemOnHand();
    // Reconciling may have moved the INITEM buffer through other rows or cleared it, so the item's
    // id is put back before the costs are found.
    run_.session.access<data::INITEM>().rec().ItemID = detail.ItemID;
    // A stop from here or from reconciling does not skip the steps below: the line is still
    // charged and its ledger line written, and post returns the flag afterwards.
    stop_ |= FindInventoryCosts(run_);
    writeAddLine();
    chargeAddDestination();
    addInventorySide();
    writeLedgerLine();
}

// The assembled item takes the cost its components gathered; its assembly's entry is settled.
void InventoryLine::takeAssemblyCost()
{
    data::Table<data::INTKDET>& details = run_.session.access<data::INTKDET>();
    data::INTKDET::Record& detail = details.rec();
    AssemblyEntry* entry = work_.assembly(detail.AssemblyID);
    // Without an entry the line keeps its own price and cost, and postAdd goes on with them.
    if (entry == nullptr) {
        logError(run_, "AssemblyQue Read Error" + std::to_string(AssemblyEntryMissing) + ", INVdetail44");
        return;
    }
    detail.NetSalesPrice = entry->amount;
    const Decimal quantity = detail.ExtQuantity;
    // Only the unit cost is rounded: 100.00 over 3 units gives 33.33, while NetSalesPrice keeps
    // the full 100.00. A zero quantity gives a unit cost of 0 instead of a division.
    detail.UnitCost = quantity.isZero() ? 0.0 : (entry->amount / quantity).round(Cent).toDouble();
    if (const int code = details.tryUpdate())
        logError(run_, "INTkDet Write Error" + std::to_string(code) + ", INVdetail46 - INTD:ItemID=" + itemText() +
                           ", INTD:DetailID=" + std::to_string(detail.DetailID));
    work_.lineAmount = entry->amount;
    // The entry points into the run's work, so emptying it lasts beyond this line: another Add of
    // the same assembly would not take this cost again.
    entry->amount = Decimal(0);
}

// Where the value comes from: a job cost line, an equipment cost category or a ledger account.
void InventoryLine::takeAddSource()
{
    data::Session& session = run_.session;
    const data::INTKDET::Record& detail = session.rec<data::INTKDET>();
    data::GLTRANS::Record& line = session.rec<data::GLTRANS>();
    const std::string source = detail.SourceType.str();
    ledgerSource_ = false;
    if (source == "Job") {
        // The job gives the stock up, so its quantity is negated: an Add of 5 charges -5. The
        // ledger line is marked "J" only when chargeJob answers true.
        if (chargeJob(-Decimal(detail.ExtQuantity), work_.lineAmount, ", INVdetail01 Missing:"))
            line.SubsidiaryID = "J";
    } else if (source == "Equipment") {
        chargeEquipment(", INVdetail03 Missing: ", ", INVdetail04");
    } else {
        takeLedgerSource();
    }
}

void InventoryLine::takeLedgerSource()
{
    data::Session& session = run_.session;
    const data::INTKDET::Record& detail = session.rec<data::INTKDET>();
    const data::INMASTER::Record& item = session.rec<data::INMASTER>();
    data::GLTRANS::Record& line = session.rec<data::GLTRANS>();
    ledgerSource_ = true;
    // An adjustment takes its value from the item's own account, a pick ticket from the account on
    // the line. AccountLabel records which of the two was used.
    if (work_.adjustment) {
        run_.CurrentAccount = item.GLAccount;
        run_.AccountLabel = "INM:GLAccount (of Item: " + itemText() + ")";
    } else {
        run_.CurrentAccount = detail.Account;
        run_.AccountLabel = "INTD:Account (" + detail.Account.str() + ") INVdetail48";
    }
    ValidateAccount(run_);
    // The account is read back from the run after ValidateAccount, not from the item or line, so
    // the ledger line gets whatever account the run holds after validation.
    line.AccountNumber = run_.CurrentAccount;
    line.SubsidiaryID = "N";
    line.SubsidiaryCode = itemText() + " " + detail.ToLocationID.str() + " " + detail.ToBinID.padded();
    work_.layerSourceKind = 1;
}

// Layers that issues consumed beyond their quantity, oldest first, take their share of the
// quantity and value first; layers received on a purchase order are left to it.
void InventoryLine::fillOverConsumedLayers()
{
    data::Session& session = run_.session;
    const data::INTKDET::Record& detail = session.rec<data::INTKDET>();
    data::Table<data::INPURCH>& layers = session.access<data::INPURCH>();
    data::INPURCH::Record& layer = layers.rec();
    filledQuantity_ = Decimal(0);
    layers.clear();
    layer.ItemID = detail.ItemID;
    // The ItemID set above limits the walk to this item's layers. If the walk cannot start,
    // nothing is filled and the whole quantity goes to a new layer.
    if (layers.setPrefix(data::INPURCH::KeyItemID, 1) != 0)
        return;
    while (!work_.inventoryQuantity.isZero() && layers.tryNext() == 0) {
        if (layer.PODetailID != 0)
            continue;
        // What issues took beyond the layer's quantity: 8 reconciled of a quantity of 5 is a gap
        // of 3. A layer with stock left, or used up exactly, has no gap.
        const Decimal gap = Decimal(layer.QuantityReconciled) - Decimal(layer.Quantity);
        if (gap <= Decimal(0))
            continue;
        // The fill answers true while quantity may be left for the next layer, false once this
        // layer has taken the last of it.
        const bool goOn = work_.adjustment ? fillAdjustmentLayer(gap) : fillPickTicketLayer(gap);
        if (!goOn)
            break;
    }
}

bool InventoryLine::fillPickTicketLayer(const Decimal& gap)
{
    data::INPURCH::Record& layer = run_.session.rec<data::INPURCH>();
    // On a pick ticket the filled layer also takes the ticket's date; the adjustment path leaves
    // the layer's date alone.
    layer.PurchaseDate = run_.session.rec<data::INTICKET>().Date;
    if (work_.inventoryQuantity > gap) {
        // The share must be worked out before amount and quantity are lowered. With 10 units at
        // 50.00 left and a gap of 4, the layer takes 20.00, and 6 units at 30.00 remain. Rounding
        // loses nothing, since the remainder is found by subtraction.
        const Decimal share = (gap * work_.inventoryAmount / work_.inventoryQuantity).round(Cent);
        layer.ExtendedCost = Decimal(layer.ExtendedCost) + share;
        work_.inventoryAmount -= share;
        work_.inventoryQuantity -= gap;
        filledQuantity_ += gap;
        layer.Quantity = layer.QuantityReconciled;
        writeFilledLayer(", INVdetail41 ItemID=");
        return true;
    }
    // The rest fits into the gap, so the layer takes all of it with the unrounded remaining
    // amount. With quantity 5, reconciled 9 and 3 units left, the layer rises to 8 and keeps a gap
    // of 1.
    layer.Quantity = Decimal(layer.Quantity) + work_.inventoryQuantity;
    layer.ExtendedCost = Decimal(layer.ExtendedCost) + work_.inventoryAmount;
    filledQuantity_ += work_.inventoryQuantity;
    work_.inventoryQuantity = Decimal(0);
    work_.inventoryAmount = Decimal(0);
    writeFilledLayer(", INVdetail40 ItemID=");
    return false;
}

// An adjustment also keeps the item's last cost and quantity on hand with each filled layer, and
// leaves layers of a negative quantity alone.
bool InventoryLine::fillAdjustmentLayer(const Decimal& gap)
{
    data::Session& session = run_.session;
    data::INPURCH::Record& layer = session.rec<data::INPURCH>();
    data::INMASTER::Record& item = session.rec<data::INMASTER>();
    // True sends the walk on to the next layer with nothing taken from the line.
    if (Decimal(layer.Quantity).isNegative())
        return true;
    if (work_.inventoryQuantity <= gap) {
        const Decimal filled = work_.inventoryQuantity;
        layer.Quantity = Decimal(layer.Quantity) + filled;
        layer.ExtendedCost = Decimal(layer.ExtendedCost) + work_.inventoryAmount;
        writeFilledLayer(", INVdetail52 ItemID=");
        // writeFilledLayer has just worked out the layer's new UnitCost, so the last cost can be
        // taken only after it.
        item.LastCost = Decimal::fromDouble(layer.UnitCost, 6);
        item.OnHand = Decimal(item.OnHand) + filled;
        filledQuantity_ += filled;
        writeItemAfterFill(", INVdetail53 ItemID=");
        work_.inventoryQuantity = Decimal(0);
        work_.inventoryAmount = Decimal(0);
        return false;
    }
    // The same split as on a pick ticket: 1 of 3 units at 10.00 takes 3.33 and leaves 6.67 for the
    // other 2.
    const Decimal share = (gap * work_.inventoryAmount / work_.inventoryQuantity).round(Cent);
    layer.ExtendedCost = Decimal(layer.ExtendedCost) + share;
    work_.inventoryAmount -= share;
    work_.inventoryQuantity -= gap;
    layer.Quantity = layer.QuantityReconciled;
    writeFilledLayer(", INVdetail54 ItemID=");
    item.LastCost = Decimal::fromDouble(layer.UnitCost, 6);
    // The item is written with each filled layer, so its on-hand quantity already holds this part;
    // filledQuantity_ lets raiseItemOnHand leave it out.
    item.OnHand = Decimal(item.OnHand) + gap;
    filledQuantity_ += gap;
    writeItemAfterFill(", INVdetail55 ItemID=");
    return true;
}

// The caller sets the layer's quantity and extended cost first, as the unit cost is worked out
// from them here. The layer also moves to the run's posting period.
void InventoryLine::writeFilledLayer(std::string_view tag)
{
    data::Table<data::INPURCH>& layers = run_.session.access<data::INPURCH>();
    data::INPURCH::Record& layer = layers.rec();
    layer.FiscalPeriod = static_cast<std::int16_t>(run_.PostingPeriod);
    layer.FiscalPeriodLabel = run_.globals().SELECTEDFPLABEL;
    const Decimal quantity = layer.Quantity;
    // The quantity can be zero: on a pick ticket a layer of -3 with nothing reconciled has a gap
    // of 3 and is filled to 0. Its unit cost is then 0.
    layer.UnitCost = quantity.isZero() ? 0.0 : (Decimal(layer.ExtendedCost) / quantity).toDouble();
    work_.purchaseLayerId = layer.PurchaseID;
    // This is the layer's whole quantity, not only the part just added; reconcilePendingIssues
    // compares pending issues with it.
    lastLayerQuantity_ = quantity;
    if (const int code = layers.tryUpdate())
        logError(run_, "INPurch Write Error" + std::to_string(code) + std::string(tag) + itemText());
}

void InventoryLine::writeItemAfterFill(std::string_view tag)
{
    if (const int code = run_.session.access<data::INMASTER>().tryUpdate())
        logError(run_, "INMaster Write Error" + std::to_string(code) + std::string(tag) + itemText());
}

// What the filled layers did not take becomes one new open layer at the line's unit cost.
void InventoryLine::addNewLayer()
{
    data::Session& session = run_.session;
    const data::INTKDET::Record& detail = session.rec<data::INTKDET>();
    const data::INMASTER::Record& item = session.rec<data::INMASTER>();
    data::Table<data::INPURCH>& layers = session.access<data::INPURCH>();
    data::INPURCH::Record& layer = layers.rec();
    layers.clear();
    // The buffer is cleared before the new id is drawn and filled only afterwards, since a later
    // clear would wipe the id. On failure only the layer is missing: postAdd still raises the
    // stock row and the item.
    if (layers.tryPrimeAutoInc() != 0) {
        logError(run_, "Error AutoIncrementing INPurch, INVdetail05");
        return;
    }
    layer.ItemID = detail.ItemID;
    layer.PurchaseDate = session.rec<data::INTICKET>().Date;
    layer.Quantity = work_.inventoryQuantity;
    layer.Unit = item.Unit;
    // The unit cost is the line's own, while the extended cost is what filling left, so the two
    // need not multiply out to the cent.
    layer.UnitCost = detail.UnitCost;
    layer.ExtendedCost = work_.inventoryAmount;
    layer.SerialID = detail.SerialID;
    layer.CurrentLocation = detail.ToLocationID;
    layer.CurrentBin = detail.ToBinID;
    // Nothing has been issued from the layer yet, so its full quantity is open.
    layer.QuantityReconciled = Decimal(0);
    layer.QuantityReturned = Decimal(0);
    layer.SourceKind = work_.layerSourceKind;
    layer.FiscalPeriod = static_cast<std::int16_t>(run_.PostingPeriod);
    layer.FiscalPeriodLabel = run_.globals().SELECTEDFPLABEL;
    if (layers.tryInsert() != 0) {
        logError(run_, "Error Inserting INPurch record, INVdetail06");
        return;
    }
    // Set only after a successful insert; otherwise both values still describe the last filled
    // layer, if there was one.
    work_.purchaseLayerId = layer.PurchaseID;
    lastLayerQuantity_ = work_.inventoryQuantity;
}

void InventoryLine::addToDestinationRow()
{
    const data::INTKDET::Record& detail = run_.session.rec<data::INTKDET>();
    const Decimal quantity = detail.ExtQuantity;
    StockRowChange change;
    change.onHand = quantity;
    // Only a pick ticket raises the row's pick quantity, and only on a row that exists:
    // freshPickQuantity is left at its default.
    change.pickQuantity = pickTicket() ? quantity : Decimal(0);
    change.freshOnHand = quantity;
    // The last argument, held, stays false, so the row is written now and not kept for the end of
    // the run.
    changeStockRow(detail.ToLocationID.str(), detail.ToBinID.str(), change,
                   {", INVdetail09 - Item:", ", INVdetail08 - Item:", " - INVdetail36",
                    "Error AutoIncrementing INItem, INVdetail07.1", "Error Inserting INItem record, INVdetail07.2"});
}

// Issues that no layer covered wait on their stock rows; the new stock settles them: every row
// of the item, or the destination row alone when the new layer covers what it waits for.
void InventoryLine::reconcilePendingIssues()
{
    data::Session& session = run_.session;
    const data::INTKDET::Record& detail = session.rec<data::INTKDET>();
    const data::INMASTER::Record& item = session.rec<data::INMASTER>();
    // Only an item below zero is reconciled. With -3 on hand and an Add of 10 on a pick ticket,
    // the test still sees -3. On an adjustment, filled layers have already raised the figure.
    if (Decimal(item.OnHand) >= Decimal(0))
        return;
    data::Table<data::INITEM>& rows = session.access<data::INITEM>();
    const Decimal destinationPending = rows.rec().UnreconciledQuantity;
    // The buffer is trusted only if it still holds the destination row, as changeStockRow need not
    // have left it there.
    const bool destinationRowHere = rows.rec().ItemID.str() == detail.ItemID.str() &&
                                    rows.rec().LocationID.str() == detail.ToLocationID.str() &&
                                    rows.rec().BinID.str() == detail.ToBinID.str();
    // With 4 pending and a last layer of 6, this row alone is reconciled. With 8 pending, or none,
    // the other branch walks the item's rows, takes those with a positive pending quantity and
    // ends at the first stop.
    if (destinationRowHere && !destinationPending.isZero() && destinationPending <= lastLayerQuantity_) {
        stop_ |= ReconcileINPurch(run_);
    } else {
        rows.clear();
        rows.rec().ItemID = detail.ItemID;
        if (rows.setPrefix(data::INITEM::KeyItemID, 1) == 0)
            while (stop_ == 0 && rows.tryNext() == 0)
                if (Decimal(rows.rec().UnreconciledQuantity) > Decimal(0))
                    stop_ |= ReconcileINPurch(run_);
    }
    // No layer was written for this line, so there is none to read back.
    if (work_.purchaseLayerId == 0)
        return;
    data::Table<data::INPURCH>& layers = session.access<data::INPURCH>();
    // Reconciling works on layers too, so the line's last written layer is read into the INPURCH
    // buffer again by its id.
    layers.clear();
    layers.rec().PurchaseID = work_.purchaseLayerId;
    if (const int code = layers.tryFetch(data::INPURCH::KeyPurchaseID))
        logError(run_, "INPurch Read Error" + std::to_string(code) + ", INVdetail10 ItemID=" + itemText());
}

// The item gains the whole quantity: an adjustment's filled layers have added their part.
void InventoryLine::raiseItemOnHand()
{
    data::Session& session = run_.session;
    const data::INTKDET::Record& detail = session.rec<data::INTKDET>();
    data::Table<data::INMASTER>& items = session.access<data::INMASTER>();
    // For an adjustment of 10 with 4 filled into old layers, only 6 are added here; adding 10
    // would count the 4 twice. A pick ticket's filling does not touch the item, so it adds all 10.
    const Decimal added = work_.adjustment ? Decimal(detail.ExtQuantity) - filledQuantity_ : Decimal(detail.ExtQuantity);
    items.rec().OnHand = Decimal(items.rec().OnHand) + added;
    if (const int code = items.tryUpdate())
        logError(run_, "INMaster Write Error" + std::to_string(code) + ", INVdetail11 ItemID=" + itemText());
}

// The line names the ledger line it is about to get. A failed write names the ticket lines'
// table, which this step writes.
void InventoryLine::writeAddLine()
{
    data::Session& session = run_.session;
    data::Table<data::INTKDET>& details = session.access<data::INTKDET>();
    data::INTKDET::Record& detail = details.rec();
    // The number comes from the RecordID now in the GLTRANS buffer, 500 giving 501, which is why
    // postAdd runs this step before writeLedgerLine.
    detail.GLRecordID = session.rec<data::GLTRANS>().RecordID + 1;
    if (const int code = details.tryUpdate())
        logError(run_, "INTkDet Write Error" + std::to_string(code) + ", INVdetail12 - INTD:ItemID=" + itemText() +
                           ", INTD:DetailID=" + std::to_string(detail.DetailID));
}

} // namespace corlane::cormisc
