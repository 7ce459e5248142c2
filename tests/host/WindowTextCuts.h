#pragma once
// What a window shows cut at the size it has now, measured with the fonts its controls draw in:
// a button with neither caption nor picture, a caption wider than its button, check box or group,
// a label's text wider than the label, a list's header wider than its section, a list's cell
// whose value does not fit its column, and a graph's elided text or repeated axis step. Each
// finding names the control (its equate, or its kind) and the text, so that a test's failure
// reads as the window's fault.

#include <string>
#include <vector>

class QWidget;

namespace corlane::host::testing {

// Every cut text of the controls `window` shows now (hidden controls and the pages of a sheet
// not in front are not looked at); empty when everything reads whole.
std::vector<std::string> cutTexts(QWidget& window);

} // namespace corlane::host::testing
