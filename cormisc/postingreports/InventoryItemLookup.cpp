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
    items.clear();
    return false;
}

std::string inventorySerialText(data::Session& session, std::int32_t serialId)
{
    if (session.rec<data::INMASTER>().Serialized == 0 || serialId == 0)
        return {};
    data::Table<data::INSERIAL>& serials = session.access<data::INSERIAL>();
    serials.clear();
    serials.rec().SerialID = serialId;
    if (serials.tryOpen() != 0 || serials.tryFetch(data::INSERIAL::KeySerialID) != 0)
        return {};
    return String<50>(serials.rec().SerialNo.str()).str();
}

} // namespace corlane::cormisc
