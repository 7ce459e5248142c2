#pragma once
// The posting log's copy of a run: POSTLOG rows of type "P", one per line of the run log and a
// last one with the closing text and the machine's free memory. The rows are written inside the
// run's transaction just before the commit, so they are committed with the run or not at all.

#include "cormisc/posting/engine/PostingRun.h"
#include "cormisc/posting/engine/PostingStepResult.h"

#include <string>

namespace corlane::cormisc {

// AddPostError: copies the run's own lines of CONVERTLOG in stored order into POSTLOG and
// appends the memory line,
// stamping each row with the user, the run's journal (a payroll run's first FirstJournalLines
// rows get the payroll journal, the rest the equipment journal), the data revision level of the
// SYSTEMS buffer, the stations logged on, the date and time and the last nine characters of
// CONFIRMATIONNO. Leaves the memory line's row in the POSTLOG buffer, where MERGEPOSTINGPDFS
// finds it, and sets EquipmentJournal to 0. The first failed write stops the copy: it is logged
// in the run log ("Error Inserting PostLog record, AddPostError02" ...) and answered, and the
// caller must not commit the run.
PostingStepResult AddPostError(PostingRun& run);

// The memory line's text: LogErrorCount + 1 as four digits, HaltText, the time and date, and
// the free physical memory, page file and virtual memory in megabytes ("Ac: 1,234.5  Pg: ...").
std::string postingLogMemoryLine(PostingRun& run);

} // namespace corlane::cormisc
