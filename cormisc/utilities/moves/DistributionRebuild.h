#pragma once
// The totals that changes of single journal lines call for: the account balances when a line's
// account or fiscal period changed, the job totals of the lines' old and new jobs when a job or
// cost code changed, the equipment totals when a unit or category changed. The changes are
// noted line by line; the rebuild runs them in one transaction, all or nothing.

#include "cordata/tables/GLTRANS.h"

#include <string>
#include <vector>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

struct DistributionChanges {
    bool generalLedger = false;
    bool jobCost = false;
    bool equipment = false;
    std::vector<std::string> jobs; // the old job, then the new, each once

    bool any() const { return generalLedger || jobCost || equipment; }
};

void noteDistributionChange(const data::GLTRANS::Record& before, const data::GLTRANS::Record& after,
                            DistributionChanges& changes);

// Rebuilds what the changes call for; false when nothing was saved (told).
bool rebuildDistributionChanges(data::Session& session, const DistributionChanges& changes);

} // namespace corlane::cormisc
