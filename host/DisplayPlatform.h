#pragma once
// Where the program's windows go. Without a display (QT_QPA_PLATFORM unset and neither DISPLAY
// nor WAYLAND_DISPLAY set) Qt is told to draw offscreen, so that the program runs on a server or
// in a test instead of failing to start; this must happen before the application object exists.

namespace corlane::host {

// Chooses the offscreen platform when there is no display; answers whether a user can see the
// windows (false on the offscreen platform, whoever chose it).
bool chooseDisplayPlatform();

// Chooses the offscreen platform whatever display there is, for windows that a script works;
// false when it cannot be chosen.
bool chooseOffscreenPlatform();

} // namespace corlane::host
