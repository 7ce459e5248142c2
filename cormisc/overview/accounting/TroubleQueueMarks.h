#pragma once
// What the suspect GL transactions list does to the marks of the last scan's lines: which lines
// it lists, tagging and clearing, and keeping the marks in the lines themselves.

#include "cormisc/overview/accounting/SuspectTransaction.h"

#include <cstddef>
#include <vector>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

// Sorts the queue newest line first and answers the positions of the lines to list: those not
// cleared, or every line when the cleared ones are shown.
std::vector<std::size_t> troubleQueueRows(std::vector<SuspectTransaction>& queue, bool showCleared);

// Tag/Untag of one line: 0 and 1 swap; a cleared line asks first and becomes 0 on "&Yes".
void toggleSuspectTag(data::Session& session, SuspectTransaction& entry);

// Every tagged line becomes cleared; answers how many did ("No Tagged Transactions" when none).
int clearTaggedSuspects(data::Session& session, std::vector<SuspectTransaction>& queue);

// Writes each line's mark into its GLTRANS row where it differs, the mark column alone after a
// fresh read, all in one transaction: a close stores every changed mark or none. A line that is
// gone keeps no mark; a failed save of one line is told and the rest go on; tables another
// station holds, or a failed commit, are told and store nothing. Answers how many rows were
// written.
int SaveSuspectMarks(data::Session& session, const std::vector<SuspectTransaction>& queue);

} // namespace corlane::cormisc
