#include "framework/core/WindowEnvironment.h"

#include "cordata/Session.h"

#include <algorithm>
#include <stdexcept>

namespace corlane::fw {

WindowEnvironment::~WindowEnvironment()
{
    // What is still open closes with the program, its window's steps run as at any close; each
    // one's session ends with it, before the company the program closes after this.
    for (const std::unique_ptr<StartedProcedure>& started : started_)
        if (!started->ended())
            started->stop();
    started_.clear();
}

std::unique_ptr<data::Session> WindowEnvironment::newSession() const
{
    if (!sessionSource_)
        throw std::logic_error("the program gives no sessions for procedures started beside their caller");
    return sessionSource_();
}

void WindowEnvironment::keepStarted(std::unique_ptr<StartedProcedure> started)
{
    releaseEnded();
    started_.push_back(std::move(started));
}

void WindowEnvironment::releaseEnded()
{
    std::erase_if(started_, [](const std::unique_ptr<StartedProcedure>& started) { return started->ended(); });
}

std::size_t WindowEnvironment::startedCount() const
{
    return static_cast<std::size_t>(std::count_if(started_.begin(), started_.end(),
        [](const std::unique_ptr<StartedProcedure>& started) { return !started->ended(); }));
}

WindowBase* WindowEnvironment::topWindow(const data::Session& session) const
{
    const auto found = windows_.find(&session);
    return found == windows_.end() || found->second.empty() ? nullptr : found->second.back();
}

void WindowEnvironment::pushWindow(const data::Session& session, WindowBase& window)
{
    windows_[&session].push_back(&window);
}

void WindowEnvironment::popWindow(const data::Session& session, const WindowBase& window)
{
    const auto found = windows_.find(&session);
    if (found == windows_.end())
        return;
    std::vector<WindowBase*>& open = found->second;
    // Normally the top one; a window of a session that closes out of turn leaves its place.
    const auto place = std::find(open.rbegin(), open.rend(), &window);
    if (place != open.rend())
        open.erase(std::next(place).base());
    if (open.empty())
        windows_.erase(found);
}

} // namespace corlane::fw
