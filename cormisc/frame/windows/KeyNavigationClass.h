#pragma once
// The keyboard of the suite's windows: Enter moves on like Tab in entry-like controls, the arrow
// keys move between controls where the control does not need them itself, and a control can be
// given a fixed Tab target (a jump pair). setAlerts alerts the keys on each control by its type;
// an alerted key reaches takeEvent instead of the control, and a key the class does not take
// goes on to the control as usual. A window owns one and calls, in this order:
//
//     KeyNavigationClass keys_{*this};          a member, made with the window
//     keys_.addException("?BROWSE:1");          in init: controls the keys leave alone
//     keys_.addJump("?Date", "?Amount");        jump pairs, before setAlerts
//     keys_.setAlerts(false);
//     keys_.kill();                             in kill
//
// The window's OK and other buttons keep Enter: it presses them.

#include "cormisc/frame/windows/ControlType.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class QObject;
class QWidget;

namespace corlane::fw {
class WindowBase;
}

namespace corlane::cormisc {

// The runtime's codes of the keys the class alerts and presses (Tab and Enter are
// fw::TabKeyCode and fw::EnterKeyCode).
inline constexpr int LeftKeyCode = 37;
inline constexpr int UpKeyCode = 38;
inline constexpr int RightKeyCode = 39;
inline constexpr int DownKeyCode = 40;
inline constexpr int ShiftTabKeyCode = 265;
inline constexpr int ShiftEnterKeyCode = 269;
inline constexpr int ShiftAloneKeyCode = 272; // Shift with the Shift key's own code, 16

// The keys alerted on a control of `type`, jump pairs aside. With `keepListArrows` a list or a
// drop-down list keeps its Left and Right arrows.
std::set<int> navigationAlerts(ControlType type, bool singleLine, bool keepListArrows);

// What an alerted key does on a control of `type`.
struct NavigationStep {
    enum class Kind {
        None,      // nothing: the key is not the class's
        PressKeys, // press `keys`, in order, on the control that has the focus
        JumpTo,    // Tab: select the to control of the control's jump pair
        JumpFrom,  // Shift+Tab: select the from control of the pair the control is the target of
    };
    Kind kind = Kind::None;
    std::vector<int> keys;
};
NavigationStep navigationStep(ControlType type, bool singleLine, int keyCode);

class KeyNavigationClass {
public:
    explicit KeyNavigationClass(fw::WindowBase& window);
    ~KeyNavigationClass();
    KeyNavigationClass(const KeyNavigationClass&) = delete;
    KeyNavigationClass& operator=(const KeyNavigationClass&) = delete;

    // The control (by its field equate) keeps its own Enter and arrow keys; its jump pairs still
    // act.
    void addException(std::string_view equate);
    // Tab on `from` selects `to`, Shift+Tab on `to` selects `from`. Pairs added after setAlerts
    // act from the next setAlerts.
    void addJump(std::string_view from, std::string_view to);
    // Alerts the keys on every control of the window, replacing the alerts of an earlier call,
    // and from then on takes the alerted keys.
    void setAlerts(bool keepListArrows);
    // An alerted key on `control`; true when the class acted on it, so the control must not see
    // it. False for a key not alerted on the control and before setAlerts.
    bool takeEvent(QWidget& control, int keyCode);
    // Sends a key to the control of the window that has the focus. Shift+Tab is sent as the
    // keyboard sends it: Shift down, Tab down, Tab up, Shift up.
    void pressKey(int keyCode);
    // Stops taking keys and forgets the alerts, the exceptions and the jump pairs.
    void kill();

    // The keys alerted on the control named by `equate` by the last setAlerts.
    std::set<int> alertedKeys(std::string_view equate) const;

private:
    class KeyFilter;

    QWidget* alertedControl(QWidget& widget) const;
    bool isException(const QWidget& control) const;
    bool jump(const QWidget& control, bool forward);
    QWidget* focusedControl() const;

    fw::WindowBase& window_;
    std::set<std::string> exceptions_;                    // equates without "?"
    std::vector<std::pair<std::string, std::string>> jumps_; // from, to
    std::map<QWidget*, std::set<int>> alerts_;
    bool alertsSet_ = false;
    std::unique_ptr<QObject> filter_;
};

} // namespace corlane::cormisc
