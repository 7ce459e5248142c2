#include "host/WindowLeftOpen.h"

#include "framework/WindowBase.h"

namespace corlane::host {

namespace {

// How often a window at work by itself is looked at; its work's answer comes between events.
constexpr int WatchMilliseconds = 50;

} // namespace

void stopWhenLeftOpen(fw::WindowBase& window, const std::function<void()>& stop)
{
    if (window.closing())
        return;
    if (!window.worksByItself()) {
        stop();
        return;
    }
    window.addTimer(WatchMilliseconds, [&window, stop] {
        if (!window.closing() && !window.worksByItself())
            stop();
    });
}

} // namespace corlane::host
