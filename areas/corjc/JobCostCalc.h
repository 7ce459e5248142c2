#pragma once
// JCCALC of the job cost library: the figures of one cost line, found by its 24-character key
// (JCC:RecordID), in a result array of 15 values. Mode "D" fills element 2 with the line's
// projected cost (its current budget, or its cost to date when that is higher) and element 3
// with its cost to date. Answers false, leaving the array alone, when no line has the key.

#include <array>
#include <string_view>

namespace corlane::data {
class Session;
}

namespace corlane::areas {

using JobCostResult = std::array<double, 15>; // elements 1 to 15 at [0] to [14]

bool JCCALC(data::Session& session, std::string_view costLineKey, std::string_view mode, JobCostResult& result);

} // namespace corlane::areas
