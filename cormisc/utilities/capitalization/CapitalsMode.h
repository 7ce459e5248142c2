#pragma once
// The capitals mode of the capitalization: each group's tables converted in one transaction,
// every listed field of every record put into capitals, table after table in stored order.
// Tables another station holds stop that group with a message and nothing changed; a record
// that cannot be written rolls the whole group back, with a message naming the record; so each
// group's tables change whole or not at all, also when the program is killed.

#include "cormisc/utilities/capitalization/CapitalizationTables.h"

#include <cstdint>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

enum class CapitalsOutcome {
    Converted, // committed
    Refused,   // the tables could not be taken; nothing changed
    Failed,    // a record could not be written, or the commit failed; nothing changed
};

struct CapitalsResult {
    CapitalsOutcome outcome = CapitalsOutcome::Converted;
    std::int64_t records = 0; // records converted (0 unless committed)
    std::int64_t reached = 0; // records converted before the run ended, kept or rolled back
    std::int64_t total = 0;   // the records of the group's tables
};

// Converts the group; its messages go through the session's message port.
CapitalsResult convertGroupToCapitals(data::Session& session, const CapitalizationGroup& group);

} // namespace corlane::cormisc
