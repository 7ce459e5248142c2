/*
 * Shows a notice while the caller works, and closes it from a timer. The caller starts the window
 * through DisplayDataMessage, and the two then share only CLOSEDATAMESSAGE in the globals. The
 * timer takes that flag with takeCloseDataMessage, so a raised flag closes one window and may
 * stand for up to about a second before it is seen.
 */
#include "cormisc/frame/shareddisplay/windows/DisplayDataMessage.h"

#include "cordata/Session.h"
#include "cormisc/frame/windows/CormiscWindow.h"
#include "cormisc/frame/shareddisplay/CloseDataMessage.h"
#include "framework/StartWindow.h"

#include <QApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>

namespace corlane::cormisc {

namespace {

// 100 hundredths of a second.
constexpr int FlagLookMilliseconds = 1000;

class PleaseWaitWindow : public CormiscWindow {
public:
    // Inside the constructor the parameter `session` hides the member function of that name, which
    // is why the timer's lambda, capturing only `this`, writes this->session().
    PleaseWaitWindow(data::Session& session, fw::WindowEnvironment& environment)
        : CormiscWindow(session, environment, DisplayDataMessageName)
    {
        buildControls();
        setOkControl({});
        setCancelControl({});
        addTimer(FlagLookMilliseconds, [this] {
            if (takeCloseDataMessage(this->session().globals()))
                close(response());
        });
    }

protected:
    // Neither the close box nor Esc closes it: the work it announces is still running.
    fw::Level takeCloseRequest() override { return fw::Level::Notify; }
    bool worksByItself() const override { return true; }

private:
    void buildControls()
    {
        // The labels and the layout get the dialog as their parent, so Qt deletes them with it.
        QDialog& frame = window();
        frame.setWindowTitle(QStringLiteral("Please Wait"));
        // The folder picture ("foldernext_48.ico").
        auto* picture = new QLabel(&frame);
        setEquate(*picture, "?Image1");
        picture->setPixmap(QApplication::style()->standardIcon(QStyle::SP_DirOpenIcon).pixmap(48, 48));
        auto* text = new QLabel(QStringLiteral("Retrieving Infomation \nfrom Database ..."), &frame);
        setEquate(*text, "?String1");
        auto* layout = new QHBoxLayout(&frame);
        layout->addWidget(picture);
        layout->addWidget(text);
    }
};

} // namespace

void DisplayDataMessage(data::Session& session, fw::WindowEnvironment& environment)
{
    (void)session; // the window works on a session of its own
    fw::startWindow<PleaseWaitWindow>(environment);
}

} // namespace corlane::cormisc
