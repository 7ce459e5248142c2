#pragma once
// SendTextMessage: the text message window, a placeholder for the rest of the suite: one button
// that does nothing; it reads and writes no table and sends nothing.

namespace corlane::data {
class Session;
}

namespace corlane::fw {
class WindowEnvironment;
}

namespace corlane::cormisc {

void SendTextMessage(data::Session& session, fw::WindowEnvironment& environment);

} // namespace corlane::cormisc
