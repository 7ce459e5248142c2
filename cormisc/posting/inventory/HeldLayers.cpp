#include "cormisc/posting/inventory/HeldLayers.h"

#include "cordata/Session.h"
#include "cormisc/posting/inventory/LayerWalk.h"
#include "cormisc/posting/engine/RunLog.h"

#include <utility>

namespace corlane::cormisc {

namespace {
// The layers read ahead for an item: as many as the first read of a walk brings.
constexpr std::size_t HeldPerItem = 4;
} // namespace

HeldLayers::Item& HeldLayers::of(PostingRun& run, const String<25>& item, CostingMethod method)
{
    if (const auto found = items_.find(item.clip()); found != items_.end())
        return found->second;
    Item held;
    const data::INPURCH::Record& layer = run.session.rec<data::INPURCH>();
    LayerWalk walk(run.session, item, method, run.today());
    while (held.layers.size() < HeldPerItem && walk.next())
        held.layers.push_back({layer, false});
    // Four layers may have more after them: a line that needs them reads them with a walk.
    held.whole = held.layers.size() < HeldPerItem;
    return items_.emplace(item.str(), std::move(held)).first->second;
}

void HeldLayers::writeItem(PostingRun& run, std::string_view item)
{
    const auto found = items_.find(item);
    if (found == items_.end())
        return;
    write(run, found->second);
    items_.erase(found);
}

void HeldLayers::writeAll(PostingRun& run)
{
    for (const auto& [item, held] : items_)
        write(run, held);
    items_.clear();
}

// Each changed layer over its stored row, read again by its id.
void HeldLayers::write(PostingRun& run, const Item& item)
{
    data::Table<data::INPURCH>& table = run.session.access<data::INPURCH>();
    for (const Layer& held : item.layers) {
        if (!held.changed)
            continue;
        table.clear();
        table.rec().PurchaseID = held.row.PurchaseID;
        int code = table.tryFetch(data::INPURCH::KeyPurchaseID);
        if (code == 0) {
            table.rec() = held.row;
            code = table.tryUpdate();
        }
        if (code != 0)
            logError(run, "INPurch Write Error" + std::to_string(code) + ", ARInvInventory13 Item: " +
                              held.row.ItemID.padded().substr(0, 15),
                     "ARInvInventory13");
    }
}

} // namespace corlane::cormisc
