#pragma once
// PreviewPostingErrors: the window "Posting Exceptions", opened by a source routine in the middle
// of a run (after its posting work, before the confirmation number and the posting reports) when
// anything was logged: LogErrorCount + LogWarningCount above 1. It lists the run log, tells how
// serious the logged lines are, and lets the user stop the run (Abort: the run's abort flag
// becomes 1), go on to the posting reports (Continue: the flag stays as it was) or print the log
// (Print Log: the window stays open). Closing the window counts as Abort. The caller clears the
// abort flag before the call and reads it afterwards. A, C and P alone press the three buttons.

#include "cormisc/posting/engine/PostingRun.h"

#include <functional>
#include <string>

namespace corlane::fw {
class WindowBase;
class WindowEnvironment;
} // namespace corlane::fw

namespace corlane::cormisc {

// The posting error report of the current run log (PrintErrorLog), which the print buttons of
// the exceptions windows run.
using PrintErrorLogAction = std::function<void()>;

// What "Posting Exceptions" says of a log with `logErrorCount` error lines (the header line
// counted) and `logWarningCount` warning lines.
struct PostingExceptionTexts {
    std::string lineOne;  // the first line of the advice; blank when nothing was logged
    std::string prompt;   // the text over the list
    std::string picture;  // "Cancel4.ico" with an error line, "CrossTick.ico" with warnings only
};
PostingExceptionTexts postingExceptionTexts(int logErrorCount, int logWarningCount);

// The advice under the list shows only in a real posting: a preview is rolled back in any case.
// `beep` sounds the exclamation beep when GLO:AUDIBLEBEEPS is set (QApplication::beep when empty).
void PreviewPostingErrors(PostingRun& run, fw::WindowEnvironment& environment, const PrintErrorLogAction& printErrorLog,
                          const std::function<void()>& beep = {});

// For a scripted call that nobody attends: the open window is put to the session's message port
// as a message box captioned "Posting Exceptions", with the text over the list, the run log's
// lines and (in a real posting) the advice, and the window's three buttons; the answer presses
// that button. Print Log prints the log and puts the window again, until Abort or Continue.
// Throws std::logic_error for any other window.
void answerPostingExceptionsByMessage(fw::WindowBase& window);

} // namespace corlane::cormisc
