#pragma once
// PostingSource (exported POSTINGSOURCE): the posting engine's window "Posting in Progress".
// It owns one run: it opens, drives the engine's work (PostingEngine) as soon as it is on the
// screen and closes when the work ends. It has no buttons: it shows the posting module's three
// message lines and the percentage, which the run's routines change and redisplay. While the
// run holds its transaction the window is application-modal, and a close or quit request of
// the program becomes the run's stop request.

#include "cormisc/posting/engine/EndOfRunSteps.h"
#include "cormisc/posting/engine/PostingEngine.h"
#include "cormisc/posting/engine/PostingRun.h"
#include "cormisc/posting/engine/SourceRoutineTable.h"

namespace corlane::data {
class Session;
}

namespace corlane::fw {
class WindowEnvironment;
}

namespace corlane::cormisc {

// Answers the window's response (completed when the engine's work went to its end), also left
// in GLOBALRESPONSE. The caller reads the outcome of the run in POSTTYPE: 0 or 99 when a source
// routine ran.
int PostingSource(data::Session& session, fw::WindowEnvironment& environment, PostingModule& module,
                  const SourceRoutineTable& routines, RunEndings& endings,
                  const DataIntegrityTest& dataIntegrityTest = {});

} // namespace corlane::cormisc
