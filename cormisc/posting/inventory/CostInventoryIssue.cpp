#include "cormisc/posting/inventory/CostInventoryIssue.h"

#include "cordata/tables/INMASTER.h"
#include "cordata/tables/INPURCH.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/posting/inventory/CostingMethod.h"
#include "cormisc/posting/inventory/HeldLayers.h"
#include "cormisc/posting/inventory/LayerWalk.h"
#include "cormisc/posting/engine/RunLog.h"

#include <algorithm>
#include <optional>
#include <string>

namespace corlane::cormisc {

namespace {

// The first 15 characters of the item id, as the messages name it.
std::string issueItemText(const String<25>& item)
{
    return item.padded().substr(0, 15);
}

// The unit cost of stock taken from the layer in the buffer.
Decimal layerIssueCost(CostingMethod method, const data::INMASTER::Record& item, const data::INPURCH::Record& layer)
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

// The unit cost of missing stock: the method's own cost for average and last cost, the
// standard cost otherwise.
Decimal missingStockCost(CostingMethod method, const data::INMASTER::Record& item)
{
    if (method == CostingMethod::AverageCost)
        return Decimal::fromDouble(item.AverageCost);
    if (method == CostingMethod::LastCost)
        return item.LastCost;
    return Decimal::fromDouble(item.StandardCost);
}

// "Warning: Inventory missing, ItemID: ..." naming the cost that missing stock was costed at;
// none under standard cost, where it is the method's own cost.
void warnMissingStock(PostingRun& run, CostingMethod method, const data::INMASTER::Record& item)
{
    const std::string prefix = "Warning: Inventory missing, ItemID: " + std::string(item.ItemID.clip());
    switch (method) {
    case CostingMethod::Fifo:
    case CostingMethod::Lifo:
        logWarning(run, prefix + ". Used Standard Cost instead of " + std::string(costingMethodLabel(method)) + ".");
        return;
    case CostingMethod::AverageCost:
    case CostingMethod::LastCost:
        logWarning(run, prefix + ". Used the item's " + std::string(costingMethodLabel(method)) + ".");
        return;
    case CostingMethod::StandardCost: return;
    }
}

class IssueCosting {
public:
    IssueCosting(PostingRun& run, InventoryIssue& issue, const IssuePlace& place, CostingMethod method,
                 HeldLayers* held)
        : run_(run), issue_(issue), place_(place), method_(method), held_(held),
          item_(run.session.rec<data::INMASTER>()),
          layers_(run.session.access<data::INPURCH>())
    {
    }

    void cost()
    {
        issue_.purchaseLayerId = 0;
        consumeLayers();
        if (!issue_.lineQuantity.isZero())
            recordMissingStock();
    }

private:
    void consumeLayers()
    {
        if (held_ != nullptr && consumeHeldLayers())
            return;
        LayerWalk walk(run_.session, item_.ItemID, method_, run_.today());
        while (!issue_.lineQuantity.isZero() && walk.next()) {
            if (!takeFrom(layers_.rec()))
                continue;
            if (const int code = layers_.tryUpdate(); code != 0)
                logError(run_,
                         "INPurch Write Error" + std::to_string(code) + ", ARInvInventory13 Item: " +
                             issueItemText(item_.ItemID),
                         "ARInvInventory13");
        }
    }

    // The same over the item's held layers, which are written later; false when the line needs
    // the layers after them, which the walk then reads (the held ones written first, and used up
    // by now, as far as the line goes).
    bool consumeHeldLayers()
    {
        HeldLayers::Item& held = held_->of(run_, item_.ItemID, method_);
        for (HeldLayers::Layer& layer : held.layers) {
            if (issue_.lineQuantity.isZero())
                break;
            if (takeFrom(layer.row))
                layer.changed = true;
        }
        if (issue_.lineQuantity.isZero() || held.whole)
            return true;
        held_->writeItem(run_, item_.ItemID.clip());
        return false;
    }

    // Costs what the open layer gives and books it as reconciled; false when it gives nothing.
    bool takeFrom(data::INPURCH::Record& layer)
    {
        if (layer.Quantity <= layer.QuantityReconciled)
            return false;
        const Decimal taken = takenFrom(layer);
        if (taken.isZero())
            return false;
        issue_.lineAmount += taken * layerIssueCost(method_, item_, layer);
        issue_.costedQuantity += taken;
        issue_.lineQuantity -= taken;
        layer.QuantityReconciled = Decimal(layer.QuantityReconciled) + taken;
        issue_.purchaseLayerId = layer.PurchaseID;
        return true;
    }

    // What the open layer gives: its remaining quantity, at most what is still to be costed; a
    // return takes back at most what the layer had given.
    Decimal takenFrom(const data::INPURCH::Record& layer) const
    {
        const Decimal wanted = issue_.lineQuantity;
        if (wanted.isNegative())
            return std::max(wanted, -Decimal(layer.QuantityReconciled));
        return std::min(wanted, layer.Quantity - layer.QuantityReconciled);
    }

    void recordMissingStock()
    {
        // The new layer joins the item's layers in the table: the held ones go there first.
        if (held_ != nullptr)
            held_->writeItem(run_, item_.ItemID.clip());
        const Decimal rest = issue_.lineQuantity;
        const Decimal unitCost = missingStockCost(method_, item_);
        warnMissingStock(run_, method_, item_);
        issue_.lineAmount += rest * unitCost;
        issue_.costedQuantity += rest;
        issue_.lineQuantity = Decimal(0);
        addMissingStockLayer(rest, unitCost);
    }

    void addMissingStockLayer(const Decimal& rest, const Decimal& unitCost)
    {
        layers_.clear();
        if (layers_.tryPrimeAutoInc() != 0) {
            logError(run_, "Error AutoIncrementing INPurch, ARInvInventory25 Item: " + issueItemText(item_.ItemID),
                     "ARInvInventory25");
            return;
        }
        data::INPURCH::Record& layer = layers_.rec();
        layer.ItemID = item_.ItemID;
        layer.Unit = item_.Unit;
        layer.UnitCost = unitCost.toDouble();
        layer.CurrentLocation = place_.location;
        layer.CurrentBin = place_.bin;
        layer.FiscalPeriod = place_.fiscalPeriod;
        layer.FiscalPeriodLabel = place_.fiscalPeriodLabel;
        layer.QuantityReturned = Decimal(0);
        if (rest.isNegative()) {
            // Returned stock that no layer had given: an open layer of its own, at its cost.
            layer.PurchaseDate = run_.today();
            layer.Quantity = -rest;
            layer.ExtendedCost = (-rest * unitCost).roundedTo(4);
            layer.QuantityReconciled = Decimal(0);
        } else {
            // A shortage: consumed beyond a quantity of 0 until the next addition fills it.
            layer.PurchaseDate = place_.date;
            layer.Quantity = Decimal(0);
            layer.QuantityReconciled = rest;
        }
        if (layers_.tryInsert() != 0) {
            logError(run_, "Error Inserting INPurch, ARInvInventory26 Item: " + issueItemText(item_.ItemID),
                     "ARInvInventory26");
            return;
        }
        if (issue_.purchaseLayerId == 0)
            issue_.purchaseLayerId = layer.PurchaseID;
    }

    PostingRun& run_;
    InventoryIssue& issue_;
    const IssuePlace& place_;
    CostingMethod method_;
    HeldLayers* held_;
    const data::INMASTER::Record& item_;
    data::Table<data::INPURCH>& layers_;
};

} // namespace

int CostInventoryIssue(PostingRun& run, InventoryIssue& issue, const IssuePlace& place, HeldLayers* held)
{
    data::Session& session = run.session;
    const data::INMASTER::Record& item = session.rec<data::INMASTER>();
    const String<1> letter = session.rec<data::SYSTEMS>().InventoryType;
    const std::optional<CostingMethod> method = costingMethod(letter.str());
    if (!method) {
        logError(run, "ERROR (" + letter.str() + ") - SYS:InventoryType must be selected." + std::string(item.ItemID.clip()));
        return 0;
    }
    IssueCosting(run, issue, place, *method, held).cost();
    return 0;
}

} // namespace corlane::cormisc
