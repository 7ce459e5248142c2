#include "framework/core/WindowEnvironment.h"

#include <algorithm>

namespace corlane::fw {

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
