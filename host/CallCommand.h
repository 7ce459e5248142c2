#pragma once
// `corlane call`: one exported procedure called by name, as a menu of the suite would call it,
// with the globals set and TAGQUE filled from the command line first.

#include "host/CommandLine.h"

#include <ostream>
#include <string>

namespace corlane::fw {
class ProcedureRegistry;
class WindowScript;
} // namespace corlane::fw

namespace corlane::host {

class HostProgram;

// Checks a call before any company opens: the procedure is registered and every assignment
// names a global that can be set, with a value it takes. False with a text for the user.
bool checkCall(const fw::ProcedureRegistry& registry, const CallRequest& request, std::string& errorText);

// The windows that a call with no display works by itself: the posting clearance waits until
// every station listed has answered, then proceeds; each posting exceptions window is answered
// like a message box, with the next answer (1 Abort, 2 Continue, 3 Print Log).
void addUnattendedWindows(fw::WindowScript& script);

// Sets the globals, fills TAGQUE with the ids and calls the procedure on the program's main
// session; the company must be open. Answers ExitDone once the procedure has run to its end,
// else the status with the reason written to `errors` (a message with no answer left, a window
// or dialog that nobody can answer, a failure of the procedure). A procedure that ran a posting
// that did not complete answers that posting's status (PostingCallEnd.h), told in `out`.
ExitStatus runCall(HostProgram& program, const CallRequest& request, std::ostream& out, std::ostream& errors);

} // namespace corlane::host
