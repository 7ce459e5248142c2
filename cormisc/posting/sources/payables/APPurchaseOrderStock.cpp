// An inventory line's receipt: what was received into stock before the invoice comes back out
// of stock (the invoice's own inventory line puts it into purchase layers at the invoiced cost),
// and what was invoiced before it was received comes off the quantity on order. A void puts the
// quantity back on order.

#include "cormisc/posting/sources/payables/APPurchaseOrderReconciliation.h"

#include "cordata/Session.h"
#include "cordata/tables/INBIN.h"
#include "cordata/tables/INCNVRT.h"
#include "cordata/tables/INITEM.h"
#include "cordata/tables/INMASTER.h"
#include "cordata/tables/PODETAIL.h"
#include "cordata/tables/POREC.h"
#include "cormisc/posting/engine/RunLog.h"

#include <string>

namespace corlane::cormisc {

void APPurchaseOrderReconciliation::relieveStock()
{
    data::Session& session = run_.session;
    data::PODETAIL::Record& line = session.rec<data::PODETAIL>();
    const data::POREC::Record& receipt = session.rec<data::POREC>();
    data::INMASTER::Record& item = session.rec<data::INMASTER>();
    if (!readStockItem())
        return;
    readConversionFactor();
    const Decimal quantity = receipt.Quantity * Decimal::fromDouble(work_.conversionFactor);
    if (invoiceVoid()) {
        item.OnOrder = item.OnOrder + quantity;
        line.OpenStockQuantity = line.OpenStockQuantity + quantity;
    } else {
        const Decimal received = line.ReceivedNotInvoiced;
        if (received > quantity) {
            work_.reliefQuantity = quantity;
        } else {
            work_.reliefQuantity = received;
            item.OnOrder = item.OnOrder - (quantity - received);
        }
        item.ReceivedNotInvoiced = item.ReceivedNotInvoiced - work_.reliefQuantity;
        item.OnHand = item.OnHand - work_.reliefQuantity;
        line.ReceivedNotInvoiced = line.ReceivedNotInvoiced - work_.reliefQuantity;
        line.OpenStockQuantity = line.OpenStockQuantity - quantity;
        if (!work_.reliefQuantity.isZero())
            takeBackFromStockRow();
    }
    if (const int code = session.access<data::INMASTER>().tryUpdate())
        logError(run_, "INMaster Write Error" + std::to_string(code) + ", APdetail36 ItemID=" + line.ItemID.str(),
                 "APdetail36");
}

bool APPurchaseOrderReconciliation::readStockItem()
{
    const data::PODETAIL::Record& line = run_.session.rec<data::PODETAIL>();
    data::Table<data::INMASTER>& items = run_.session.access<data::INMASTER>();
    items.clear();
    items.rec().ItemID = line.ItemID;
    const int code = items.tryFetch(data::INMASTER::KeyItemID);
    if (code == 0)
        return true;
    logError(run_,
             "INMaster Read Error" + std::to_string(code) + ", APdetail35 ItemID=" + line.ItemID.str() +
                 " POD:POID=" + std::to_string(line.POID),
             "APdetail35");
    return false;
}

// The order's unit in stocking units: 1 when it is the item's unit or no conversion is known.
void APPurchaseOrderReconciliation::readConversionFactor()
{
    const data::PODETAIL::Record& line = run_.session.rec<data::PODETAIL>();
    work_.conversionFactor = 1;
    if (line.UnitName == run_.session.rec<data::INMASTER>().Unit)
        return;
    // INCNVRT is read outside the run's tables: it is made ready where it is read.
    data::Table<data::INCNVRT>& conversions = run_.session.access<data::INCNVRT>();
    int code = conversions.tryOpen();
    conversions.clear();
    conversions.rec().ItemID = line.ItemID;
    conversions.rec().Unit = line.UnitName;
    if (code == 0)
        code = conversions.tryFetch(data::INCNVRT::KeyItemUnit);
    if (code == 0) {
        work_.conversionFactor = conversions.rec().Factor;
        return;
    }
    logError(run_,
             "INCnvrt Read Error" + std::to_string(code) + ", APdetail34 ItemID=" + line.ItemID.str() +
                 " Units:" + line.UnitName.str() + " used ConversionFactor=1",
             "APdetail34");
}

// The stock row of the receipt's place gives the relieved quantity back; a row left with
// nothing on hand, pending or picked is deleted.
void APPurchaseOrderReconciliation::takeBackFromStockRow()
{
    data::Session& session = run_.session;
    const data::POREC::Record& receipt = session.rec<data::POREC>();
    const std::string itemId = session.rec<data::PODETAIL>().ItemID.str();
    data::Table<data::INITEM>& rows = session.access<data::INITEM>();
    data::INITEM::Record& row = rows.rec();
    rows.clear();
    row.ItemID = itemId;
    row.LocationID = receipt.LocationID;
    row.BinID = receipt.BinID;
    if (rows.tryFetch(data::INITEM::KeyItemLocBin) != 0) {
        addStockRow();
        return;
    }
    row.OnHand = row.OnHand - work_.reliefQuantity;
    const Decimal picked = row.PickQuantity - work_.reliefQuantity;
    row.PickQuantity = picked < Decimal(0) ? Decimal(0) : picked;
    const std::string place = " ItemID=" + itemId + " POR:LocationID=" + receipt.LocationID.str() +
                              " POR:BinID=" + receipt.BinID.str();
    if (!Decimal(row.OnHand).isZero() || !Decimal(row.UnreconciledQuantity).isZero() ||
        !Decimal(row.PickQuantity).isZero()) {
        if (const int code = rows.tryUpdate())
            logError(run_, "INItem Write Error" + std::to_string(code) + ", APdetail47" + place, "APdetail47");
    } else if (const int code = rows.tryRemove()) {
        logError(run_, "INItem Delete Error" + std::to_string(code) + ", APdetail67" + place, "APdetail67");
    }
}

// No stock row at the receipt's place: one is made there, short by the relieved quantity,
// where the place exists.
void APPurchaseOrderReconciliation::addStockRow()
{
    data::Session& session = run_.session;
    const data::POREC::Record& receipt = session.rec<data::POREC>();
    const std::string itemId = session.rec<data::PODETAIL>().ItemID.str();
    // INBIN is read outside the run's tables: it is made ready where it is read.
    data::Table<data::INBIN>& bins = session.access<data::INBIN>();
    int code = bins.tryOpen();
    bins.clear();
    bins.rec().LocationID = receipt.LocationID;
    bins.rec().BinID = receipt.BinID;
    if (code == 0)
        code = bins.tryFetch(data::INBIN::KeyLocBin);
    if (code != 0) {
        logError(run_,
                 "No such location: " + receipt.LocationID.str() + " " + receipt.BinID.str() + " - INBin Read Error" +
                     std::to_string(code) + "), APdetail66 on Item:" + itemId,
                 "APdetail66");
        return;
    }
    data::Table<data::INITEM>& rows = session.access<data::INITEM>();
    data::INITEM::Record& row = rows.rec();
    rows.clear();
    if (rows.tryPrimeAutoInc() != 0)
        logError(run_, "Error AutoIncrementing INItem, APdetail46.1", "APdetail46.1");
    row.ItemID = itemId;
    row.LocationID = receipt.LocationID;
    row.BinID = receipt.BinID;
    row.OnHand = -work_.reliefQuantity;
    row.UnreconciledQuantity = Decimal(0);
    if (rows.tryInsert() != 0)
        logError(run_, "Error Inserting INItem record, APdetail46.2", "APdetail46.2");
}

} // namespace corlane::cormisc
