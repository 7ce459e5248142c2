#pragma once
// What the equipment log viewer shows of one usage entry beside its own fields: two distribution
// lines with their prompts (where the cost went: an account, a job and cost code, another unit
// and its category, or the unit's own maintenance category) and the employee.

#include "cordata/tables/EQLOG.h"

#include <string>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

struct EquipmentLogView {
    std::string prompt1 = "Distribution 1:";
    std::string line1;
    std::string prompt2 = "Distribution 2:";
    std::string line2;
    std::string employee; // "(id) Full Name", blank without one
};

EquipmentLogView readEquipmentLogView(data::Session& session, const data::EQLOG::Record& entry);

} // namespace corlane::cormisc
