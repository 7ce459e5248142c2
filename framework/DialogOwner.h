#pragma once
// The window a dialog or message box of the ports belongs to: the active modal window, or else
// the active window (null when the program shows none).

class QWidget;

namespace corlane::fw {

QWidget* dialogOwner();

} // namespace corlane::fw
