#pragma once
// The record merge's engine: inside the caller's transaction, every row of the kind's referring
// tables that holds the second record's id in one of its fields gets the first record's id
// there. Each table is read once in stored order, only the fields compared; the rows found are
// then written in sets of rows with the same fields to change, each row once. A write that
// fails is told with the runtime's error text and the table's tag and stops the merge: the
// caller rolls back, so a merge is whole or not at all.

#include "cormisc/utilities/merge/MergeKind.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

class UtilityProgress;
class UtilityTransaction;

// The rows of the per-row tables, to which the kind adds its number of once-steps: the total
// that the merge's progress counts to.
std::int64_t mergeProgressRows(data::Session& session, const std::vector<MergeReference>& references);

// Rewrites the references; false after a failed write (told) or a table that cannot be read.
bool rewriteMergeReferences(data::Session& session, const std::vector<MergeReference>& references,
                            const MergeId& first, const MergeId& second, UtilityTransaction& transaction,
                            UtilityProgress& progress);

// What a kind's merge does besides its references: its own tables (read and written after the
// walk), the steps its progress counts beyond the rows of the per-row tables, and its work on the
// two records. Each step answers false after telling the user why it stopped.
struct MergeSteps {
    const std::vector<MergeReference>* references = nullptr;
    std::vector<const data::TableDef*> recordTables;
    std::int64_t onceSteps = 0;
    std::function<bool(UtilityTransaction&)> beforeWalk; // may be empty
    std::function<bool(UtilityTransaction&)> fold;       // the survivor takes the second's totals; the second goes
};

// The merge frame: the tables taken (or "Files in Use"), the references rewritten, the records
// folded, the commit and "Process Complete". True when the merge was committed; anything that
// fails on the way rolls the whole merge back.
bool runMerge(data::Session& session, const MergeSteps& steps, const MergeId& first, const MergeId& second,
              UtilityProgress& progress);

// Whether `reference` holds the second id in any row: a check a kind makes before it merges
// (a field too narrow for the first id).
bool mergeReferenceFound(data::Session& session, const MergeReference& reference, const MergeId& second);

} // namespace corlane::cormisc
