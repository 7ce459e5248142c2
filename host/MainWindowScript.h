#pragma once
// The window script of the main window (`corlane --demo DIR --window-script FILE`): one block,
// for the window MAIN, of `shot FILE.png` and `close` lines, so that a machine without a display
// can open a company's main window and keep a picture of it. The main window holds only its menus
// and the company's particulars; the windows its menus open are worked through `call NAME
// --window-script FILE`, so a block for another window, or another line, is refused when the
// file is read. The scripted main window opens alone: the start-up overview and wizard are
// left for a user's opening, and its messages are printed, each answered with its default button.

#include "host/WindowScriptFile.h"

#include <filesystem>
#include <ostream>
#include <string>

class QWidget;

namespace corlane::host {

inline constexpr const char* MainWindowScriptName = "MAIN";

// The script in `file`; false with "FILE:LINE: what is wrong" (or why the file cannot be read).
bool readMainWindowScript(const std::filesystem::path& file, WindowScriptFile& script, std::string& errorText);

// Carries out the script's lines on `window`, printing "Window: MAIN "title"" and each picture
// saved to `out`. True when every line was carried out and the last one closes the window; false
// with "FILE:LINE: what" for the line that could not be, or for a block that leaves the window
// open, which nobody would close.
bool playMainWindowScript(const WindowScriptFile& script, QWidget& window, std::ostream& out, std::string& errorText);

} // namespace corlane::host
