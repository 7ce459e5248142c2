/*
 * Shows a progress dialog and runs a process from within ready(), with the window itself as the
 * observer. The process calls back rowDone(), which follows the transaction, updates the bar and
 * lets Qt deliver input. A click on Cancel thus reaches takeAccepted() in the middle of the run,
 * where it only asks the process to stop; the window closes after the run has returned.
 */
#include "framework/ProcessWindow.h"

#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "framework/core/RunRegistry.h"
#include "framework/core/WindowEnvironment.h"

#include <QCoreApplication>
#include <QDialog>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace corlane::fw {

namespace {

constexpr qint64 RepaintMilliseconds = 50;
// Has no "?" because takeAccepted() compares it with the object name as it stands.
constexpr const char* CancelControl = "Progress:Cancel";

QString percentText(int percent)
{
    // Only "%1" is a placeholder; the second "%" stays as text, so 40 gives "40% Completed".
    return QStringLiteral("%1% Completed").arg(percent);
}

} // namespace

ProcessWindow::ProcessWindow(data::Session& session, WindowEnvironment& environment, std::string procedureName,
                             ProcessClass& process)
    : WindowBase(session, environment, std::move(procedureName)), process_(process)
{
    // The widgets are children of the dialog, which deletes them; the member pointers do not own
    // them.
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
    // Closing at once is left to the case where no run is under way, since process_.run() would
    // otherwise still be working for a closed window.
    if (running_)
        process_.requestCancel();
    else
        close(data::RequestCancelled);
    return Level::Notify;
}

void ProcessWindow::ready()
{
    // Clears the flag on every way out, also when the run throws.
    struct Running {
        bool& flag;
        explicit Running(bool& running) : flag(running) { flag = true; }
        ~Running() { flag = false; }
    } running(running_);
    // Declared after `running`, so it is destroyed first: the run leaves the registry while
    // running_ is still true.
    const RunRegistry::Registration registration = environment().runs().enter([this] { process_.requestCancel(); });
    // Must be noted before applyRunModality(), which may replace it and later needs it to go back
    // to.
    modality_ = window().windowModality();
    applyRunModality();
    sinceRepaint_.start();

    outcome_ = process_.run(this);

    // A completed run shows 100 even if its last rows fell inside the repaint interval; otherwise
    // the bar stays at the point reached.
    showProgress(outcome_ == ProcessOutcome::Completed ? 100 : process_.percent());
    close(outcome_ == ProcessOutcome::Cancelled ? data::RequestCancelled : data::RequestCompleted);
}

void ProcessWindow::rowDone(const ProcessClass& process)
{
    // A handler that failed has closed the window: the work must not go on behind it.
    if (closing())
        process_.requestCancel();
    // Checked after each row because a transaction may begin or end with it, and before the events
    // below, so that input is already blocked elsewhere when they are delivered.
    applyRunModality();
    if (sinceRepaint_.elapsed() >= RepaintMilliseconds) {
        showProgress(process.percent());
        sinceRepaint_.restart();
    }
    // Cancel, close and quit requests arrive here, between two rows.
    QCoreApplication::processEvents();
}

void ProcessWindow::showProgress(int percent)
{
    // Skips needless repaints. The percent must lie in 0 to 100: the bar ignores a value outside
    // its range, and the text would then differ from it.
    if (thermometer_->value() == percent)
        return;
    thermometer_->setValue(percent);
    percentText_->setText(percentText(percent));
}

void ProcessWindow::applyRunModality()
{
    // While the run holds a transaction nothing else of the program may be used.
    const Qt::WindowModality wanted = session().transactionActive() ? Qt::ApplicationModal : modality_;
    QDialog& frame = window();
    // Without this return the window would be hidden and shown again after every row.
    if (frame.windowModality() == wanted)
        return;
    // Qt takes a new modality only while the window is hidden.
    frame.hide();
    frame.setWindowModality(wanted);
    frame.show();
}

} // namespace corlane::fw
