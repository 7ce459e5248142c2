#pragma once
// The item of a ticket line as the inventory detail reports show it: its INMASTER row (its
// description, unit, quantity on hand and whether it is serialized) and its serial number.

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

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

// The same for an item known to be serialized or not.
std::string inventorySerialText(data::Session& session, bool serialized, std::int32_t serialId);

// What a detail report prints of an item, as lookUpInventoryItem finds it: blank and not
// serialized for an item that is not there.
struct InventoryItemShown {
    std::string description;
    std::string unit;
    bool serialized = false;
};

// The items of one report, each read once by its id: a report lists the same items on many
// lines and writes no item while it prints. Leaves the INMASTER buffer as the last read left it.
class InventoryItemsShown {
public:
    explicit InventoryItemsShown(data::Session& session) : session_(session) {}

    const InventoryItemShown& of(const std::string& itemId);

private:
    data::Session& session_;
    std::unordered_map<std::string, InventoryItemShown> items_;
};

} // namespace corlane::cormisc
