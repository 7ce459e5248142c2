#pragma once
// BrowsePostingErrors: the window "View Posting Errors", the plain viewer of the current run log
// (CONVERTLOG in the order the run wrote it). RollbackCommit opens it when the user asks to see
// the warnings or errors of a run, and once more at its end when it had to log errors of its
// own. Close (or C) closes it; Print (or P) runs the posting error report and leaves it open.

#include "cormisc/posting/windows/PreviewPostingErrors.h"

namespace corlane::data {
class Session;
}

namespace corlane::fw {
class WindowEnvironment;
}

namespace corlane::cormisc {

void BrowsePostingErrors(data::Session& session, fw::WindowEnvironment& environment,
                         const PrintErrorLogAction& printErrorLog);

} // namespace corlane::cormisc
