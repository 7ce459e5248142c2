// The inventory rebuild's passes over the items: each item in range is summed again from its
// movements and its open purchase-order lines, its stock rows are made again, and, when asked,
// its average and last costs follow its purchase lots.

#include "cormisc/utilities/recalculation/InventoryRebuildPasses.h"

#include "cordata/Session.h"
#include "cordata/tables/INBIN.h"
#include "cordata/tables/INCNVRT.h"
#include "cordata/tables/INITEM.h"
#include "cordata/tables/INLOC.h"
#include "cordata/tables/INMASTER.h"
#include "cordata/tables/INPURCH.h"
#include "cordata/tables/PODETAIL.h"
#include "cormisc/utilities/UtilityTransaction.h"

#include <algorithm>
#include <string>
#include <tuple>

namespace corlane::cormisc {

namespace {

constexpr int InventoryStatusWidth = 60;
constexpr std::uint8_t InventoryPurchaseLineClosed = 2; // fully reconciled with its invoices

} // namespace

// The purchase-order lines are read once: closed lines give up the quantity still shown as
// received, the open inventory lines are kept by item for the on-order figures.
void InventoryRebuildPasses::readOpenOrders()
{
    openOrdersRead_ = true;
    data::Table<data::PODETAIL>& lines = session_.access<data::PODETAIL>();
    lines.clear();
    lines.setStored();
    while (lines.next() == 0) {
        data::PODETAIL::Record& line = lines.rec();
        if (line.Reconciliation == InventoryPurchaseLineClosed) {
            if (!line.ReceivedNotInvoiced.isZero()) {
                line.ReceivedNotInvoiced = Decimal(0);
                if (lines.tryUpdate() != 0)
                    report(" Saving PODetail");
            }
            continue;
        }
        if (line.DetailType.clip() != "Inventory")
            continue;
        openOrders_[std::string(line.ItemID.clip())].push_back(
            {std::string(line.UnitName.clip()), line.QtyOrdered - line.QuantityReconciled, line.ReceivedNotInvoiced});
    }
}

// Still to come on the item's open order lines, in its own unit; a line in another unit is
// converted when the item has a factor for that unit.
Decimal InventoryRebuildPasses::onOrderOf(const std::string& item, std::string_view itemUnit)
{
    Decimal onOrder(0);
    const auto found = openOrders_.find(item);
    if (found == openOrders_.end())
        return onOrder;
    data::Table<data::INCNVRT>& conversions = session_.access<data::INCNVRT>();
    for (const OpenOrderLine& line : found->second) {
        Decimal ordered = line.ordered;
        Decimal received = line.received;
        if (line.unit != itemUnit) {
            conversions.clear();
            conversions.rec().ItemID = item;
            conversions.rec().Unit = line.unit;
            if (conversions.tryFetch(data::INCNVRT::KeyItemUnit) == 0) {
                const Decimal factor = Decimal::fromDouble(conversions.rec().Factor);
                ordered = ordered * factor;
                received = received * factor;
            }
        }
        onOrder = onOrder + (ordered - received);
    }
    return onOrder;
}

// A place that stock moves to or from is put on file when missing; a movement without a location
// names no place to recover.
void InventoryRebuildPasses::recoverLocation(const InventoryMovement& movement)
{
    if (movement.location.empty())
        return;
    data::Table<data::INLOC>& locations = session_.access<data::INLOC>();
    locations.clear();
    locations.rec().LocationID = movement.location;
    if (locations.tryFetch(data::INLOC::KeyLocationID) != 0) {
        locations.clear();
        locations.rec().LocationID = movement.location;
        locations.rec().Description = "Recovered Location";
        locations.rec().Type = "W";
        if (locations.tryInsert() != 0)
            report(" Inserting INLoc");
    }
    data::Table<data::INBIN>& bins = session_.access<data::INBIN>();
    bins.clear();
    bins.rec().LocationID = movement.location;
    bins.rec().BinID = movement.bin;
    if (bins.tryFetch(data::INBIN::KeyLocBin) != 0) {
        bins.clear();
        bins.rec().LocationID = movement.location;
        bins.rec().BinID = movement.bin;
        bins.rec().Description = "Recovered Area";
        if (bins.tryInsert() != 0)
            report(" Inserting INBin");
    }
}

void InventoryRebuildPasses::applyMovement(const std::string& item, const InventoryMovement& movement)
{
    recoverLocation(movement);
    data::INMASTER::Record& master = session_.rec<data::INMASTER>();
    master.OnHand = master.OnHand + movement.onHand;
    master.Committed = master.Committed + movement.committed;
    data::Table<data::INITEM>& rows = session_.access<data::INITEM>();
    rows.clear();
    rows.rec().ItemID = item;
    rows.rec().LocationID = movement.location;
    rows.rec().BinID = movement.bin;
    if (rows.tryFetch(data::INITEM::KeyItemLocBin) == 0) {
        unreachedRows_.erase(rows.rec().RecordID);
        rows.rec().OnHand = rows.rec().OnHand + movement.onHand;
        rows.rec().Committed = rows.rec().Committed + movement.committed;
        if (rows.tryUpdate() != 0)
            report(" Saving INItem");
    } else {
        rows.clear();
        if (rows.tryPrimeAutoInc() != 0) {
            report(" Inserting INItem");
            return;
        }
        rows.rec().ItemID = item;
        rows.rec().LocationID = movement.location;
        rows.rec().BinID = movement.bin;
        rows.rec().OnHand = movement.onHand;
        rows.rec().Committed = movement.committed;
        if (rows.tryInsert() != 0) {
            report(" Inserting INItem");
            return;
        }
    }
    // A row without a place holds only what is committed from nowhere: it is not kept.
    const data::INITEM::Record& row = rows.rec();
    if (row.LocationID.clip().empty() && row.BinID.clip().empty() && row.OnHand.isZero() && rows.tryRemove() != 0)
        report(" Deleting INItem");
}

// The average cost of what the lots still hold and the last lot's unit cost.
void InventoryRebuildPasses::resetCosts(const std::string& item)
{
    data::INMASTER::Record& master = session_.rec<data::INMASTER>();
    data::Table<data::INPURCH>& lots = session_.access<data::INPURCH>();
    Decimal cost(0);
    Decimal quantity(0);
    lots.clear();
    lots.rec().ItemID = item;
    lots.setPrefix(data::INPURCH::KeyItemID, 1);
    while (lots.next() == 0) {
        const data::INPURCH::Record& lot = lots.rec();
        if (options_.resetAverage) {
            const Decimal remaining = lot.Quantity - lot.QuantityReconciled;
            if (remaining > Decimal(0)) {
                cost = cost + remaining * Decimal::fromDouble(lot.UnitCost);
                quantity = quantity + remaining;
            }
        }
        if (options_.resetLastCost)
            master.LastCost = Decimal::fromDouble(lot.UnitCost, 4);
    }
    if (options_.resetAverage && quantity > Decimal(0) && (cost / quantity).roundedTo(2) > Decimal(0))
        master.AverageCost = (cost / quantity).toDouble();
}

void InventoryRebuildPasses::rebuildItem(const std::string& item)
{
    if (!openOrdersRead_)
        readOpenOrders();
    data::INMASTER::Record& master = session_.rec<data::INMASTER>();
    master.OnHand = Decimal(0);
    master.OnOrder = onOrderOf(item, master.Unit.clip());
    master.Committed = Decimal(0);
    std::vector<InventoryMovement>& movements = movements_[item];
    std::stable_sort(movements.begin(), movements.end(), [](const InventoryMovement& a, const InventoryMovement& b) {
        return std::tie(a.location, a.bin) < std::tie(b.location, b.bin);
    });
    for (const InventoryMovement& movement : movements)
        applyMovement(item, movement);
    if (options_.resetAverage || options_.resetLastCost)
        resetCosts(item);
}

void InventoryRebuildPasses::rebuildItems(UtilityProgress& progress, const std::function<void(const std::string&)>& tell)
{
    data::Table<data::INMASTER>& items = session_.access<data::INMASTER>();
    progress.start(items.records());
    items.clear();
    items.setStored();
    while (items.next() == 0) {
        progress.step();
        const std::string item(items.rec().ItemID.clip());
        if (tell)
            tell(("Item: " + item + " - " + std::string(items.rec().DESCRIPTION.clip())).substr(0, InventoryStatusWidth));
        if (!options_.inRange(item))
            continue;
        rebuildItem(item);
        if (items.tryUpdate() != 0)
            report(" Saving INMaster");
    }
}

void InventoryRebuildPasses::dropUnreachedStockRows()
{
    data::Table<data::INITEM>& rows = session_.access<data::INITEM>();
    for (const std::int32_t id : unreachedRows_) {
        rows.clear();
        rows.rec().RecordID = id;
        if (rows.tryFetch(data::INITEM::KeyRecordID) != 0)
            continue;
        if (rows.rec().PickQuantity.isZero() && rows.rec().UnreconciledQuantity.isZero() && rows.tryRemove() != 0)
            report(" Deleting INItem");
    }
    unreachedRows_.clear();
}

// Rows of any item without a place and with nothing on hand or committed are not kept.
void InventoryRebuildPasses::sweepEmptyStockRows()
{
    data::Table<data::INITEM>& rows = session_.access<data::INITEM>();
    rows.clear();
    rows.setStored();
    while (rows.next() == 0) {
        const data::INITEM::Record& row = rows.rec();
        if (row.OnHand.isZero() && row.Committed.isZero() && row.LocationID.clip().empty() &&
            row.BinID.clip().empty() && rows.tryRemove() != 0)
            report(" Deleting INItem");
    }
}

} // namespace corlane::cormisc
