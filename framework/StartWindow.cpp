#include "framework/StartWindow.h"

#include <QCoreApplication>
#include <QMetaObject>

namespace corlane::fw {

StartedWindow::~StartedWindow()
{
    // The window first: its end may still touch the session's buffers.
    window_.reset();
    session_.reset();
}

void StartedWindow::end(WindowEnvironment& environment, std::exception_ptr failure)
{
    ended_ = true;
    if (failure)
        environment.keepStartedFailure(failure);
    // Not now: the window's own handler is still on the stack. The environment may be gone by
    // the time the event loop comes back (the program's end, a test's end).
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [&environment, lifetime = environment.lifetime()] {
            if (!lifetime.expired())
                environment.releaseEnded();
        },
        Qt::QueuedConnection);
}

} // namespace corlane::fw
