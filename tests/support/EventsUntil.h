#pragma once
// Runs the Qt event loop until a condition holds, for tests of windows that work beside their
// caller (a started window, a timer that closes one). No sleep: the loop looks every few
// milliseconds and gives up after ten seconds.

#include <QEventLoop>
#include <QObject>
#include <QTimer>

#include <functional>

namespace corlane::testsupport {

// False when `done` does not hold within ten seconds.
inline bool runEventsUntil(const std::function<bool()>& done)
{
    if (done())
        return true;
    QEventLoop loop;
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, &loop, [&] {
        if (done())
            loop.quit();
    });
    QTimer::singleShot(10000, &loop, [&] { loop.quit(); });
    look.start(5);
    loop.exec();
    return done();
}

} // namespace corlane::testsupport
