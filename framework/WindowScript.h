#pragma once
// A script of what a user does in the windows, for tests and scripted calls: actions keyed by
// procedure name (in any case: "UPDATESIGNATURES" is the window UpdateSignatures), each run once when a window of that name has opened (after its open step and
// its move onto the desktop), in the order they were added. Nested modal windows are driven the
// same way: the action of the outer window presses the button that opens the inner one, whose
// own action runs as soon as it opens.
//
//     script.on("PostingControl", [](WindowBase& w) { w.press("?Post"); });
//
// A window that opens while the script holds no action for it throws UnexpectedWindow, so a test
// fails at once with the window's name instead of waiting for a user who never comes; a window
// that works by itself without a user (a progress window) is left to do its work.

#include <cstddef>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace corlane::fw {

class WindowBase;

class UnexpectedWindow : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

class WindowScript {
public:
    using Action = std::function<void(WindowBase&)>;

    WindowScript& on(const std::string& procedureName, Action action);
    // The action for every window that opens while the script holds no action for it, in place
    // of UnexpectedWindow (a script read from a file reports such a window in its own terms).
    WindowScript& otherwise(Action action);

    // The next action for the window that has just opened; throws UnexpectedWindow when none
    // is left for it (or answers the action of otherwise).
    Action take(const std::string& procedureName);
    // The same for a window that works by itself (a progress window): without an action left
    // for it, it is simply left to do its work (the answer is empty).
    Action takeIfAny(const std::string& procedureName);

    // The procedure names of the windows opened so far, in order.
    const std::vector<std::string>& opened() const { return opened_; }
    // Actions not used yet; a test ends by checking that this is 0.
    std::size_t remaining() const;

private:
    std::map<std::string, std::vector<Action>> actions_;
    std::map<std::string, std::size_t> used_;
    std::vector<std::string> opened_;
    Action otherwise_;
};

} // namespace corlane::fw
