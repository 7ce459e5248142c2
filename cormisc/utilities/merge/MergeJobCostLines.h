#pragma once
// The cost lines of a job merge. A line of the second job whose cost code, cost type and group
// the first job also has is added into the first job's line and deleted; the second job's other
// lines move to the first job, their key text rebuilt from the first job's id. Each pass reads
// the lines once and advances the progress per line.

#include <cstdint>
#include <string>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

class UtilityProgress;
class UtilityTransaction;

// The lines each pass reads.
std::int64_t mergeJobCostLineRows(data::Session& session);

// The first pass: the lines both jobs have are added together. False after a failure (told).
bool combineMergeJobCostLines(data::Session& session, const std::string& first, const std::string& second,
                              UtilityTransaction& transaction, UtilityProgress& progress);
// The second pass: the second job's remaining lines move to the first job.
bool moveMergeJobCostLines(data::Session& session, const std::string& first, const std::string& second,
                           UtilityTransaction& transaction, UtilityProgress& progress);

} // namespace corlane::cormisc
