/*
 * Totals the item's open layers first, then divides and updates the item row. Both steps work in
 * the session's shared table buffers: the layer loop moves only INPURCH, so the INMASTER row that
 * the caller read is still the one changed and written.
 */
#include "cormisc/posting/inventory/FindInventoryCosts.h"

#include "cordata/tables/INITEM.h"
#include "cordata/tables/INMASTER.h"
#include "cordata/tables/INPURCH.h"
#include "cormisc/posting/engine/Money.h"
#include "cormisc/posting/engine/RunLog.h"

#include <string>

namespace corlane::cormisc {

namespace {

const Decimal AverageCostStep = Decimal::fromScaled(1, 4);

struct OpenLayerTotals {
    Decimal cost;     // remaining quantity times unit cost, summed
    Decimal quantity; // remaining quantity, summed
};

// Every layer of the item in date order, undated ones first; over-consumed and fully consumed
// layers add nothing.
OpenLayerTotals openLayerTotals(data::Session& session, const String<25>& item)
{
    OpenLayerTotals totals;
    data::Table<data::INPURCH>& layers = session.access<data::INPURCH>();
    layers.clear();
    layers.rec().ItemID = item;
    layers.rec().PurchaseDate = 0;
    // A failed open or positioning returns zero totals, which leave the average cost as it was.
    if (layers.tryOpen() != 0 || layers.set(data::INPURCH::KeyItemID) != 0)
        return totals;
    // The key runs on into the next item's layers, so the item id ends the loop.
    while (layers.tryNext() == 0 && layers.rec().ItemID == item) {
        const data::INPURCH::Record& layer = layers.rec();
        if (layer.Quantity <= layer.QuantityReconciled)
            continue;
        const Decimal remaining = layer.Quantity - layer.QuantityReconciled;
        // With 10 left at 2.00 and 5 left at 3.50 the totals become 37.5 and 15, an average of
        // 2.5.
        totals.cost = (totals.cost + remaining * Decimal::fromDouble(layer.UnitCost)).roundedTo(Decimal::MaxPlaces);
        totals.quantity += remaining;
    }
    return totals;
}

} // namespace

int FindInventoryCosts(PostingRun& run)
{
    data::Session& session = run.session;
    const String<25> item = session.rec<data::INITEM>().ItemID;
    const OpenLayerTotals totals = openLayerTotals(session, item);

    data::Table<data::INMASTER>& items = session.access<data::INMASTER>();
    // Also keeps the division below from a zero quantity.
    if (totals.quantity > Decimal(0)) {
        const Decimal average = totals.cost / totals.quantity;
        // The cent rounding only decides: 0.004 comes to zero and the old cost stays.
        if (average.round(Cent) > Decimal(0))
            items.rec().AverageCost = average.round(AverageCostStep).toDouble();
    }
    if (const int code = items.tryUpdate(); code != 0)
        logError(run,
                 "INMaster Write Error" + std::to_string(code) + ", FindInventoryCosts01 - INI:ItemID=" + item.padded(),
                 "FindInventoryCosts01");
    return 0;
}

} // namespace corlane::cormisc
