#pragma once
// GoToMeeting, "Join a Meeting": the meeting ID (the default one shown), "&Join" opens the
// meeting's join page in the browser; a meeting ID of other than nine characters is refused.
// CrossLoop, "Connect Using CrossLoop": runs the remote-assistance client when it is there (else
// its button is off), offers its download and its guide. Both need the restore right.

#include "cormisc/organiser/EmailClientHandOff.h"

namespace corlane::data {
class Session;
}

namespace corlane::fw {
class ProcedureRegistry;
class WindowEnvironment;
} // namespace corlane::fw

namespace corlane::cormisc {

inline constexpr const char* GoToMeetingName = "GoToMeeting";
inline constexpr const char* CrossLoopName = "CrossLoop";

int GoToMeeting(data::Session& session, fw::WindowEnvironment& environment);
// `start` starts the client detached (startDetachedProgram unless given).
int CrossLoop(data::Session& session, fw::WindowEnvironment& environment, const ProgramStarter& start = {});

void registerRemoteSupport(fw::ProcedureRegistry& registry);

} // namespace corlane::cormisc
