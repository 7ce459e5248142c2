#include "framework/ProgressRun.h"

#include "cordata/Session.h"
#include "framework/WindowBase.h"
#include "framework/core/WindowEnvironment.h"

#include <QDialog>

#include <chrono>
#include <utility>

namespace corlane::fw {

ProgressRun::ProgressRun(WindowBase& window, Clock clock) : window_(window), clock_(std::move(clock)) {}

ProgressRun::Running ProgressRun::start(Hook requestCancel)
{
    return Running(*this, std::move(requestCancel), nullptr, {});
}

ProgressRun::Running ProgressRun::start(Hook requestCancel, Hook& hook, Hook redisplay)
{
    return Running(*this, std::move(requestCancel), &hook, std::move(redisplay));
}

ProgressRun::Running::Running(ProgressRun& progress, Hook requestCancel, Hook* hook, Hook redisplay)
    : progress_(progress),
      registration_(progress.window_.environment().runs().enter(std::move(requestCancel))),
      hook_(hook)
{
    progress_.ownModality_ = progress_.window_.window().windowModality();
    progress_.lastRepaint_ = progress_.now();
    progress_.followTransaction();
    // Last, so that nothing can fail between taking the hook and this object owning it.
    if (hook_ != nullptr)
        earlier_ = std::exchange(*hook_, std::move(redisplay));
    progress_.running_ = true;
}

ProgressRun::Running::~Running()
{
    if (hook_ != nullptr)
        *hook_ = std::move(earlier_);
    // Leaving the registry lets a quit that waited for the run go on; until then the window's
    // close requests still only request the run's cancel.
    registration_ = RunRegistry::Registration();
    progress_.running_ = false;
}

void ProgressRun::followTransaction()
{
    // While the run holds a transaction nothing else of the program may be used.
    const Qt::WindowModality wanted = window_.session().transactionActive() ? Qt::ApplicationModal : ownModality_;
    QDialog& frame = window_.window();
    if (frame.windowModality() == wanted)
        return;
    // Qt takes a new modality only while the window is hidden.
    frame.hide();
    frame.setWindowModality(wanted);
    frame.show();
}

bool ProgressRun::repaintDue()
{
    const std::int64_t time = now();
    if (time - lastRepaint_ < RepaintMilliseconds)
        return false;
    lastRepaint_ = time;
    return true;
}

std::int64_t ProgressRun::now() const
{
    if (clock_)
        return clock_();
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

} // namespace corlane::fw
