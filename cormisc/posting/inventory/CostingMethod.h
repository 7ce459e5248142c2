#pragma once
// The company's costing method (SYS:InventoryType): the order in which an item's purchase
// layers are consumed and reconciled, and the words that messages use for it.

#include <optional>
#include <string_view>

namespace corlane::cormisc {

enum class CostingMethod : char {
    Fifo = 'F',
    Lifo = 'L',
    AverageCost = 'A',
    LastCost = 'C',
    StandardCost = 'S',
};

// The method of a SYS:InventoryType letter; nullopt for any other text.
std::optional<CostingMethod> costingMethod(std::string_view letter);

// Newest layer first (L, C, S) or oldest first (F, A).
bool newestLayerFirst(CostingMethod method);

// "FIFO", "LIFO", "Average Cost", "Last Cost"; blank for standard cost.
std::string_view costingMethodLabel(CostingMethod method);

} // namespace corlane::cormisc
