#include "framework/ProcessWindow.h"

#include "cordata/Globals.h"

#include <QCoreApplication>
#include <QDialog>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace corlane::fw {

namespace {

constexpr const char* CancelControl = "Progress:Cancel";

QString percentText(int percent)
{
    return QStringLiteral("%1% Completed").arg(percent);
}

} // namespace

ProcessWindow::ProcessWindow(data::Session& session, WindowEnvironment& environment, std::string procedureName,
                             ProcessClass& process)
    : WindowBase(session, environment, std::move(procedureName)), process_(process)
{
    QDialog& frame = window();
    frame.setWindowTitle(QStringLiteral("Progress..."));
    thermometer_ = new QProgressBar(&frame);
    thermometer_->setRange(0, 100);
    thermometer_->setValue(0);
    userText_ = new QLabel(&frame);
    percentText_ = new QLabel(percentText(0), &frame);
    percentText_->setAlignment(Qt::AlignCenter);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), &frame);
    setEquate(*thermometer_, "?Progress:Thermometer");
    setEquate(*userText_, "?Progress:UserString");
    setEquate(*percentText_, "?Progress:PctText");
    setEquate(*cancel, CancelControl);

    auto* layout = new QVBoxLayout(&frame);
    layout->addWidget(thermometer_);
    layout->addWidget(userText_);
    layout->addWidget(percentText_);
    layout->addWidget(cancel, 0, Qt::AlignCenter);

    // Cancel is handled here: during the run it only requests the cancel.
    setOkControl({});
    setCancelControl({});
}

void ProcessWindow::setUserText(const std::string& text)
{
    userText_->setText(QString::fromStdString(text));
}

Level ProcessWindow::takeAccepted(QWidget& control)
{
    if (control.objectName() != QLatin1String(CancelControl))
        return WindowBase::takeAccepted(control);
    if (progress_.running())
        process_.requestCancel();
    else
        close(data::RequestCancelled);
    return Level::Notify;
}

void ProcessWindow::ready()
{
    const ProgressRun::Running running = progress_.start([this] { process_.requestCancel(); });

    outcome_ = process_.run(this);

    showProgress(outcome_ == ProcessOutcome::Completed ? 100 : process_.percent());
    close(outcome_ == ProcessOutcome::Cancelled ? data::RequestCancelled : data::RequestCompleted);
}

void ProcessWindow::rowDone(const ProcessClass& process)
{
    // A handler that failed has closed the window: the work must not go on behind it.
    if (closing())
        process_.requestCancel();
    progress_.followTransaction();
    if (progress_.repaintDue())
        showProgress(process.percent());
    // Cancel, close and quit requests arrive here, between two rows.
    QCoreApplication::processEvents();
}

void ProcessWindow::showProgress(int percent)
{
    if (thermometer_->value() == percent)
        return;
    thermometer_->setValue(percent);
    percentText_->setText(percentText(percent));
}

} // namespace corlane::fw
