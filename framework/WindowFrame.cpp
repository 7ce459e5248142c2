#include "framework/WindowFrame.h"

#include "framework/KeyCodes.h"
#include "framework/WindowBase.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QWheelEvent>

namespace corlane::fw {

WindowFrame::WindowFrame(WindowBase& owner) : owner_(owner)
{
    setSizeGripEnabled(false);
}

void WindowFrame::reject()
{
    // Esc (QDialog's own handling) is a close request like the close button.
    owner_.dispatch([this] { return owner_.takeCloseRequest(); });
}

void WindowFrame::done(int result)
{
    if (owner_.closing_) {
        QDialog::done(result);
        return;
    }
    // A button box or other Qt code that ends the dialog goes through the window's steps.
    if (result == QDialog::Accepted)
        owner_.dispatch([this] { return owner_.takeCompleted(); });
    else
        owner_.dispatch([this] { return owner_.takeCloseRequest(); });
}

bool WindowFrame::eventFilter(QObject* watched, QEvent* event)
{
    const bool key = event->type() == QEvent::KeyPress;
    const bool wheel = event->type() == QEvent::Wheel;
    if ((!key && !wheel) || !watched->isWidgetType())
        return false;
    if (static_cast<QWidget*>(watched)->window() != this)
        return false;
    if (wheel) {
        // Ctrl and the wheel zoom the window; the wheel alone scrolls as ever.
        const auto* turn = static_cast<QWheelEvent*>(event);
        const int delta = turn->angleDelta().y();
        if (!turn->modifiers().testFlag(Qt::ControlModifier) || delta == 0)
            return false;
        owner_.zoomBy(delta > 0 ? 1 : -1);
        return true;
    }
    return owner_.takeKey(runtimeKeyCode(*static_cast<QKeyEvent*>(event)));
}

bool WindowFrame::event(QEvent* event)
{
    if (event->type() == MoveOntoDesktopEvent) {
        owner_.moveOntoDesktop();
        return true;
    }
    return QDialog::event(event);
}

void WindowFrame::closeEvent(QCloseEvent* event)
{
    if (owner_.closing_) {
        event->accept();
        return;
    }
    // The window stays until its steps close it (a cancel confirmed, a run ended).
    event->ignore();
    owner_.dispatch([this] { return owner_.takeCloseRequest(); });
}

} // namespace corlane::fw
