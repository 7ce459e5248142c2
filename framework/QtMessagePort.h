#pragma once
// The message port on Qt: every question of the program as a QMessageBox over the active window.
// "|" in the text starts a new line; the buttons "&Errors|&Finish|&Undo" stand left to right and
// the answer is the position of the one chosen, from 1; Esc or the close button answer the
// message's escape button. With GLO:AUDIBLEBEEPS set the box beeps as it opens.

#include "runtime/MessagePort.h"

#include <functional>

class QMessageBox;

namespace corlane::data {
struct Globals;
}

namespace corlane::fw {

class QtMessagePort : public MessagePort {
public:
    // `beep` sounds the warning beep; QApplication::beep unless a test listens to it.
    explicit QtMessagePort(const data::Globals& globals, std::function<void()> beep = {});

    int ask(const Message& message) override;

private:
    const data::Globals& globals_;
    std::function<void()> beep_;
};

} // namespace corlane::fw
