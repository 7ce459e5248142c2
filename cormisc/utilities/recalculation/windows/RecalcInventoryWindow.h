#pragma once
// RecalcInventory (exported RECALCINVENTORY): the window "Recalculate Balances" of the inventory
// on the utility frame: "Selected Items" with the item range (From, To; each looks up through the
// inventory library's picker by its button, F2 or an id not on file), "Recalculate Average Cost",
// "Reset Last Cost" and "Repair Unit Cost in Historical Purchases". "&Proceed" asks first, runs the
// rebuild with the item it is at on the status line, then tells how it ended: with repaired
// ticket lines it names "FixedErrors.txt" in the data folder and hands it to the desktop; else it
// tells the unit costs repaired, then "Recalculation has been completed." The window closes after
// a run. It has no silent call.

namespace corlane::data {
class Session;
}

namespace corlane::fw {
class ProcedureRegistry;
class WindowEnvironment;
} // namespace corlane::fw

namespace corlane::cormisc {

inline constexpr const char* RecalcInventoryPrompt =
    "This utility will to recalculate the Quantity On Hand and Quantity On Order figures for all Inventory Items.";

// `registry` reaches the inventory library's item picker (BROWSEINMASTER) for the lookups.
int RecalcInventory(data::Session& session, fw::WindowEnvironment& environment, const fw::ProcedureRegistry& registry);

} // namespace corlane::cormisc
