// A void's returned stock: the quantity goes back to the layers that gave it, in the order of the
// costing method, each taking back at most what it gave (never below nothing) at the cost that
// the method issues it at, so that a void takes back the cost its sale relieved. What no layer
// gave is left to the shared issue costing, which keeps it in an open layer of its own.

#include "cormisc/posting/sources/receivables/ARInventoryRelief.h"

#include "cordata/Session.h"
#include "cordata/tables/INMASTER.h"
#include "cordata/tables/INPURCH.h"
#include "cormisc/posting/inventory/LayerWalk.h"
#include "cormisc/posting/engine/RunLog.h"

#include <algorithm>
#include <string>

namespace corlane::cormisc {

namespace {

// The unit cost that the method issues the layer's stock at.
Decimal returnedUnitCost(CostingMethod method, const data::INMASTER::Record& item, const data::INPURCH::Record& layer)
{
    switch (method) {
    case CostingMethod::AverageCost: return Decimal::fromDouble(item.AverageCost);
    case CostingMethod::StandardCost: return Decimal::fromDouble(item.StandardCost);
    case CostingMethod::LastCost: return item.LastCost;
    case CostingMethod::Fifo:
    case CostingMethod::Lifo: break;
    }
    return Decimal::fromDouble(layer.UnitCost, 3);
}

} // namespace

void ARInventoryRelief::giveBackToLayers(CostingMethod method, InventoryIssue& issue)
{
    data::Session& session = run_.session;
    const data::INMASTER::Record& item = session.rec<data::INMASTER>();
    data::Table<data::INPURCH>& layers = session.access<data::INPURCH>();
    LayerWalk walk(session, item.ItemID, method, run_.today());
    while (issue.lineQuantity.isNegative() && walk.next()) {
        data::INPURCH::Record& layer = layers.rec();
        const Decimal given = layer.QuantityReconciled;
        if (!given.isNegative() && !given.isZero() && layer.SerialID == 0) {
            const Decimal returned = std::max(issue.lineQuantity, -given);
            issue.lineAmount += returned * returnedUnitCost(method, item, layer);
            issue.costedQuantity += returned;
            issue.lineQuantity -= returned;
            issue.purchaseLayerId = layer.PurchaseID;
            layer.QuantityReconciled = given + returned;
            if (const int code = layers.tryUpdate())
                logError(run_, "INPurch Write Error" + std::to_string(code) + ", ARInvInventory13 Item: " + itemText(),
                         "ARInvInventory13");
        }
    }
}

} // namespace corlane::cormisc
