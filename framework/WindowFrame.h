#pragma once
// The Qt side of a framework window: the dialog that the window base owns. It turns Qt's events
// into the window base's steps (the close button and Esc into a close request, the private event
// after opening into the move onto the desktop, alerted keys into takeAlertKey) so that window
// classes need no Q_OBJECT of their own.

#include <QDialog>
#include <QEvent>

namespace corlane::fw {

class WindowBase;

class WindowFrame : public QDialog {
    Q_OBJECT

public:
    // Posted once the window has opened; moves it fully onto the desktop.
    static constexpr QEvent::Type MoveOntoDesktopEvent = static_cast<QEvent::Type>(QEvent::User + 1450);

    explicit WindowFrame(WindowBase& owner);

    void reject() override;
    void done(int result) override;
    // Alerted keys of the window's controls, whichever control has the focus; installed on the
    // application while the window runs.
    bool eventFilter(QObject* watched, QEvent* event) override;

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    WindowBase& owner_;
};

} // namespace corlane::fw
