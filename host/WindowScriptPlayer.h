#pragma once
// A window script file (WindowScriptFile.h) carried out in the windows that a call opens: each
// block becomes the action of the window script for its window, which carries out the block's
// lines in order and prints the window it works in ("Window: UpdateLimList "Select Vendors"")
// and each picture it saves. The call stops with WindowScriptStop, whose text names the file and
// the line, at a line that cannot be carried out (no such control, one that is hidden, disabled
// or of another kind, an expect that fails, a picture that cannot be saved), at a window that
// opens with no block left for it, and at a block that leaves its window open, which no user
// would ever close.

#include "host/CallStop.h"
#include "framework/NamedControl.h"
#include "host/WindowScriptFile.h"

#include <cstddef>
#include <ostream>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace corlane::fw {
class ScriptedDialogPort;
class WindowBase;
class WindowScript;
} // namespace corlane::fw

namespace corlane::host {

class WindowScriptStop : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class WindowScriptPlayer {
public:
    // `dialogs` takes the answers of the file lines.
    WindowScriptPlayer(WindowScriptFile script, std::ostream& out, CallStop* stop = nullptr,
                       fw::ScriptedDialogPort* dialogs = nullptr);

    // Gives `windows` the action of each block, and an action that stops the call for every
    // other window that opens and waits for a user.
    void install(fw::WindowScript& windows);
    // The windows the script has blocks for.
    std::set<std::string> windows() const;
    // The blocks whose window never opened, each as "FILE:LINE: what was left".
    std::vector<std::string> unusedBlocks() const;

private:
    void play(std::size_t block, fw::WindowBase& window);
    void carryOut(const ScriptAction& action, fw::WindowBase& window);
    void waitForBackgroundWork(const ScriptAction& action, fw::WindowBase& window);
    void holdWindow(const ScriptAction& action, fw::WindowBase& window);
    // The list lines: expect-rows, expect-cell, expect-icon, double-click, click-header.
    void carryOutInList(const ScriptAction& action, const fw::NamedControl& control);
    void expectShown(const ScriptAction& action, const fw::NamedControl& control);
    void savePicture(const ScriptAction& action, fw::WindowBase& window);
    // The line being carried out (the innermost, while a press runs a nested window's block),
    // else the last one carried out, else the first block's.
    int currentLine() const;
    [[noreturn]] void stop(int line, const std::string& text) const;
    // Tells the stop of WindowScriptStop to the call and closes the window as Cancel would;
    // throws it again when there is no CallStop or the window stays open.
    void endAsCancel(fw::WindowBase& window, const WindowScriptStop* stop);

    WindowScriptFile script_;
    std::ostream& out_;
    CallStop* callStop_;
    fw::ScriptedDialogPort* dialogs_;
    std::vector<bool> used_;
    std::vector<int> running_;
    int lastLine_ = 0;
};

} // namespace corlane::host
