#pragma once
// A call's window that its answer (a window script's block, an unattended action) leaves open
// would wait for a user who never comes. Once the answer has run, a window that is neither
// closing nor at work by itself ends the call at once; one still at work by itself (a message on
// its way to the mail server) is watched, and ends the call when its work is done and it is
// still open (the send failed, its message was answered, the composer waits again).

#include <functional>

namespace corlane::fw {
class WindowBase;
}

namespace corlane::host {

// `stop` throws the exception that ends the call; it runs inside the window's handler, so the
// window closes and its run() throws it on.
void stopWhenLeftOpen(fw::WindowBase& window, const std::function<void()>& stop);

} // namespace corlane::host
