/*
 * Watches one control through an event filter and runs the given action when focus arrives, before
 * the control handles the event itself.
 */
#include "cormisc/wizard/windows/WizardFocusWatch.h"

#include <QEvent>
#include <QWidget>

#include <utility>

namespace corlane::cormisc {

WizardFocusWatch::WizardFocusWatch(QWidget& control, std::function<void()> focused) : focused_(std::move(focused))
{
    control.installEventFilter(this);
}

bool WizardFocusWatch::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn)
        focused_();
    // The event is passed on, so the control still takes the focus normally.
    return QObject::eventFilter(watched, event);
}

} // namespace corlane::cormisc
