// A serialized item's units: the units of the line are chosen among the item's layers, each is
// sold (reconciled) or, in a void, returned: freed, or reserved again for the batch line that
// the voided invoice went back to. A unit sold already, or a unit a void finds unsold, is logged
// and left as it is, so that a unit is sold or given back once.

#include "cormisc/posting/sources/receivables/ARInventoryRelief.h"

#include "cordata/Session.h"
#include "cordata/tables/ARDETAIL.h"
#include "cordata/tables/ARINV.h"
#include "cordata/tables/INMASTER.h"
#include "cordata/tables/INPURCH.h"
#include "cordata/tables/INSERIAL.h"
#include "cormisc/posting/engine/Money.h"
#include "cormisc/frame/PlainNumber.h"
#include "cormisc/posting/engine/RunLog.h"

#include <charconv>
#include <string>

namespace corlane::cormisc {

namespace {

// The serial number text read as a number: its leading digits, 0 without any.
std::int32_t serialNumberValue(const std::string& text)
{
    std::int32_t value = 0;
    const std::size_t start = text.find_first_not_of(' ');
    if (start == std::string::npos)
        return 0;
    std::from_chars(text.data() + start, text.data() + text.size(), value);
    return value;
}

} // namespace

void ARInventoryRelief::relieveSerialized()
{
    data::Session& session = run_.session;
    const ItemQEntry& sale = work_.ItemQ;
    lowerItem(", ARInvInventory04 - ItemID=");
    remaining_ = sale.Quantity;
    matched_ = Decimal(0);
    work_.lineAmount = Decimal(0);
    lastUnitCost_ = Decimal(0);

    // The units are read from the layers as the table holds them.
    work_.heldLayers.writeItem(run_, sale.ItemID.clip());
    data::Table<data::INPURCH>& layers = session.access<data::INPURCH>();
    data::INPURCH::Record& layer = layers.rec();
    layers.clear();
    layer.ItemID = sale.ItemID;
    layer.PurchaseDate = 0;
    lastReadCode_ = layers.tryOpen();
    if (lastReadCode_ == 0)
        lastReadCode_ = layers.set(data::INPURCH::KeyItemID);
    while (lastReadCode_ == 0) {
        lastReadCode_ = layers.tryNext();
        if (lastReadCode_ != 0)
            break;
        if (layer.ItemID != sale.ItemID) {
            lastReadCode_ = 33;
            break;
        }
        if (isLineUnit())
            takeUnit();
    }

    if (matched_ != sale.Quantity) {
        logError(run_, "INPurch Read Error" + std::to_string(lastReadCode_) + ", ARInvInventory05 Item: " +
                           itemText() + " - Quantities don't match. (ItmQnty=" + plainNumberText(sale.Quantity) +
                           " PurQty=" + plainNumberText(matched_) + ")",
                 "ARInvInventory05");
    }
    if (tradeSale())
        writeIncomeLine(lastSerialNo_, "ARInvInventory31");

    work_.lineAmount = work_.lineAmount.round(Cent);
    work_.lineCost = timeAndMaterials() ? Decimal(0) : work_.lineAmount;
    work_.ItemQ.Cost = work_.lineCost;
    addCostOfGoodsSold();
}

// Whether the layer in the buffer is one of the line's units. A cash sale's units are moved from
// its batch line to its posted line; an invoice posting's units from the batch line that the
// posted line came from. A void finds the units the void pointed at the reversing line.
bool ARInventoryRelief::isLineUnit()
{
    data::Session& session = run_.session;
    data::Table<data::INPURCH>& layers = session.access<data::INPURCH>();
    data::INPURCH::Record& layer = layers.rec();
    const ItemQEntry& sale = work_.ItemQ;
    if (cashSale()) {
        if (layer.ReconcileDetailID != sale.BatchReconcileID || layer.ReconcileKind != "C")
            return false;
        layer.ReconcileDetailID = sale.ReconcileID;
        if (const int code = layers.tryUpdate()) {
            logError(run_,
                     "INPurch Write Error" + std::to_string(code) + ", ARInvInventory33 - INPU:ReconcileDetailID=" +
                         std::to_string(sale.BatchReconcileID) + " (" + std::to_string(sale.ReconcileID) + ")",
                     "ARInvInventory33");
        }
        return true;
    }
    const std::int32_t lineId = static_cast<std::int32_t>(session.rec<data::ARDETAIL>().DetailID);
    if (layer.ReconcileKind != "I")
        return false;
    if (run_.globals().POSTTYPE == PostType::ARInvoices) {
        // Batch line ids and posted line ids are counted apart and may be equal: a unit that
        // another batch line of the run reserved under a number equal to this line's posted id
        // is that line's, not this one's.
        if (layer.ReconcileDetailID <= 0 || batchLineOf(lineId) != layer.ReconcileDetailID) {
            const std::int32_t reservedBy = postedLineOf(layer.ReconcileDetailID);
            return layer.ReconcileDetailID == lineId && (reservedBy == 0 || reservedBy == lineId);
        }
        const std::int32_t reserved = layer.ReconcileDetailID;
        layer.ReconcileDetailID = lineId;
        if (const int code = layers.tryUpdate()) {
            logError(run_,
                     "INPurch Write Error" + std::to_string(code) + ", ARInvInventory23 - INPU:ReconcileDetailID=" +
                         std::to_string(reserved) + " (" + std::to_string(lineId) + ")",
                     "ARInvInventory23");
        }
        return true;
    }
    return layer.ReconcileDetailID == lineId;
}

// The unit in the INPURCH buffer sold, or given back by a void.
void ARInventoryRelief::takeUnit()
{
    data::Session& session = run_.session;
    data::Table<data::INPURCH>& layers = session.access<data::INPURCH>();
    data::INPURCH::Record& layer = layers.rec();
    const std::int32_t serialId = layer.SerialID;
    work_.ItemQ.SerialID = serialId;
    const std::string serialNumber = serialNumberText(serialId);
    const Decimal reconciled = layer.QuantityReconciled;
    const std::string unitText = "ERROR - Serialized item: " + itemText() + " Serial No:" + serialNumber;
    if (!voiding() && !reconciled.isZero()) {
        logError(run_, unitText + " has already been reconciled!");
        return;
    }
    if (voiding() && reconciled != Decimal(1)) {
        logError(run_, unitText + " should have been reconciled!");
        return;
    }
    const Decimal unitCost = Decimal::fromDouble(layer.UnitCost);
    Decimal units(1);
    if (voiding()) {
        units = Decimal(-1);
        const std::int32_t lineId = static_cast<std::int32_t>(session.rec<data::ARDETAIL>().DetailID);
        if (Decimal(run_.globals().DECIMALVARIABLE) < Decimal(1)) {
            layer.ReconcileDetailID = 0;
            layer.QuantityReturned = Decimal(0);
        } else {
            layer.ReconcileDetailID = batchLineOf(lineId);
            layer.QuantityReturned = Decimal(1);
        }
        layer.QuantityReconciled = Decimal(0);
    } else {
        layer.QuantityReturned = Decimal(0);
        layer.QuantityReconciled = Decimal(1);
    }
    work_.lineAmount += units * unitCost;
    matched_ += units;
    remaining_ -= units;
    lastLayerId_ = layer.PurchaseID;
    lastSerialNo_ = serialNumberValue(serialNumber);
    if (const int code = layers.tryUpdate())
        logError(run_, "INPurch Write Error" + std::to_string(code) + ", ARInvInventory07 Item: " + itemText(),
                 "ARInvInventory07");
    if (!timeAndMaterials())
        return;
    // A returned unit takes its cost back from the job, as its sale charged it.
    chargeJob(units * unitCost, units, true,
              {", ARInvInventory08 Missing:", ", ARInvInventory47 - JCC:RecordID=", "ARInvInventory09"});
    addAccountValue(units * unitCost);
}

// The unit's serial number, or " ID=" and its id when INSERIAL has none.
std::string ARInventoryRelief::serialNumberText(std::int32_t serialId)
{
    data::Table<data::INSERIAL>& serials = run_.session.access<data::INSERIAL>();
    int code = serials.tryOpen();
    serials.clear();
    serials.rec().SerialID = serialId;
    if (code == 0)
        code = serials.tryFetch(data::INSERIAL::KeySerialID);
    if (code == 0)
        return serials.rec().SerialNo.str();
    logError(run_, "INSerial Read Error, ARInvInventory06 - Missing SerialID: " + std::to_string(serialId),
             "ARInvInventory06");
    return " ID=" + std::to_string(serialId);
}

// The batch line that a posted (or reversing) line came from or goes back to; 0 when the run
// knows none.
std::int32_t ARInventoryRelief::batchLineOf(std::int32_t postedLineId) const
{
    for (const ARDetailIdPair& pair : work_.DetailIDQue)
        if (pair.postedDetailId == postedLineId)
            return pair.batchDetailId;
    return 0;
}

// The posted line that a batch line of the run became; 0 when the run moved none from it.
std::int32_t ARInventoryRelief::postedLineOf(std::int32_t batchLineId) const
{
    for (const ARDetailIdPair& pair : work_.DetailIDQue)
        if (pair.batchDetailId == batchLineId)
            return pair.postedDetailId;
    return 0;
}

} // namespace corlane::cormisc
