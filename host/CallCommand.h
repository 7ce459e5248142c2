#pragma once
// `corlane call`: one exported procedure called by name, as a menu of the suite would call it,
// with its arguments, the globals set and TAGQUE filled from the command line first; what it
// returned and the globals asked for are printed after it.

#include "host/CommandLine.h"

#include <ostream>
#include <set>
#include <string>

namespace corlane::fw {
class ProcedureRegistry;
class WindowScript;
} // namespace corlane::fw

namespace corlane::host {

class CallStop;
class HostProgram;
class WindowScriptPlayer;

// Checks a call before any company opens: the procedure is registered, the arguments fit its
// parameters, every assignment names a global that can be set, with a value it takes, and every
// global to print exists. False with a text for the user.
bool checkCall(const fw::ProcedureRegistry& registry, const CallRequest& request, std::string& errorText);

// The windows that a call with no display works by itself: the posting clearance waits until
// every station listed has answered, then proceeds; each posting exceptions window is answered
// like a message box, with the next answer (1 Abort, 2 Continue, 3 Print Log). A window named in
// `scripted` is left to the window script file that has a block for it.
void addUnattendedWindows(fw::WindowScript& script, const std::set<std::string>& scripted = {});

// Sets the globals, fills TAGQUE with the ids, fetches the rows of record arguments and calls
// the procedure on the program's main session; the company must be open. Once the procedure has
// run to its end, prints its result, its by-reference arguments and the globals asked for, and
// answers ExitDone; else the status with the reason written to `errors` (a record argument whose
// row is not there, a message with no answer left, a window or dialog that nobody can answer, a
// failure of the procedure). A procedure that ran a posting that did not complete answers that
// posting's status (PostingCallEnd.h), told in `out`. With `player`, the windows are worked by
// its window script: a stop of the script answers ExitNotFinished with the file and line, and so
// does a call that ran to its end with blocks of the script left unused. With `offerBackup`, a
// posting first offers a backup while the user wants the offer, as the main window's menu does
// (PrePostingOffer.h); the program's own call sets it. With `stop`, a call that its message port
// or its player ended as Cancel would end it (CallStop.h) tells the reason once the procedure has
// returned and answers ExitNotFinished.
ExitStatus runCall(HostProgram& program, const CallRequest& request, std::ostream& out, std::ostream& errors,
                   const WindowScriptPlayer* player = nullptr, bool offerBackup = false,
                   const CallStop* stop = nullptr);

} // namespace corlane::host
