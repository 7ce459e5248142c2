#pragma once
// How `corlane call` ends when the procedure it called ran a posting. The posting engine leaves
// the run's end in the posting module (PostingRunEnd); a call of POSTINGCONTROL that started no
// run was refused before the engine (the posting control's checks, the other stations'
// clearance, Cancel). Each end that is not a commit has an exit status of its own (CommandLine.h).

#include "cormisc/posting/engine/PostingRunEnd.h"
#include "host/CommandLine.h"

#include <string>
#include <string_view>

namespace corlane::host {

struct PostingCallEnd {
    ExitStatus status = ExitDone;
    std::string text; // the line that tells the user how the posting ended; blank: no posting
};

// `procedure` as the call named it; `end` as the posting module holds it after the call, having
// been cleared (NotRun) before it.
PostingCallEnd postingCallEnd(std::string_view procedure, cormisc::PostingRunEnd end);

} // namespace corlane::host
