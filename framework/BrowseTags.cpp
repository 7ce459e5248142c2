/*
 * Keeps a set of ids in a queue the caller owns, working through that queue's one buffer: an id is
 * written to the buffer, then added from there or looked up by it. Tagging and untagging can
 * therefore overwrite what the buffer held.
 */
#include "framework/BrowseTags.h"

#include <algorithm>

namespace corlane::fw {

bool BrowseTags::isTagged(std::int32_t id) const
{
    const std::vector<data::TagEntry>& entries = tags_.entries();
    // Scans the entries without a lookup through the buffer, so asking leaves the buffer alone.
    return std::any_of(entries.begin(), entries.end(), [id](const data::TagEntry& entry) { return entry.id == id; });
}

void BrowseTags::tag(std::int32_t id)
{
    if (isTagged(id))
        return;
    tags_.buffer.id = id;
    tags_.add(ascending(&data::TagEntry::id));
}

void BrowseTags::untag(std::int32_t id)
{
    tags_.buffer.id = id;
    while (tags_.get(&data::TagEntry::id) == 0)
        tags_.remove();
}

bool BrowseTags::toggle(std::int32_t id)
{
    if (isTagged(id)) {
        untag(id);
        return false;
    }
    tag(id);
    return true;
}

void BrowseTags::tagAll(const std::vector<std::int32_t>& ids)
{
    std::vector<std::int32_t> sorted = ids;
    std::sort(sorted.begin(), sorted.end());
    sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
    tags_.free();
    // Appended in id order, the queue keeps its order without a search per id.
    for (const std::int32_t id : sorted) {
        tags_.buffer.id = id;
        tags_.add();
    }
}

void BrowseTags::reverse(const std::vector<std::int32_t>& ids)
{
    // An id listed twice is toggled twice and ends as it began; unlike tagAll, nothing here drops
    // duplicates.
    for (const std::int32_t id : ids)
        toggle(id);
}

} // namespace corlane::fw
