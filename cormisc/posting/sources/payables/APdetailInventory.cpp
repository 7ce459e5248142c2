// Inventory lines of a trade invoice: the bought quantity goes into the item's purchase layers
// at the invoiced cost (first the layers its purchase order received before the invoice, then
// layers that issues overdrew, the rest into a new layer), the item's stock and the line's
// location and bin rise by the line's quantity in the stocking unit, the line is recorded on
// the run's inventory ticket, the item's costs are recomputed and the ledger line goes to the
// item's inventory account. An item that is missing posts to the Missing Accounts account.

#include "cormisc/posting/sources/payables/APInvoicePosting.h"

#include "cordata/Session.h"
#include "cordata/tables/APDETAIL.h"
#include "cordata/tables/APINV.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/INBIN.h"
#include "cordata/tables/INCNVRT.h"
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
#include "cormisc/frame/PlainNumber.h"
#include "cormisc/posting/engine/RunLog.h"

#include <string>
#include <vector>

namespace corlane::cormisc {

// openTicket runs first because addTicketDetail needs its id. The later steps share
// work_.inventoryQuantity and work_.inventoryAmount, the part of the line not yet placed in a
// layer: one filler lowers it and the next picks it up. An item that cannot be read skips layers,
// stock and costs, but still gets its ticket detail and an account for the ledger line that
// postLine adds after this returns.
void APInvoicePosting::postInventoryLine()
{
    openTicket();
    data::Session& session = run_.session;
    data::INPURCH::Record& layer = session.rec<data::INPURCH>();
    // The item and invoice date go into the emptied layer buffer before a layer is chosen. When
    // the line has no quantity and no purchase order, no filler touches the buffer and
    // reconcileStock still finds this date in it.
    session.access<data::INPURCH>().clear();
    layer.ItemID = session.rec<data::APDETAIL>().ItemID;
    layer.PurchaseDate = session.rec<data::APINV>().INVOICEDATE;
    const bool itemFound = readItem();
    if (itemFound) {
        convertQuantity();
        if (lineFromPurchaseOrder_)
            fillPurchaseOrderLayers();
        // Ten units can spread over all three steps: a purchase order layer takes 6, a short layer
        // with room for 3 takes 3, and addNewLayer gets the last 1. A rest of zero skips the later
        // steps, which also keeps zero out of the divisors in fillShortLayers and addNewLayer.
        if (!work_.inventoryQuantity.isZero())
            fillShortLayers();
        if (!work_.inventoryQuantity.isZero())
            addNewLayer();
        // raiseStock has to come before reconcileStock, which reads the pending quantity from the
        // INITEM row that raiseStock left in the buffer.
        raiseStock();
        reconcileStock();
    }
    addTicketDetail();
    if (itemFound) {
        // The walk in reconcileStock can run on to another item's row, so the line's item is put
        // back into the INITEM buffer before the costs are computed.
        session.rec<data::INITEM>().ItemID = session.rec<data::APDETAIL>().ItemID;
        stop_ |= FindInventoryCosts(run_);
    }
    takeInventoryAccount(itemFound);
}

// The run's one inventory ticket, made by its first inventory line.
void APInvoicePosting::openTicket()
{
    // A nonzero id means an earlier inventory line already made the ticket, and this line's detail
    // joins it.
    if (work_.apTicketId != 0)
        return;
    data::Table<data::INTICKET>& tickets = run_.session.access<data::INTICKET>();
    data::INTICKET::Record& ticket = tickets.rec();
    tickets.clear();
    if (tickets.tryPrimeAutoInc() != 0)
        logError(run_, "Error AutoIncrementing INTicket, APdetail31", "APdetail31");
    ticket.Description = "A/P Invoice Posting";
    ticket.Posted = 1;
    ticket.PostedBy = run_.globals().USERID;
    ticket.Date = run_.today();
    ticket.FiscalPeriod = static_cast<std::int16_t>(run_.PostingPeriod);
    ticket.FiscalPeriodLabel = run_.globals().SELECTEDFPLABEL;
    if (tickets.tryInsert() != 0) {
        logError(run_, "Error Inserting INTicket record, APdetail32", "APdetail32");
        // The id stays zero when the insert fails, so the next inventory line tries again to make
        // the ticket; this line's detail is then written with TicketID 0.
        return;
    }
    work_.apTicketId = ticket.TicketID;
}

// Leaves the item's row in the INMASTER buffer, where convertQuantity reads its unit, the layer
// steps raise its stock and last cost, and writeItem saves it. A false result makes
// postInventoryLine skip all of these.
bool APInvoicePosting::readItem()
{
    data::Table<data::INMASTER>& items = run_.session.access<data::INMASTER>();
    const data::APDETAIL::Record& line = run_.session.rec<data::APDETAIL>();
    items.clear();
    items.rec().ItemID = line.ItemID;
    if (const int code = items.tryFetch(data::INMASTER::KeyItemID)) {
        logError(run_, "INMaster Read Error" + std::to_string(code) + ", APdetail27 - APIB:InvoiceID=" +
                           std::to_string(work_.batchInvoiceId) + " APD:Amount=" + plainNumberText(line.Amount) +
                           " ItemID=" + itemText(),
                 "APdetail27");
        return false;
    }
    return true;
}

// The quantity in the item's stocking unit; without a conversion it stays in the purchase unit.
void APInvoicePosting::convertQuantity()
{
    data::Session& session = run_.session;
    const data::APDETAIL::Record& line = session.rec<data::APDETAIL>();
    // The amount is the line's whole cost and is not converted, so a change of unit changes the
    // cost per unit: 3 boxes for 72.00 with a factor of 12 become 36 units at 2.00.
    work_.inventoryQuantity = line.Quantity;
    work_.inventoryAmount = line.TotalAmount;
    if (session.rec<data::INMASTER>().Unit != line.UnitName) {
        data::Table<data::INCNVRT>& conversions = session.access<data::INCNVRT>();
        conversions.clear();
        conversions.rec().ItemID = line.ItemID;
        conversions.rec().Unit = line.UnitName;
        if (const int code = conversions.tryFetch(data::INCNVRT::KeyItemUnit))
            logError(run_, "INCnvrt Read Error" + std::to_string(code) + ", APdetail55 ItemID=" + itemText() +
                               " Units:" + line.UnitName.str(),
                     "APdetail55");
        else
            work_.inventoryQuantity = line.Quantity * Decimal::fromDouble(conversions.rec().Factor);
    }
    // Kept apart because the layer steps use up work_.inventoryQuantity, while raiseStock needs
    // the full converted quantity afterwards.
    convertedQuantity_ = work_.inventoryQuantity;
}

// The layers that the purchase order received before the invoice take the invoiced quantity
// first.
void APInvoicePosting::fillPurchaseOrderLayers()
{
    data::Session& session = run_.session;
    const data::APDETAIL::Record& line = session.rec<data::APDETAIL>();
    data::INMASTER::Record& item = session.rec<data::INMASTER>();
    data::Table<data::INPURCH>& layers = session.access<data::INPURCH>();
    data::INPURCH::Record& layer = layers.rec();
    // The ids are gathered before a layer is changed: the updates below can set PODetailID to
    // zero, the very field this walk follows, and fetchLayer uses the same INPURCH buffer as the
    // walk.
    std::vector<std::int32_t> ids;
    layers.clear();
    layer.PODetailID = receiptDetailId_;
    if (layers.set(data::INPURCH::KeyPODetailID) == 0)
        while (layers.tryNext() == 0 && layer.PODetailID == receiptDetailId_)
            if (layer.ItemID == line.ItemID)
                ids.push_back(layer.PurchaseID);
    for (const std::int32_t id : ids) {
        if (!fetchLayer(id))
            continue;
        // This layer can hold the whole rest, so the method ends here and takeRestIntoLayer zeroes
        // the rest, which makes the caller pass over the other two fillers.
        if (layer.ReceivedQuantity >= work_.inventoryQuantity) {
            layer.Quantity = work_.inventoryQuantity;
            if (layer.ReceivedQuantity == work_.inventoryQuantity) {
                // With PODetailID at zero the layer no longer counts as an open receipt: the walk
                // above will not find it again, and fillShortLayers may consider it, since that
                // method takes just layers without one.
                layer.PODetailID = 0;
                layer.ExtendedCost = line.TotalAmount;
                layer.UnitCost = line.UnitCost.toDouble();
            }
            // With 10 received and 4 to place, 6 remain in ReceivedQuantity and the layer keeps
            // its PODetailID.
            layer.ReceivedQuantity = layer.ReceivedQuantity - work_.inventoryQuantity;
            stampLayer();
            takeRestIntoLayer("APdetail50", "APdetail58");
            return;
        }
        // The layer is smaller than the rest and goes in whole at its receipt cost, so a price
        // difference moves on to what follows. With 10 units at 100.00 to place and a layer of 6
        // that cost 54.00, 4 units at 46.00 remain.
        const Decimal taken = layer.ReceivedQuantity;
        work_.inventoryQuantity -= taken;
        work_.inventoryAmount -= layer.ExtendedCost;
        layer.Quantity = taken;
        item.LastCost = Decimal::fromDouble(layer.UnitCost, 4);
        // Stock on hand grows layer by layer, here by the part taken and in takeRestIntoLayer or
        // addNewLayer by the rest, so the parts add up to the line's converted quantity.
        item.OnHand = item.OnHand + taken;
        writeItem("APdetail14");
        layer.PODetailID = 0;
        layer.ReceivedQuantity = Decimal(0);
        stampLayer();
        updateLayer("APdetail51");
    }
}

// Layers that issues consumed beyond their quantity take what is left, oldest first.
void APInvoicePosting::fillShortLayers()
{
    data::Session& session = run_.session;
    const data::APDETAIL::Record& line = session.rec<data::APDETAIL>();
    data::INMASTER::Record& item = session.rec<data::INMASTER>();
    data::Table<data::INPURCH>& layers = session.access<data::INPURCH>();
    data::INPURCH::Record& layer = layers.rec();
    // As with the purchase order layers, ids come first: fetchLayer reuses the walk's buffer, and
    // stampLayer changes the date of layers the walk would still be passing.
    std::vector<std::int32_t> ids;
    layers.clear();
    layer.ItemID = line.ItemID;
    // The loop below does not test ItemID; it relies on the one-part prefix to end the walk at the
    // item's last layer. Layers still tied to a purchase order receipt, or with a negative
    // quantity, are left out.
    if (layers.setPrefix(data::INPURCH::KeyItemID, 1) == 0)
        while (layers.tryNext() == 0)
            if (layer.PODetailID == 0 && !layer.Quantity.isNegative() && layer.Quantity < layer.QuantityReconciled)
                ids.push_back(layer.PurchaseID);
    for (const std::int32_t id : ids) {
        if (!fetchLayer(id))
            continue;
        // Above zero because of the filter in the walk: a layer of 5 with 8 reconciled against it
        // has room for 3.
        const Decimal room = layer.QuantityReconciled - layer.Quantity;
        if (room >= work_.inventoryQuantity) {
            stampLayer();
            // Quantity and cost are raised before the unit cost is taken from them, which gives an
            // average. A layer of 5 at 45.00 that takes 3 at 33.00 becomes 8 at 78.00, or 9.75
            // each, and takeRestIntoLayer makes 9.75 the item's last cost.
            layer.Quantity = layer.Quantity + work_.inventoryQuantity;
            layer.ExtendedCost = layer.ExtendedCost + work_.inventoryAmount;
            layer.UnitCost = (layer.ExtendedCost / layer.Quantity).toDouble();
            takeRestIntoLayer("APdetail52", "APdetail28");
            return;
        }
        // The layer gets its proportional part of the remaining cost, rounded to the cent, and the
        // rounding difference stays with the rest so that no cost is lost. Room for 1 out of 3
        // units at 10.00 takes 3.33 and leaves 2 units at 6.67.
        const Decimal share = (room * work_.inventoryAmount / work_.inventoryQuantity).round(Cent);
        layer.ExtendedCost = layer.ExtendedCost + share;
        work_.inventoryAmount -= share;
        work_.inventoryQuantity -= room;
        item.OnHand = item.OnHand + room;
        stampLayer();
        // The layer is now exactly covered. QuantityReconciled was greater than a quantity that
        // was not negative, so the division that follows has a divisor above zero.
        layer.Quantity = layer.QuantityReconciled;
        layer.UnitCost = (layer.ExtendedCost / layer.Quantity).toDouble();
        updateLayer("APdetail53");
        item.LastCost = Decimal::fromDouble(layer.UnitCost, 4);
        writeItem("APdetail56");
    }
}

// Expects a rest other than zero, which the caller has tested, because the unit cost is the
// remaining amount divided by it: 7 units at 70.00 give a layer at 10.00 each.
void APInvoicePosting::addNewLayer()
{
    data::Session& session = run_.session;
    const data::APDETAIL::Record& line = session.rec<data::APDETAIL>();
    data::INMASTER::Record& item = session.rec<data::INMASTER>();
    data::Table<data::INPURCH>& layers = session.access<data::INPURCH>();
    data::INPURCH::Record& layer = layers.rec();
    layers.clear();
    if (layers.tryPrimeAutoInc() != 0)
        logError(run_, "Error AutoIncrementing INPurch, APdetail24", "APdetail24");
    layer.ItemID = line.ItemID;
    layer.Quantity = work_.inventoryQuantity;
    layer.UnitCost = (work_.inventoryAmount / work_.inventoryQuantity).toDouble();
    layer.Unit = line.UnitName;
    layer.ExtendedCost = work_.inventoryAmount;
    if (line.SerialID != 0)
        layer.SerialID = line.SerialID;
    layer.CurrentLocation = line.LocationID;
    layer.CurrentBin = line.BinID;
    stampLayer();
    if (layers.tryInsert() != 0) {
        logError(run_, "Error Inserting INPurch record, APdetail25", "APdetail25");
        // When the layer cannot be inserted, the item's stock on hand and last cost are left as
        // they were.
        return;
    }
    item.LastCost = Decimal::fromDouble(layer.UnitCost, 4);
    item.OnHand = item.OnHand + layer.Quantity;
    writeItem("APdetail57");
    work_.purchaseLayerId = layer.PurchaseID;
}

// The layer in the buffer is dated by the invoice and belongs to the run's period; the run
// remembers it as the layer written last.
void APInvoicePosting::stampLayer()
{
    data::INPURCH::Record& layer = run_.session.rec<data::INPURCH>();
    layer.PurchaseDate = run_.session.rec<data::APINV>().INVOICEDATE;
    layer.FiscalPeriod = static_cast<std::int16_t>(run_.PostingPeriod);
    layer.FiscalPeriodLabel = run_.globals().SELECTEDFPLABEL;
    // reconcileStock reads this layer back at its end, and postLine stores its id as the
    // PurchaseID of an inventory ledger line. When several layers share the line, the last one
    // stamped is the one named there.
    work_.purchaseLayerId = layer.PurchaseID;
}

// Replaces the row in the INPURCH buffer, so the layer references held by the callers show the
// fetched row from then on. A failed read is not logged; both callers skip that id and go on with
// the next.
bool APInvoicePosting::fetchLayer(std::int32_t purchaseId)
{
    data::Table<data::INPURCH>& layers = run_.session.access<data::INPURCH>();
    layers.clear();
    layers.rec().PurchaseID = purchaseId;
    return layers.tryFetch(data::INPURCH::KeyPurchaseID) == 0;
}

// Writes whatever row the INPURCH buffer holds. A failure is logged under the caller's tag and
// does not stop the caller, which goes on to update the item.
void APInvoicePosting::updateLayer(std::string_view tag)
{
    if (const int code = run_.session.access<data::INPURCH>().tryUpdate())
        logError(run_, "INPurch Write Error" + std::to_string(code) + ", " + std::string(tag) + " ItemID=" + itemText(),
                 tag);
}

// The layer in the buffer, which took the rest of the line, is written; the item's last cost
// is the layer's and its stock grows by the rest, which is then nothing.
void APInvoicePosting::takeRestIntoLayer(std::string_view layerTag, std::string_view itemTag)
{
    updateLayer(layerTag);
    data::INMASTER::Record& item = run_.session.rec<data::INMASTER>();
    item.LastCost = Decimal::fromDouble(run_.session.rec<data::INPURCH>().UnitCost, 4);
    // Has to happen before the rest is set to zero below, or the stock would grow by nothing.
    item.OnHand = item.OnHand + work_.inventoryQuantity;
    writeItem(itemTag);
    work_.inventoryQuantity = Decimal(0);
    work_.inventoryAmount = Decimal(0);
}

// Relies on the INMASTER buffer still holding the row that readItem fetched; the layer steps
// change its fields in place and call this after each layer.
void APInvoicePosting::writeItem(std::string_view tag)
{
    if (const int code = run_.session.access<data::INMASTER>().tryUpdate())
        logError(run_, "INMaster Write Error" + std::to_string(code) + ", " + std::string(tag) + " ItemID=" + itemText(),
                 tag);
}

// The line's location and bin gain the line's own quantity in the stocking unit (whatever
// layers took it); a stock row left with nothing is removed, a missing one is made when the
// location and bin exist.
void APInvoicePosting::raiseStock()
{
    data::Session& session = run_.session;
    const data::APDETAIL::Record& line = session.rec<data::APDETAIL>();
    data::Table<data::INITEM>& stock = session.access<data::INITEM>();
    data::INITEM::Record& row = stock.rec();
    stock.clear();
    row.ItemID = line.ItemID;
    row.LocationID = line.LocationID;
    row.BinID = line.BinID;
    if (stock.tryFetch(data::INITEM::KeyItemLocBin) == 0) {
        // Uses the kept quantity, since the layer steps have reduced work_.inventoryQuantity by
        // now, often to zero.
        row.OnHand = row.OnHand + convertedQuantity_;
        // A row at zero stays while it has an unreconciled quantity: -4 on hand plus 4 bought
        // gives 0, but the quantity still to be booked against layers is recorded here and
        // reconcileStock looks for it.
        if (!row.OnHand.isZero() || !row.UnreconciledQuantity.isZero()) {
            if (const int code = stock.tryUpdate())
                logError(run_, "INItem Write Error" + std::to_string(code) + ", APdetail29", "APdetail29");
        } else if (const int code = stock.tryRemove()) {
            logError(run_, "INItem Delete Error" + std::to_string(code) + ", APdetail17 - Item:" + itemText(),
                     "APdetail17");
        }
        return;
    }
    data::Table<data::INBIN>& bins = session.access<data::INBIN>();
    bins.clear();
    bins.rec().LocationID = line.LocationID;
    bins.rec().BinID = line.BinID;
    // A location and bin missing from INBIN get no stock row; the error is logged and the rest of
    // the line's posting continues.
    if (const int code = bins.tryFetch(data::INBIN::KeyLocBin)) {
        logError(run_, "No such location: " + line.LocationID.str() + " " + line.BinID.str() + " (INBin Read Error" +
                           std::to_string(code) + "), Item:" + itemText());
        return;
    }
    // The buffer still carries the key fields of the failed fetch, so it is emptied again before
    // the new row gets its id and values.
    stock.clear();
    if (stock.tryPrimeAutoInc() != 0)
        logError(run_, "Error AutoIncrementing INItem, APdetail26.1", "APdetail26.1");
    row.ItemID = line.ItemID;
    row.LocationID = line.LocationID;
    row.BinID = line.BinID;
    row.OnHand = convertedQuantity_;
    row.UnreconciledQuantity = Decimal(0);
    if (stock.tryInsert() != 0)
        logError(run_, "Error Inserting INItem record, APdetail26.2", "APdetail26.2");
}

// Stock given out while no layer covered it is booked against the layers now open.
void APInvoicePosting::reconcileStock()
{
    data::Session& session = run_.session;
    const data::APDETAIL::Record& line = session.rec<data::APDETAIL>();
    data::Table<data::INPURCH>& layers = session.access<data::INPURCH>();
    data::INPURCH::Record& layer = layers.rec();
    if (work_.purchaseLayerId == 0) {
        work_.purchaseLayerId = layer.PurchaseID;
        if (work_.purchaseLayerId == 0) {
            // The date is saved because the clear below would wipe it. The search then starts from
            // the item and that date, and a row of another item is refused.
            const Date date = layer.PurchaseDate;
            layers.clear();
            layer.ItemID = line.ItemID;
            layer.PurchaseDate = date;
            if (layers.set(data::INPURCH::KeyItemID) == 0 && layers.tryNext() == 0 && layer.ItemID == line.ItemID)
                work_.purchaseLayerId = layer.PurchaseID;
        }
    }
    // The layer steps have already added the purchase to this total. An item at -10 that gained 4
    // stands at -6 and goes on to be reconciled; one at -3 stands at 1 and is done.
    if (!session.rec<data::INMASTER>().OnHand.isNegative())
        return;
    data::Table<data::INITEM>& stock = session.access<data::INITEM>();
    const Decimal pending = stock.rec().UnreconciledQuantity;
    // If the layer in the buffer covers the pending quantity of the line's own stock row, one call
    // is enough: 5 pending against a layer of 8. With nothing pending there, or 5 against a layer
    // of 3, the item's stock rows with a positive unreconciled quantity are each reconciled in
    // turn.
    if (pending.isZero() || layer.Quantity < pending) {
        std::vector<std::int32_t> ids;
        stock.clear();
        stock.rec().ItemID = line.ItemID;
        if (stock.set(data::INITEM::KeyItemID) == 0)
            while (stock.tryNext() == 0 && stock.rec().ItemID == line.ItemID)
                if (stock.rec().UnreconciledQuantity > Decimal(0))
                    ids.push_back(stock.rec().RecordID);
        // The results are combined with |=, so a stop reported for one row is not cleared by a
        // later row.
        for (const std::int32_t id : ids) {
            stock.clear();
            stock.rec().RecordID = id;
            if (stock.tryFetch(data::INITEM::KeyRecordID) == 0)
                stop_ |= ReconcileINPurch(run_);
        }
    } else {
        stop_ |= ReconcileINPurch(run_);
    }
    // The line's layer is brought back into the buffer, whichever row the reconciling left there.
    layers.clear();
    layer.PurchaseID = work_.purchaseLayerId;
    if (const int code = layers.tryFetch(data::INPURCH::KeyPurchaseID))
        logError(run_, "INPurch Read Error" + std::to_string(code) + ", APdetail54 ItemID=" + itemText(), "APdetail54");
}

void APInvoicePosting::addTicketDetail()
{
    data::Session& session = run_.session;
    const data::APINV::Record& invoice = session.rec<data::APINV>();
    const data::APDETAIL::Record& line = session.rec<data::APDETAIL>();
    data::Table<data::INTKDET>& details = session.access<data::INTKDET>();
    data::INTKDET::Record& detail = details.rec();
    details.clear();
    if (details.tryPrimeAutoInc() != 0)
        logError(run_, "Error AutoIncrementing INTkDet, APdetail60", "APdetail60");
    detail.TicketID = work_.apTicketId;
    detail.ItemID = line.ItemID;
    // The ticket shows the line as invoiced, in the purchase unit, and the unit cost below is per
    // that same unit: 3 boxes for 72.00 are recorded as 3 at 24.00, even if 36 units went into
    // stock.
    detail.Quantity = line.Quantity;
    detail.ExtQuantity = line.Quantity;
    detail.ToLocationID = line.LocationID;
    detail.ToBinID = line.BinID;
    detail.SourceID = static_cast<std::int32_t>(invoice.VendorID);
    detail.LineType = "Location";
    // The kind is copied when the INMASTER buffer holds this line's item and is left blank
    // otherwise, so another item's kind cannot slip in.
    detail.SourceType = session.rec<data::INMASTER>().ItemID == line.ItemID ? session.rec<data::INMASTER>().ItemKind
                                                                           : String<10>();
    detail.SourceReference = invoice.InvoiceNo;
    detail.SerialID = line.SerialID;
    detail.JournalID = "A/P";
    detail.UnitCost = line.Quantity.isZero() ? 0.0 : (line.TotalAmount / line.Quantity).toDouble();
    // Points at the ledger line before it exists: addLedgerLine raises RecordID by one when it
    // adds a line.
    detail.GLRecordID = session.rec<data::GLTRANS>().RecordID + 1;
    if (details.tryInsert() != 0)
        logError(run_, "Error Inserting INTkDet record, APdetail61", "APdetail61");
}

void APInvoicePosting::takeInventoryAccount(bool itemFound)
{
    data::Session& session = run_.session;
    const data::APDETAIL::Record& line = session.rec<data::APDETAIL>();
    data::GLTRANS::Record& ledger = session.rec<data::GLTRANS>();
    if (itemFound) {
        const data::INMASTER::Record& item = session.rec<data::INMASTER>();
        run_.CurrentAccount = item.GLAccount;
        run_.AccountLabel = "(" + item.ItemID.str() + ") INM:GLAccount";
    } else {
        // Never an account left in the buffer by another item.
        run_.CurrentAccount = session.rec<data::SYSTEMS>().MissingAccounts;
        run_.AccountLabel = "(" + itemText() + ") SYS:MissingAccounts";
    }
    // The account is read back from run_.CurrentAccount after this call, so the ledger takes the
    // value that validation leaves there and not the item's field directly.
    ValidateAccount(run_);
    ledger.AccountNumber = run_.CurrentAccount;
    ledger.ItemID = line.ItemID;
    ledger.SubsidiaryCode = (line.ItemID.str() + " " + line.LocationID.str() + " " + line.BinID.str()).substr(0, 24);
    ledger.LocationID = line.LocationID;
    ledger.BinID = line.BinID;
}

// Taken from the invoice line and not from INMASTER, so that messages name the right item even
// when the item could not be read.
std::string APInvoicePosting::itemText() const
{
    return run_.session.rec<data::APDETAIL>().ItemID.str();
}

} // namespace corlane::cormisc
