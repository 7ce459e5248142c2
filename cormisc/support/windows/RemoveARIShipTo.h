#pragma once
// RemoveARIShipTo, "Ship To Information Removal Utility": the AR invoices that carry a ship-to
// name, tagged one by one (the tag column, the space bar, "&Tag"), all, none or the other way
// round, shown all, tagged or untagged; "Remove Ship-To Information From Tagged Invoices" asks and
// clears the ship-to block of the tagged invoices in one transaction. The list keeps its own tags.
// It needs the restore right.

namespace corlane::data {
class Session;
}

namespace corlane::fw {
class WindowEnvironment;
}

namespace corlane::cormisc {

inline constexpr const char* RemoveARIShipToName = "RemoveARIShipTo";

int RemoveARIShipTo(data::Session& session, fw::WindowEnvironment& environment);

} // namespace corlane::cormisc
