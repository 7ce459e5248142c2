/*
 * Keeps changed item rows in a map by ItemID until one call writes them to INMASTER. While a row
 * is held, the map's copy is newer than the stored one, so a reader asks find first; writeAll or
 * clear ends that.
 */
#include "cormisc/posting/sources/inventory/InventoryHeldItems.h"

#include "cordata/Session.h"
#include "cormisc/posting/engine/RunLog.h"

namespace corlane::cormisc {

const data::INMASTER::Record* InventoryHeldItems::find(std::string_view itemId) const
{
    const auto found = items_.find(itemId);
    return found == items_.end() ? nullptr : &found->second;
}

void InventoryHeldItems::hold(const data::INMASTER::Record& item)
{
    items_.insert_or_assign(item.ItemID.str(), item);
}

void InventoryHeldItems::writeAll(PostingRun& run)
{
    data::Table<data::INMASTER>& items = run.session.access<data::INMASTER>();
    for (const auto& [itemId, held] : items_) {
        items.clear();
        items.rec().ItemID = held.ItemID;
        int code = items.tryFetch(data::INMASTER::KeyItemID);
        if (code == 0) {
            items.rec() = held;
            code = items.tryUpdate();
        }
        if (code != 0)
            logError(run, "INMaster Write Error" + std::to_string(code) + ", INVdetail33");
    }
    // Rows whose write failed are dropped too, so a later writeAll does not try them again.
    items_.clear();
}

} // namespace corlane::cormisc
