/*
 * Shows a small window with a single button and waits until it is closed; all of its set-up
 * happens in the constructor.
 */
#include "cormisc/organiser/windows/SendTextMessage.h"

#include "cormisc/frame/windows/CormiscWindow.h"
#include "cormisc/frame/windows/WindowButton.h"

#include <QDialog>
#include <QFont>
#include <QPushButton>
#include <QVBoxLayout>

namespace corlane::cormisc {

namespace {

// Takes its run and close behaviour from CormiscWindow and overrides none of it.
class SendTextMessageWindow : public CormiscWindow {
public:
    SendTextMessageWindow(data::Session& session, fw::WindowEnvironment& environment)
        : CormiscWindow(session, environment, "SendTextMessage")
    {
        QDialog& frame = window();
        frame.setWindowTitle(QStringLiteral("Caption"));
        frame.setFont(QFont(QStringLiteral("Microsoft Sans Serif")));
        auto* layout = new QVBoxLayout(&frame);
        layout->addWidget(makeButton(frame, "?Button1", "Button1", "", ""));
        frame.resize(260, 120);
        // The window has no button for OK or Cancel, so both names are given to the base class
        // empty.
        setOkControl({});
        setCancelControl({});
        // The button is there for the suite to fill in; pressing it changes nothing.
        onAccepted("?Button1", [] { return fw::Level::Notify; });
    }
};

} // namespace

// The window is a local object and ends with this call, leaving no result for the caller.
void SendTextMessage(data::Session& session, fw::WindowEnvironment& environment)
{
    SendTextMessageWindow window(session, environment);
    window.run();
}

} // namespace corlane::cormisc
