/*
 * Builds the common window of the maintenance utilities and drives their work from start to close.
 * Work begins either in proceed(), after the question and the optional check before the work, or
 * straight from ready() when there are no buttons. Both paths meet in doWork(), which runs the
 * work on the calling thread and lets the window repaint from inside the progress listener. The
 * work's answer then decides in proceed() whether the window closes.
 */
#include "cormisc/utilities/windows/UtilityWindow.h"

#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "cormisc/resources/windows/IconImages.h"
#include "framework/ProgressRun.h"
#include "runtime/MessagePort.h"

#include <QCoreApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace corlane::cormisc {

// The base class takes the procedure name from `setup` before setup_ moves the strings out of it;
// bases are initialized before members, so the name is still there.
UtilityWindow::UtilityWindow(data::Session& session, fw::WindowEnvironment& environment, UtilitySetup setup,
                             UtilityWork work)
    : CormiscWindow(session, environment, setup.procedure), setup_(std::move(setup)), work_(std::move(work))
{
    setKeepPlacement(setup_.keepsPlacement ? fw::KeepPlacement::Always : fw::KeepPlacement::Never);
    setOkControl({});
    setCancelControl(setup_.hasButtons ? "CLOSE" : std::string());
    buildControls();
    onAccepted("?PROCEED", [this] { return proceed(); });
}

void UtilityWindow::buildControls()
{
    QDialog& frame = window();
    frame.setWindowTitle(QString::fromStdString(setup_.title));
    if (!setup_.icon.empty())
        setIconImage(frame, setup_.icon);
    auto* layout = new QVBoxLayout(&frame);
    if (!setup_.prompt.empty()) {
        auto* prompt = new QLabel(QString::fromStdString(setup_.prompt), &frame);
        prompt->setWordWrap(true);
        // The width follows the font: with an average character of 7 pixels the explanation gets
        // at least 55 * 7 = 385 pixels before it wraps.
        prompt->setMinimumWidth(prompt->fontMetrics().averageCharWidth() * 55);
        setEquate(*prompt, "?PROMPT4");
        layout->addWidget(prompt);
    }
    // Created even if no utility adds controls, because extras() dereferences the pointer without
    // a test.
    extras_ = new QVBoxLayout;
    layout->addLayout(extras_);
    percentBar_ = new QProgressBar(&frame);
    percentBar_->setRange(0, 100);
    percentBar_->setMinimumWidth(percentBar_->fontMetrics().averageCharWidth() * 45);
    setEquate(*percentBar_, "?PERCENTCOMPLETE");
    percentBar_->setVisible(!setup_.hasButtons);
    layout->addWidget(percentBar_);
    if (!setup_.hasButtons)
        return;
    auto* buttons = new QHBoxLayout;
    auto* proceedButton = new QPushButton(QStringLiteral("&Proceed"), &frame);
    setEquate(*proceedButton, "?PROCEED");
    auto* closeButton = new QPushButton(QStringLiteral("&Close"), &frame);
    setEquate(*closeButton, "?CLOSE");
    buttons->addStretch();
    buttons->addWidget(proceedButton);
    buttons->addWidget(closeButton);
    layout->addLayout(buttons);
}

// Reads REPORTFILTER anew at each call. The comparison covers the whole clipped value, so
// "AutoRun" followed by blanks matches and "AutoRun 2" does not.
bool UtilityWindow::silentlyCalled() const
{
    return setup_.silentCall != SilentCall::Ignored &&
           const_cast<UtilityWindow*>(this)->session().globals().REPORTFILTER.clip() == setup_.silentWord;
}

fw::Level UtilityWindow::init()
{
    const fw::Level level = CormiscWindow::init();
    if (level != fw::Level::Benign)
        return level;
    // Enter and the arrow keys move between the fields, but Enter on "&Proceed" presses it.
    if (setup_.hasButtons)
        keys().addException("?PROCEED");
    return fw::Level::Benign;
}

// Must name the same two cases in which ready() starts the work without the user.
bool UtilityWindow::worksByItself() const
{
    return !setup_.hasButtons || (setup_.silentCall == SilentCall::PressesProceed && silentlyCalled());
}

void UtilityWindow::ready()
{
    if (!setup_.hasButtons) {
        // The answer of the work is not used on this path: the window closes as completed either
        // way, and the check set by setBeforeWork() is not called.
        doWork();
        close(data::RequestCompleted);
        return;
    }
    if (setup_.silentCall == SilentCall::PressesProceed && silentlyCalled())
        dispatch([this] { return proceed(); });
}

void UtilityWindow::open()
{
    CormiscWindow::open();
    if (setup_.silentCall != SilentCall::PressesProceed || !silentlyCalled())
        return;
    // Called silently: the explanation and the buttons stay hidden.
    for (const char* equate : {"?PROMPT4", "?PROCEED", "?CLOSE"})
        if (QWidget* widget = control(equate))
            widget->hide();
}

fw::Level UtilityWindow::proceed()
{
    const bool skipQuestion = silentlyCalled();
    if (!setup_.question.empty() && !skipQuestion) {
        Message message;
        message.text = setup_.question;
        message.caption = setup_.questionCaption;
        message.icon = MessageIcon::Question;
        message.buttons = "&Yes|&No";
        message.defaultButton = 2;
        // Buttons count from 1, so any answer but "&Yes" leaves before the check and the work.
        if (session().context().messages().ask(message) != 1)
            return fw::Level::Notify;
    }
    if (beforeWork_ && !beforeWork_())
        return fw::Level::Notify;
    if (doWork()) {
        close(data::RequestCompleted);
    } else if (setup_.silentCall == SilentCall::PressesProceed && silentlyCalled()) {
        // Nobody is there to press "&Close": the caller is told and the window ends.
        silentWorkFailed_ = true;
        close(data::RequestCancelled);
    }
    return fw::Level::Notify;
}

bool UtilityWindow::doWork()
{
    fw::ProgressRun progress(*this);
    cancelRequested_ = false;
    // Held in a named variable until the function returns; an unnamed result would be destroyed at
    // the end of this statement, before the work starts.
    const fw::ProgressRun::Running running = progress.start([this] { cancelRequested_ = true; });
    percentBar_->setValue(0);
    percentBar_->show();
    QCoreApplication::processEvents();
    const bool closes = work_([this, &progress](double percent) {
        progress.followTransaction();
        // Rounded down, so 99.6 shows as 99 and the bar does not look finished early.
        percentBar_->setValue(static_cast<int>(std::floor(percent)));
        if (progress.repaintDue())
            QCoreApplication::processEvents();
    });
    percentBar_->setValue(closes ? 100 : 0);
    return closes;
}

} // namespace corlane::cormisc
