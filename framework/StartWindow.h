#pragma once
// Starts a window procedure beside its caller, as the suite's START does: the window gets a new
// session of the program's company (its own record buffers and request codes), opens modeless
// and the call returns at once, so the caller goes on with its work while the window is open.
// The window environment keeps the window and its session until the window has closed, then
// lets both go; whatever is still open closes when the environment ends (the program's end).
//
//     startWindow<PleaseWaitWindow>(environment);
//
// A failure of the window's handlers cannot reach the caller, who has long gone on: the
// environment keeps the first one (startedFailure).

#include "cordata/Session.h"
#include "framework/WindowBase.h"
#include "framework/core/WindowEnvironment.h"

#include <exception>
#include <memory>
#include <utility>

namespace corlane::fw {

// What the environment keeps of a started window: the window and its session.
class StartedWindow : public StartedProcedure {
public:
    StartedWindow(std::unique_ptr<data::Session> session, std::unique_ptr<WindowBase> window)
        : session_(std::move(session)), window_(std::move(window)) {}
    ~StartedWindow() override;

    void stop() override { window_->stopStarted(); }
    bool ended() const override { return ended_; }
    // The window has wound up: the environment may let it go once the event loop is back.
    void end(WindowEnvironment& environment, std::exception_ptr failure);

private:
    std::unique_ptr<data::Session> session_; // outlives the window that works on it
    std::unique_ptr<WindowBase> window_;
    bool ended_ = false;
};

// Starts the window, made as Window(session, environment, args...), and answers it while it is
// open (it must not be used once it has closed).
template <class Window, class... Args>
Window& startWindow(WindowEnvironment& environment, Args&&... args)
{
    std::unique_ptr<data::Session> session = environment.newSession();
    auto window = std::make_unique<Window>(*session, environment, std::forward<Args>(args)...);
    Window& started = *window;
    auto kept = std::make_unique<StartedWindow>(std::move(session), std::move(window));
    StartedWindow& holder = *kept;
    environment.keepStarted(std::move(kept));
    started.start([&holder, &environment](std::exception_ptr failure) { holder.end(environment, failure); });
    return started;
}

} // namespace corlane::fw
