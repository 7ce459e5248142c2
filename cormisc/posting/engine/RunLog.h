#pragma once
// The run log of a posting: CONVERTLOG holds one numbered line per error or warning between a
// header line and a closing line; POSTERR registers every step tag ever logged. Both live in
// the journal store, so a rolled-back run keeps its log for the exceptions windows and the
// error report.
//
// A logged line reads "0002 14:07:33  message": the line number (errors and warnings share one
// sequence, the header is 0001), a blank, the time of the run's clock, two blanks and the
// message without leading blanks, cut to 256 characters.
//
// Like the other posting routines these take their input from the run frame and the
// CONVERTLOG buffer (CVL:Error, CVL:ErrorCode) and answer nothing a caller tests; logError and
// logWarning fill the buffer and log in one call.

#include "cormisc/posting/engine/PostingRun.h"

#include <string>
#include <string_view>

namespace corlane::cormisc {

// "0002 14:07:33  message", cut to 256 characters.
std::string runLogLine(int lineNumber, Time time, std::string_view message);

// Counts an error, shows its message on the running window, appends the numbered line (the
// message in CVL:Error) and registers a new step tag of CVL:ErrorCode in POSTERR.
void LogError(PostingRun& run);
// The same for a warning, without the step tag.
void LogWarning(PostingRun& run);
// Put `message` and `tag` (blank for none) into the CONVERTLOG buffer and log them.
void logError(PostingRun& run, std::string_view message, std::string_view tag = {});
void logWarning(PostingRun& run, std::string_view message);

// Turns the start text in CVL:Error into the header line; the caller appends it.
void LogHeader(PostingRun& run);
// Turns the closing text in CVL:Error into the closing line; RollbackCommit appends it after
// it has counted the line as an error line.
void LogFinalLine(PostingRun& run);
// The closing line of a run, as RollbackCommit ends every run but a completed preview: counted
// as an error line, `closingText` made the closing line (LogFinalLine) and appended. A failure
// is shown ("Error AutoIncrementing ConvertLog, RollbackCommit01.", "Error Inserting ConvertLog
// record, RollbackCommit02 - Can't Log Error: " and the line); false then.
bool AppendClosingLine(PostingRun& run, std::string_view closingText);
// Appends the data integrity test's findings as error lines, then empties the queue.
void ListDITErrors(PostingRun& run);
// Checks SYS:MissingAccounts of the SYSTEMS buffer against GLMASTER; an unusable account is
// an error line and run state 7, with a message unless MULTIPLEPOSTINGS is set.
void TestMissingAccounts(PostingRun& run);

// The stop messages of a run that cannot start; both set POSTTYPE to 0, and the calling
// source routine ends without RollbackCommit (rolling back a transaction it has taken).
void CvtLogProblem(PostingRun& run, int errorCode); // the run log cannot be emptied
void NoExclusiveAccess(PostingRun& run);            // the tables cannot be taken; HaltText

// The start of a run's log, as every source routine performs it: counters 1 and 0,
// CONFIRMATIONNO and the abort flag cleared, CONVERTLOG emptied, the header line of
// `startText` appended, LastLogText set to the no-error text, the data integrity findings
// listed. When the log cannot be emptied, or its header line not appended, it calls
// CvtLogProblem and answers the error code: the caller must then end the run, rolling back any
// transaction it holds. 0 otherwise.
[[nodiscard]] int StartRunLog(PostingRun& run, std::string_view startText);

// The text LastLogText holds while nothing has been logged.
inline constexpr std::string_view NoErrorsText =
    "----------  No Errors have been Detected  ----------";

} // namespace corlane::cormisc
