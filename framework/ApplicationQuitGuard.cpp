#include "framework/ApplicationQuitGuard.h"

#include "cordata/Globals.h"
#include "framework/core/RunRegistry.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace corlane::fw {

namespace {

// A signal handler can reach nothing but what it is given at file level: the write end of the
// guard's pipe. It is set only while a guard owns SIGTERM.
volatile std::sig_atomic_t terminatePipe = -1;
struct sigaction previousTerminate {};

extern "C" void onTerminate(int)
{
    const int saved = errno;
    const char byte = 't';
    const ssize_t written = ::write(terminatePipe, &byte, 1);
    static_cast<void>(written); // a full pipe already holds a request
    errno = saved;
}

} // namespace

ApplicationQuitGuard::ApplicationQuitGuard(QCoreApplication& application, RunRegistry& runs, data::Globals& globals,
                                           std::function<void()> quit)
    : application_(application), runs_(runs), globals_(globals), quit_(std::move(quit))
{
    if (!quit_)
        quit_ = [] { QCoreApplication::quit(); };
    if (auto* gui = qobject_cast<QGuiApplication*>(&application_); gui != nullptr)
        gui->setQuitOnLastWindowClosed(false);
    application_.installEventFilter(this);
    runs_.setIdleHandler([this] { runsEnded(); });
    catchesTerminate_ = catchTerminate();
}

ApplicationQuitGuard::~ApplicationQuitGuard()
{
    runs_.setIdleHandler({});
    application_.removeEventFilter(this);
    releaseTerminate();
}

bool ApplicationQuitGuard::holdQuit()
{
    if (runs_.active()) {
        quitPending_ = true;
        runs_.requestCancel();
        return true;
    }
    if (globals_.WE_CantCloseNow > 0) {
        globals_.WE_MustClose = 1;
        return true;
    }
    return false;
}

void ApplicationQuitGuard::requestQuit()
{
    if (!holdQuit())
        quit_();
}

bool ApplicationQuitGuard::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &application_ && event->type() == QEvent::Quit && holdQuit())
        return true;
    return false;
}

void ApplicationQuitGuard::runsEnded()
{
    if (!quitPending_)
        return;
    quitPending_ = false;
    // Not from inside the run's last steps: once they have all unwound.
    QMetaObject::invokeMethod(this, [this] { requestQuit(); }, Qt::QueuedConnection);
}

bool ApplicationQuitGuard::catchTerminate()
{
    if (terminatePipe != -1)
        return false;
    if (::pipe2(pipe_, O_CLOEXEC | O_NONBLOCK) != 0)
        return false;
    terminatePipe = pipe_[1];
    struct sigaction action {};
    action.sa_handler = onTerminate;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    if (::sigaction(SIGTERM, &action, &previousTerminate) != 0) {
        terminatePipe = -1;
        ::close(pipe_[0]);
        ::close(pipe_[1]);
        pipe_[0] = pipe_[1] = -1;
        return false;
    }
    notifier_ = new QSocketNotifier(pipe_[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, [this] { takeTerminate(); });
    return true;
}

void ApplicationQuitGuard::releaseTerminate()
{
    if (!catchesTerminate_)
        return;
    // Should the old handler not come back, ours stays and its writes to descriptor -1 fail
    // harmlessly: SIGTERM is then ignored rather than lost into a closed pipe.
    if (::sigaction(SIGTERM, &previousTerminate, nullptr) != 0) {
    }
    terminatePipe = -1;
    delete notifier_;
    notifier_ = nullptr;
    ::close(pipe_[0]);
    ::close(pipe_[1]);
    catchesTerminate_ = false;
}

void ApplicationQuitGuard::takeTerminate()
{
    // Several signals before the loop came round are one request.
    char bytes[64];
    while (::read(pipe_[0], bytes, sizeof bytes) > 0) {
    }
    requestQuit();
}

} // namespace corlane::fw
