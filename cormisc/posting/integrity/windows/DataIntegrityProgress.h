#pragma once
// DataIntegrityProgress (exported DATAINTEGRITYPROGRESS): the window "Data Integrity Test" runs
// the data integrity test on its own, outside a posting, and closes when the test returns. It
// has no buttons: it shows the posting module's three lines and PERCENTCOMPLETE as a progress
// bar. It tests all three groups (DITTestFlags 7). What the test found is shown to the user in
// one message and then dropped from DITque, so that the next posting's run log lists only the
// findings of its own test.

#include "cormisc/posting/integrity/DataIntegrityTestRun.h"
#include "cormisc/posting/engine/PostingRun.h"

namespace corlane::data {
class Session;
}

namespace corlane::fw {
class WindowEnvironment;
}

namespace corlane::cormisc {

class DebugTrace;

// Answers the window's response, also left in GLOBALRESPONSE.
int DataIntegrityProgress(data::Session& session, fw::WindowEnvironment& environment, PostingModule& module,
                          DebugTrace& trace, int lockWaitSeconds = DataIntegrityTestRun::LockWaitSeconds);

} // namespace corlane::cormisc
