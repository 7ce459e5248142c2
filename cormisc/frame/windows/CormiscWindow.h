#pragma once
// The base of the library's windows: the framework's window with the library's keyboard
// navigation (KeyNavigationClass) on every control. The keys are alerted once the window's own
// init went well, on the controls as that init left them, and taken off after its kill. A window
// names the controls the keys leave alone, and its jump pairs, through keys() in its init.

#include "cormisc/frame/windows/KeyNavigationClass.h"
#include "framework/WindowBase.h"

namespace corlane::cormisc {

class CormiscWindow : public fw::WindowBase {
public:
    using WindowBase::WindowBase;

    KeyNavigationClass& keys() { return keys_; }

protected:
    void startHelpers() override;
    void stopHelpers() override;

private:
    KeyNavigationClass keys_{*this};
};

} // namespace corlane::cormisc
