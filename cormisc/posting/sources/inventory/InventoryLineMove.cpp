// "Location" lines: stock moved from one place to another, without cost or ledger line; a
// serialized unit's layer follows it while the unit is unused.

#include "cormisc/posting/sources/inventory/InventoryLine.h"

#include "cordata/Session.h"
#include "cordata/tables/INMASTER.h"
#include "cordata/tables/INPURCH.h"
#include "cordata/tables/INSERIAL.h"
#include "cordata/tables/INTKDET.h"
#include "cormisc/posting/engine/RunLog.h"

#include <string>

namespace corlane::cormisc {

// The same quantity leaves one place and enters the other, so 5 units give -5 and +5 and the
// item's total does not change. That is why the item row's on-hand figure, the costs and the
// ledger are left untouched here.
void InventoryLine::postMove()
{
    const data::INTKDET::Record& detail = run_.session.rec<data::INTKDET>();
    const Decimal quantity = detail.ExtQuantity;
    StockRowChange from;
    from.onHand = -quantity;
    // On a pick ticket the source place also gives up its picked quantity; the destination below
    // gets stock on hand and no picked quantity.
    from.pickQuantity = pickTicket() ? -quantity : Decimal(0);
    from.freshOnHand = -quantity;
    changeStockRow(detail.FromLocationID.str(), detail.FromBinID.str(), from,
                   {", INVdetail22 Item: ", ", INVdetail21 - Item:", " - INVdetail38",
                    "Error AutoIncrementing INItem, INVdetail20.1", "Error Inserting INItem record, INVdetail20.2"});
    StockRowChange to;
    to.onHand = quantity;
    to.freshOnHand = quantity;
    changeStockRow(detail.ToLocationID.str(), detail.ToBinID.str(), to,
                   {", INVdetail25 Item: ", ", INVdetail24 - Item:", " - INVdetail39",
                    "Error AutoIncrementing INItem, INVdetail123.1", "Error Inserting INItem record, INVdetail23.2"});
    // The layer follows after both stock rows were changed. A problem found there is logged and
    // does not undo the move of the quantity.
    if (run_.session.rec<data::INMASTER>().Serialized == 1)
        moveSerializedUnit();
}

// The layer is found by item and serial id together, so both key fields are set after the buffer
// is cleared.
void InventoryLine::moveSerializedUnit()
{
    data::Session& session = run_.session;
    const data::INTKDET::Record& detail = session.rec<data::INTKDET>();
    data::Table<data::INPURCH>& layers = session.access<data::INPURCH>();
    data::INPURCH::Record& layer = layers.rec();
    layers.clear();
    layer.ItemID = detail.ItemID;
    layer.SerialID = detail.SerialID;
    if (const int code = layers.tryFetch(data::INPURCH::KeySerialNo)) {
        logError(run_, std::to_string(code) + "INPurch Read Error, INVdetail26 - Missing Item: " + itemText() +
                           " SerialID: " + std::to_string(detail.SerialID));
        return;
    }
    // Zero reconciled means the unit is still unused, and its layer takes the new location and
    // bin. A used unit's layer keeps the place it has.
    if (Decimal(layer.QuantityReconciled).isZero()) {
        layer.CurrentLocation = detail.ToLocationID;
        layer.CurrentBin = detail.ToBinID;
        if (const int code = layers.tryUpdate())
            logError(run_, "INPurch Write Error" + std::to_string(code) + ", INVdetail27 Item: " + itemText());
        return;
    }
    data::Table<data::INSERIAL>& serials = session.access<data::INSERIAL>();
    // INSERIAL is read outside the run's tables: it is made ready where it is first read.
    int code = serials.tryOpen();
    serials.clear();
    serials.rec().SerialID = detail.SerialID;
    if (code == 0)
        code = serials.tryFetch(data::INSERIAL::KeySerialID);
    if (code != 0) {
        logError(run_, "Error" + std::to_string(code) + " - Item: " + itemText() +
                           "; unable to find the serial number in \"INSerial\".");
        return;
    }
    logError(run_, "ERROR - Item: " + itemText() + " serial# " + serials.rec().SerialNo.str() + " was already used.");
}

} // namespace corlane::cormisc
