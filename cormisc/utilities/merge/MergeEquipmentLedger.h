#pragma once
// The equipment merge's journal lines: a line charged to an equipment unit names it twice, in
// its unit field and at the start of its cost code (the unit in 10 characters followed by the
// category, or by ".I" or ".R" for income). The code is what the equipment postings and the
// equipment rebuild read the line by, so the second unit's lines, posted and in batches, get
// the first unit at the start of their cost code as well.

#include <string>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

class UtilityTransaction;

// False after telling which table could not be written.
bool rekeyEquipmentCostCodes(data::Session& session, const std::string& first, const std::string& second,
                             UtilityTransaction& transaction);

} // namespace corlane::cormisc
