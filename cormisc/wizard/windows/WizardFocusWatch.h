#pragma once
// Runs an action each time a control of a wizard form takes the focus (the tax entry that works
// its tax out again, a date entry that fills itself when empty). The form keeps the watch as a
// member, so that it ends before the form's controls.

#include <QObject>

#include <functional>

class QEvent;
class QWidget;

namespace corlane::cormisc {

class WizardFocusWatch : public QObject {
public:
    WizardFocusWatch(QWidget& control, std::function<void()> focused);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void()> focused_;
};

} // namespace corlane::cormisc
