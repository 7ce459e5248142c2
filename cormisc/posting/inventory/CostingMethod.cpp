/*
 * Turns the setting's letter into a costing method and answers what follows from it: the layer
 * order and the label.
 */
#include "cormisc/posting/inventory/CostingMethod.h"

namespace corlane::cormisc {

std::optional<CostingMethod> costingMethod(std::string_view letter)
{
    // The length test comes first because front() needs at least one character; "FL" is refused,
    // not read as F.
    if (letter.size() != 1)
        return std::nullopt;
    switch (letter.front()) {
    case 'F': return CostingMethod::Fifo;
    case 'L': return CostingMethod::Lifo;
    case 'A': return CostingMethod::AverageCost;
    case 'C': return CostingMethod::LastCost;
    case 'S': return CostingMethod::StandardCost;
    default: return std::nullopt;
    }
}

bool newestLayerFirst(CostingMethod method)
{
    // Last and standard cost take their unit cost from the item, so here the order decides only
    // which layers are used up.
    return method == CostingMethod::Lifo || method == CostingMethod::LastCost ||
           method == CostingMethod::StandardCost;
}

std::string_view costingMethodLabel(CostingMethod method)
{
    switch (method) {
    case CostingMethod::Fifo: return "FIFO";
    case CostingMethod::Lifo: return "LIFO";
    case CostingMethod::AverageCost: return "Average Cost";
    case CostingMethod::LastCost: return "Last Cost";
    case CostingMethod::StandardCost: return "";
    }
    return "";
}

} // namespace corlane::cormisc
