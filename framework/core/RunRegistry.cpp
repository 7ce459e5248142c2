/*
 * Keeps the cancel handlers of the active runs in a list, each removed when its Registration is
 * released. A cancel request goes to the handlers, and the end of the last run calls the idle
 * handler.
 */
#include "framework/core/RunRegistry.h"

#include <utility>
#include <vector>

namespace corlane::fw {

// The source loses its registry pointer, so its destructor does not remove the entry a second
// time.
RunRegistry::Registration::Registration(Registration&& other) noexcept
    : registry_(std::exchange(other.registry_, nullptr)), entry_(other.entry_)
{
}

RunRegistry::Registration& RunRegistry::Registration::operator=(Registration&& other) noexcept
{
    if (this != &other) {
        // Ends the run held so far, which may call the idle handler before the new one is taken
        // over.
        release();
        registry_ = std::exchange(other.registry_, nullptr);
        entry_ = other.entry_;
    }
    return *this;
}

RunRegistry::Registration::~Registration()
{
    release();
}

void RunRegistry::Registration::release()
{
    if (registry_ != nullptr)
        std::exchange(registry_, nullptr)->leave(entry_);
}

RunRegistry::Registration RunRegistry::enter(std::function<void()> requestCancel)
{
    entries_.push_back(std::move(requestCancel));
    // List iterators survive other insertions and removals, so runs may end in any order.
    return Registration(this, std::prev(entries_.end()));
}

void RunRegistry::requestCancel()
{
    // A handler may end its run at once and so leave the list: work on a copy.
    const std::vector<Entry> handlers(entries_.begin(), entries_.end());
    for (const Entry& handler : handlers)
        if (handler)
            handler();
}

void RunRegistry::leave(std::list<Entry>::iterator entry)
{
    entries_.erase(entry);
    // Called after the removal, so active() is already false inside the handler.
    if (entries_.empty() && idle_)
        idle_();
}

} // namespace corlane::fw
