#pragma once
// The changes the id assignment after a QuickBooks import makes to an item it added: a new item
// id, or the item deleted. The item's vendor links (INVENDOR rows, keyed by the item id) follow
// it in the same transaction: renamed with it, deleted with it.

#include <cstdint>
#include <string>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

// Gives the item of record id `recordId` the id `itemId`, its vendor links too. False when the
// tables cannot be taken or a write fails (the data layer has told why): nothing changed.
bool renameImportedItem(data::Session& session, std::uint32_t recordId, const std::string& itemId);

// Deletes the item and its vendor links; false, nothing changed, as above.
bool removeImportedItem(data::Session& session, std::uint32_t recordId);

} // namespace corlane::cormisc
