#pragma once
// The walk of a job merge over the journal lines (or their batches): a line names its job in the
// job field and, on a job line, in the first ten characters of its subsidiary code, which goes
// on with the line's cost code, cost type and group. Both are moved to the first job, the rest
// of the code kept, and each line is written once.

#include "cormisc/utilities/merge/MergeKind.h"

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

class UtilityProgress;
class UtilityTransaction;

// `reference` names the job field; the table also has `SubsidiaryID` and `SubsidiaryCode`.
// False after a failed write (told) or a table that cannot be read.
bool rewriteMergeJobLedger(data::Session& session, const MergeReference& reference, const MergeId& first,
                           const MergeId& second, UtilityTransaction& transaction, UtilityProgress& progress);

// Whether a row of the table still names `job` in its job field or its subsidiary code.
bool mergeJobLedgerFound(data::Session& session, const MergeReference& reference, const MergeId& job);

} // namespace corlane::cormisc
