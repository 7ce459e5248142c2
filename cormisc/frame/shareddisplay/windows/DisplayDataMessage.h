#pragma once
// DisplayDataMessage: the "Please Wait" window that tells the user that data are being read. It
// is started beside its caller, on a session of its own, and the call returns at once; the
// caller does its work meanwhile and sets CLOSEDATAMESSAGE to 1 when it is done. Each second
// the window looks at the flag; once it finds a 1 it clears the flag and closes. It has no
// buttons, and its close box and Esc do nothing: only the flag, or the program's end, closes it.

namespace corlane::data {
class Session;
}

namespace corlane::fw {
class WindowEnvironment;
}

namespace corlane::cormisc {

inline constexpr const char* DisplayDataMessageName = "DisplayDataMessage";

// Starts the window and returns at once; `session` is the caller's, which the window leaves alone.
void DisplayDataMessage(data::Session& session, fw::WindowEnvironment& environment);

} // namespace corlane::cormisc
