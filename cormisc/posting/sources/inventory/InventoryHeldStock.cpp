/*
 * Keeps changed stock rows in a map under item, location and bin, so two bins of one item are held
 * apart. A row enters or is replaced by hold, leaves by drop without a table write, or goes to
 * INITEM with the rest in writeAll.
 */
#include "cormisc/posting/sources/inventory/InventoryHeldStock.h"

#include "cordata/Session.h"
#include "cormisc/posting/engine/RunLog.h"

namespace corlane::cormisc {

InventoryHeldStock::Place InventoryHeldStock::placeOf(const data::INITEM::Record& row)
{
    return {row.ItemID.str(), row.LocationID.str(), row.BinID.str()};
}

// The pointer leads into the map, so changes through it alter the held row; it is dead after drop,
// writeAll or clear.
data::INITEM::Record* InventoryHeldStock::find(const data::INITEM::Record& row)
{
    if (rows_.empty())
        return nullptr;
    const auto found = rows_.find(placeOf(row));
    return found == rows_.end() ? nullptr : &found->second;
}

void InventoryHeldStock::hold(const data::INITEM::Record& row) { rows_.insert_or_assign(placeOf(row), row); }

void InventoryHeldStock::drop(const data::INITEM::Record& row) { rows_.erase(placeOf(row)); }

void InventoryHeldStock::writeAll(PostingRun& run)
{
    data::Table<data::INITEM>& rows = run.session.access<data::INITEM>();
    for (const auto& [place, held] : rows_) {
        rows.clear();
        rows.rec().ItemID = held.ItemID;
        rows.rec().LocationID = held.LocationID;
        rows.rec().BinID = held.BinID;
        int code = rows.tryFetch(data::INITEM::KeyItemLocBin);
        if (code == 0) {
            rows.rec() = held;
            code = rows.tryUpdate();
        }
        if (code != 0)
            logError(run, "INItem Write Error" + std::to_string(code) + ", INVdetail19 Item: " + held.ItemID.str());
    }
    rows_.clear();
}

} // namespace corlane::cormisc
