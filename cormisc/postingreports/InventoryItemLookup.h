#pragma once
// The item of a ticket line as the inventory detail reports show it: its INMASTER row (its
// description, unit, quantity on hand and whether it is serialized) and its serial number.

#include <cstdint>
#include <string>
#include <string_view>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

// Fetches the item into the INMASTER buffer by INM:KeyItemID. An item that is not there leaves
// the buffer cleared (a blank description and unit, not serialized) and answers false.
bool lookUpInventoryItem(data::Session& session, std::string_view itemId);

// The serial number of a line of the item in the INMASTER buffer: INS:SerialNo of `serialId`
// when the item is serialized and the id is not 0; blank otherwise and when the serial row
// cannot be read. Cut at the report's 50 characters.
std::string inventorySerialText(data::Session& session, std::int32_t serialId);

} // namespace corlane::cormisc
