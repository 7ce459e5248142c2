#pragma once
// A source routine for the tests of the engine's road: it posts journal lines through the shared
// primitives inside its table transaction, as the posting types do, logs the errors and warnings
// the test asks for, draws the confirmation number, writes its posting report's PDF (digit 1)
// and ends the run through RollbackCommit, which asks the questions of a real run.

#include "cormisc/posting/engine/TestJournalPosting.h"

#include "cormisc/posting/engine/SourceRoutineTable.h"

#include <functional>
#include <string>
#include <vector>

namespace corlane::cormisc::testing {

struct EndedJournal {
    std::vector<TestJournalLine> lines;
    std::vector<std::string> errors;   // logged after the lines
    std::vector<std::string> warnings;
    // Runs while the transaction is held, after the lines are written.
    std::function<void(PostingRun&)> whileHeld;
};

// The routine for the table of source routines.
PostingSourceRoutine endedJournalPosting(EndedJournal journal);

} // namespace corlane::cormisc::testing
