#pragma once
// The job merge: the second job's contract, billing and cost totals are added to the first job's,
// its cost lines are added to the first job's lines of the same cost code, type and group or
// moved to the first job, and every transaction, batch row, change order, note and attachment
// that names it is moved to the first job; the second job's header with its activities, activity
// links, billing codes, phases, piece rows and wage rates is deleted. All in one transaction.

#include <string>
#include <vector>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

class UtilityProgress;
struct MergeReference;

// The tables whose job field the merge moves to the first job, in the order it walks them. The
// journal lines and their batches also carry the job in the first ten characters of their
// subsidiary code, which the walk of those two tables moves with the job field.
const std::vector<MergeReference>& jobMergeReferences();

// Merges job `second` into job `first`, telling the user what stops it and, at the end,
// "Process Complete". True when the merge was committed.
bool MergeJobs(data::Session& session, const std::string& first, const std::string& second,
               UtilityProgress& progress);

} // namespace corlane::cormisc
