#pragma once
// The equipment merge's totals: the second unit's cost rows per category and its yearly and
// per-period usage and cost rows are added into the first unit's rows of the same key, or moved
// to the first unit as new rows when it has none; the second unit's rows are then deleted. A new
// per-period row is linked to the first unit's yearly row, so that a rebuild of the equipment
// totals finds it. Each step answers false after telling which table it could not write.

#include <string>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

class UtilityProgress;
class UtilityTransaction;

// The cost rows per category: the six figures add; a category only the second unit has becomes a
// row of the first unit with the category's own settings (or the second row's, when the category
// is not on file).
bool combineEquipmentCosts(data::Session& session, const std::string& first, const std::string& second,
                           UtilityTransaction& transaction);

// The yearly and per-period usage and cost rows, one table after the other, a progress step after
// each.
bool combineEquipmentHistory(data::Session& session, const std::string& first, const std::string& second,
                             UtilityTransaction& transaction, UtilityProgress& progress);

} // namespace corlane::cormisc
