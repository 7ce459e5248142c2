#pragma once
// The equipment merge: the second unit's cost rows per category and its yearly and per-period
// usage and cost rows are added into the first unit's (or moved to it), every payables,
// receivables, ledger, inventory, purchasing, payroll and usage-log row that names the second
// unit is made to name the first, its notes and attachments follow (its photograph becomes an
// ordinary attachment when the first unit has one), and the second unit is deleted, all in one
// transaction.

#include <string>
#include <vector>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

class UtilityProgress;
struct MergeReference;

// The tables that refer to an equipment unit, in the order the merge walks them.
const std::vector<MergeReference>& equipmentMergeReferences();

// Merges equipment unit `second` into unit `first`, telling the user what stops it and, at the
// end, "Process Complete". True when the merge was committed.
bool MergeEquipment(data::Session& session, const std::string& first, const std::string& second,
                    UtilityProgress& progress);

} // namespace corlane::cormisc
