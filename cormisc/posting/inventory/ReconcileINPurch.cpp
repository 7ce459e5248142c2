/*
 * Settles a stock row's pending quantity against the item's purchase layers and writes the rest
 * back to that row. The pending quantity is a local of ReconcileINPurch, passed by reference down
 * to the step that handles a single layer, so what one layer takes or gives back carries over to
 * the next. The stock and company rows come from the session's buffers, so both must be loaded
 * before the call.
 */
#include "cormisc/posting/inventory/ReconcileINPurch.h"

#include "cordata/tables/INITEM.h"
#include "cordata/tables/INPURCH.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/posting/inventory/CostingMethod.h"
#include "cormisc/posting/inventory/LayerWalk.h"
#include "cormisc/posting/engine/RunLog.h"

#include <algorithm>
#include <string>

namespace corlane::cormisc {

namespace {

// Moves the pending quantity into the layer in the buffer; answers whether the layer changed.
bool reconcileLayer(data::INPURCH::Record& layer, Decimal& pending)
{
    if (pending.isZero())
        return false;
    const Decimal remaining = layer.Quantity - layer.QuantityReconciled;
    // With quantity 10 and 4 reconciled, 6 remain: pending 3 makes it 7 and leaves 0, while
    // pending -6 stops at 0 and leaves -2.
    if (pending < remaining) {
        // Takes all of it; a returned quantity gives back at most what the layer had taken.
        const Decimal reconciled = std::max(Decimal(layer.QuantityReconciled) + pending, Decimal(0));
        pending -= reconciled - layer.QuantityReconciled;
        if (reconciled == layer.QuantityReconciled)
            return false;
        layer.QuantityReconciled = reconciled;
    } else {
        // The remainder is negative for an overdrawn layer: quantity 10 with 12 reconciled and
        // pending 5 ends at 10 reconciled and 7 pending.
        pending -= remaining;
        layer.QuantityReconciled = layer.Quantity;
    }
    layer.QuantityReturned = Decimal(0);
    return true;
}

void reconcileLayers(PostingRun& run, const String<25>& item, CostingMethod method, Decimal& pending)
{
    data::Table<data::INPURCH>& layers = run.session.access<data::INPURCH>();
    LayerWalk walk(run.session, item, method, run.today());
    while (walk.next()) {
        data::INPURCH::Record& layer = layers.rec();
        // A layer reconciled exactly to its quantity is passed over even when the pending quantity
        // is negative.
        if (layer.QuantityReconciled == layer.Quantity || !reconcileLayer(layer, pending))
            continue;
        if (const int code = layers.tryUpdate(); code != 0)
            logError(run,
                     "INPurch Write Error" + std::to_string(code) + ", ReconcileINPurch01 Item: " + item.padded(),
                     "ReconcileINPurch01");
    }
}

} // namespace

int ReconcileINPurch(PostingRun& run)
{
    data::Session& session = run.session;
    data::Table<data::INITEM>& stock = session.access<data::INITEM>();
    const String<25> item = stock.rec().ItemID;
    Decimal pending = stock.rec().UnreconciledQuantity;

    if (const std::optional<CostingMethod> method = costingMethod(session.rec<data::SYSTEMS>().InventoryType.str()))
        reconcileLayers(run, item, *method, pending);

    session.access<data::INPURCH>().clear();
    stock.rec().UnreconciledQuantity = pending;
    if (const int code = stock.tryUpdate(); code != 0)
        logError(run, "INItem Write Error" + std::to_string(code) + ", ReconcileINPurch02", "ReconcileINPurch02");
    return 0;
}

} // namespace corlane::cormisc
