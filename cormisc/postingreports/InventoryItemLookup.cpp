/*
 * Reads items and serial numbers through the session's INMASTER and INSERIAL buffers.
 * lookUpInventoryItem leaves its row in the INMASTER buffer, and inventorySerialText without the
 * flag takes Serialized from there, so it must follow the lookup of the same item.
 */
#include "cormisc/postingreports/InventoryItemLookup.h"

#include "cordata/Session.h"
#include "cordata/tables/INMASTER.h"
#include "cordata/tables/INSERIAL.h"
#include "runtime/FixedText.h"

namespace corlane::cormisc {

bool lookUpInventoryItem(data::Session& session, std::string_view itemId)
{
    data::Table<data::INMASTER>& items = session.access<data::INMASTER>();
    items.clear();
    items.rec().ItemID = itemId;
    if (items.tryOpen() == 0 && items.tryFetch(data::INMASTER::KeyItemID) == 0)
        return true;
    // The buffer still holds the id that was looked for; without this clear a missing item would
    // show it.
    items.clear();
    return false;
}

std::string inventorySerialText(data::Session& session, std::int32_t serialId)
{
    return inventorySerialText(session, session.rec<data::INMASTER>().Serialized != 0, serialId);
}

std::string inventorySerialText(data::Session& session, bool serialized, std::int32_t serialId)
{
    if (!serialized || serialId == 0)
        return {};
    data::Table<data::INSERIAL>& serials = session.access<data::INSERIAL>();
    serials.clear();
    serials.rec().SerialID = serialId;
    if (serials.tryOpen() != 0 || serials.tryFetch(data::INSERIAL::KeySerialID) != 0)
        return {};
    return String<50>(serials.rec().SerialNo.str()).str();
}

const InventoryItemShown& InventoryItemsShown::of(const std::string& itemId)
{
    const auto [found, added] = items_.try_emplace(itemId);
    if (added) {
        // The answer is not needed: a missing item leaves a cleared buffer, and those blanks are
        // kept too, so its id is not looked up again.
        lookUpInventoryItem(session_, itemId);
        const data::INMASTER::Record& item = session_.rec<data::INMASTER>();
        found->second = {item.DESCRIPTION.str(), item.Unit.str(), item.Serialized != 0};
    }
    return found->second;
}

} // namespace corlane::cormisc
