/*
 * Looks up one job cost line by its key and derives two figures from it, borrowing the session's
 * shared JCCOST buffer for the read.
 */
#include "areas/corjc/JobCostCalc.h"

#include "cordata/Session.h"
#include "cordata/tables/JCCOST.h"

#include <string>

namespace corlane::areas {

bool JCCALC(data::Session& session, std::string_view costLineKey, std::string_view mode, JobCostResult& result)
{
    if (mode != "D")
        return false;
    // The caller's buffer is given back as it was.
    data::Table<data::JCCOST>& lines = session.access<data::JCCOST>();
    // A failed open returns before the buffer is touched, so there is nothing to restore.
    if (!lines.manager().isOpen() && lines.tryOpen() != 0)
        return false;
    const data::JCCOST::Record saved = lines.rec();
    lines.clear();
    lines.rec().RecordID = std::string(costLineKey);
    const bool found = lines.tryFetch(data::JCCOST::KeyRecordID) == 0;
    if (found) {
        const double budget = lines.rec().CurrentBudget.toDouble();
        const double cost = lines.rec().CostToDate.toDouble();
        // Budget 500 and cost 620 give 620; budget 500 and cost 300 give 500.
        result[1] = budget > cost ? budget : cost;
        result[2] = cost;
    }
    // Runs after a miss too, because the clear and the key have already overwritten the buffer.
    lines.rec() = saved;
    return found;
}

} // namespace corlane::areas
