#pragma once
// AssignItemID: the window "Providing Item ID Numbers". It lists the inventory items that the
// import run just inserted (by their record ids), lets the user type each item's id in the list
// (kept in upper case) or delete an item, and closes on "&Proceed" once every listed item has an
// id. It reads and writes nothing of an item but its id; the item's vendor links follow a new
// id or the item's deletion.

#include <cstdint>
#include <vector>

namespace corlane::data {
class Session;
}

namespace corlane::fw {
class WindowEnvironment;
}

namespace corlane::cormisc {

void AssignItemID(data::Session& session, fw::WindowEnvironment& environment, const std::vector<std::uint32_t>& items);

} // namespace corlane::cormisc
