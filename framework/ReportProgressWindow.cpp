/*
 * Runs a whole report inside ready(): a loop takes one process step, lets events in, and looks at
 * what they asked for before the next step. Button, key, close and quit handlers leave flags
 * through requestStop(), and the loop answers them, so the cancel questions do not interrupt a
 * step. The loop sets outcome_ before it closes the window, and the caller reads the result from
 * there.
 */
#include "framework/ReportProgressWindow.h"

#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "framework/KeyCodes.h"
#include "framework/core/RunRegistry.h"
#include "framework/core/WindowEnvironment.h"
#include "framework/report/ReportCancelQuestions.h"
#include "runtime/Picture.h"

#include <QCoreApplication>
#include <QDialog>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace corlane::fw {
namespace {

constexpr qint64 ReportRepaintMilliseconds = 50;
constexpr const char* ReportCancelControl = "Progress:Cancel";

} // namespace

ReportProgressWindow::ReportProgressWindow(data::Session& session, WindowEnvironment& environment,
                                           std::string procedureName, ReportProcess& process,
                                           const report::ReportDisplayTexts& texts, bool previewing)
    : WindowBase(session, environment, std::move(procedureName)),
      process_(process),
      texts_(texts),
      previewing_(previewing) {
    QDialog& frame = window();
    frame.setWindowTitle(QString::fromStdString(previewing ? texts.progressTitlePreview : texts.progressTitlePrint));
    thermometer_ = new QProgressBar(&frame);
    thermometer_->setRange(0, 100);
    thermometer_->setValue(0);
    thermometer_->setTextVisible(false);
    auto* userText = new QLabel(QString::fromStdString(texts.progressUserText), &frame);
    userText->setAlignment(Qt::AlignCenter);
    percentText_ = new QLabel(QString::fromStdString(texts.progressPercentText), &frame);
    percentText_->setAlignment(Qt::AlignCenter);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), &frame);
    setEquate(*thermometer_, "?Progress:Thermometer");
    setEquate(*userText, "?Progress:UserString");
    setEquate(*percentText_, "?Progress:PctText");
    setEquate(*cancel, ReportCancelControl);

    auto* layout = new QVBoxLayout(&frame);
    layout->addWidget(thermometer_);
    layout->addWidget(userText);
    layout->addWidget(percentText_);
    layout->addWidget(cancel, 0, Qt::AlignCenter);
    frame.setMinimumWidth(300);

    // Cancel and Escape only request the stop; the questions come between two rows.
    setOkControl({});
    setCancelControl({});
    onAccepted(ReportCancelControl, [this] {
        requestStop(false);
        return Level::Notify;
    });
    onAlertKey(EscKeyCode, [this] {
        requestStop(true);
        return Level::Notify;
    });
}

void ReportProgressWindow::requestStop(bool byEscape) {
    // With no loop running nobody would read the flags, so the window closes at once and outcome_
    // stays as it was.
    if (!running_) {
        close(data::RequestCancelled);
        return;
    }
    stopRequested_ = true;
    // The latest request wins: Escape followed by the Cancel button before the next check leaves
    // this false.
    stoppedByEscape_ = byEscape;
}

Level ReportProgressWindow::takeCloseRequest() {
    // The close button stops this report only, not the run (a posting) that may have called it.
    requestStop(false);
    return Level::Notify;
}

void ReportProgressWindow::ready() {
    // Clears running_ on every way out of ready(), an exception included, so later requests close
    // the window instead of waiting for a loop that has ended.
    struct Running {
        bool& flag;
        explicit Running(bool& running) : flag(running) { flag = true; }
        ~Running() { flag = false; }
    } running(running_);
    // The named local keeps the run registered until ready() returns; a quit request then arrives
    // as an ordinary stop, not as an Escape.
    const RunRegistry::Registration registration = environment().runs().enter([this] { requestStop(false); });
    // Remembered before applyRunModality() can change it. Read later, it could already be
    // application-modal, and the window would not go back after the transaction.
    modality_ = window().windowModality();
    applyRunModality();
    sinceRepaint_.start();

    for (;;) {
        // A handler that failed has closed the window: the report must not go on behind it.
        if (closing()) {
            outcome_ = ReportProgressOutcome::Cancelled;
            break;
        }
        if (stopRequested_ && takeStopRequest()) {
            break;
        }
        const StepResult result = process_.step();
        // Runs before the result is looked at, so input is taken after the last row too. A stop
        // requested there is not asked about: a Done result still ends the run as Completed.
        rowDone();
        if (result == StepResult::Done) {
            outcome_ = ReportProgressOutcome::Completed;
            break;
        }
        if (result == StepResult::Stopped) {
            outcome_ = ReportProgressOutcome::Stopped;
            break;
        }
    }
    // Repaints are spaced by time, so a short or fast run may not have shown its last percentages;
    // this brings the bar to its end.
    if (outcome_ == ReportProgressOutcome::Completed) {
        showProgress(100);
    }
    // A partial preview closes as completed because there are pages to show; Cancelled and Stopped
    // both close as cancelled, and outcome_ tells them apart.
    const bool completed = outcome_ == ReportProgressOutcome::Completed || outcome_ == ReportProgressOutcome::PartialPreview;
    close(completed ? data::RequestCompleted : data::RequestCancelled);
}

// Asks the cancel questions; true when the run ends here (outcome_ says how).
bool ReportProgressWindow::takeStopRequest() {
    // Cleared before the questions, so a request that arrives while they are open survives and is
    // asked about before the next row.
    stopRequested_ = false;
    switch (report::askReportCancel(session().context().messages(), texts_, previewing_, process_.hasPages())) {
    case report::ReportCancelAnswer::GoOn:
        return false;
    case report::ReportCancelAnswer::GoOnOneRowAtATime:
        // Stays true for the rest of the run, even if a later request ends the report.
        ignoredCancel_ = true;
        return false;
    case report::ReportCancelAnswer::Stop:
        outcome_ = ReportProgressOutcome::Cancelled;
        return true;
    case report::ReportCancelAnswer::StopAndPreview:
        outcome_ = ReportProgressOutcome::PartialPreview;
        return true;
    }
    return false;
}

void ReportProgressWindow::rowDone() {
    // Checked after each row because a step may have begun or ended a transaction.
    applyRunModality();
    if (sinceRepaint_.elapsed() >= ReportRepaintMilliseconds) {
        showProgress(process_.percent());
        sinceRepaint_.restart();
    }
    // Cancel, Escape and quit requests arrive here, between two rows.
    QCoreApplication::processEvents();
}

void ReportProgressWindow::showProgress(int percent) {
    // shownPercent_ starts at -1, so the first call passes even with 0; after that an unchanged
    // percentage costs no repaint.
    if (percent == shownPercent_) {
        return;
    }
    shownPercent_ = percent;
    thermometer_->setValue(percent);
    // The percentage in three places, then the display text: " 42% Completed".
    const std::string number = format(Decimal(percent), "N3");
    percentText_->setText(QString::fromStdString(number + texts_.progressPercentText));
}

void ReportProgressWindow::applyRunModality() {
    // While the run holds a transaction nothing else of the program may be used.
    const Qt::WindowModality wanted = session().transactionActive() ? Qt::ApplicationModal : modality_;
    QDialog& frame = window();
    // Without this test the window would be hidden and shown again after every row.
    if (frame.windowModality() == wanted) {
        return;
    }
    // Qt takes a new modality only while the window is hidden.
    frame.hide();
    frame.setWindowModality(wanted);
    frame.show();
}

} // namespace corlane::fw
