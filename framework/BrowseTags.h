#pragma once
// The tags of a list: the ids of the tagged rows, kept in a program-wide queue such as TAGQUE
// in id order, so that the procedure the list hands them to finds them there. No Qt here.

#include "cordata/GlobalQueues.h"
#include "runtime/Queue.h"

#include <cstdint>
#include <vector>

namespace corlane::fw {

class BrowseTags {
public:
    explicit BrowseTags(Queue<data::TagEntry>& tags) : tags_(tags) {}

    Queue<data::TagEntry>& queue() { return tags_; }
    bool isTagged(std::int32_t id) const;
    void tag(std::int32_t id);
    void untag(std::int32_t id);
    // Tags an untagged id and untags a tagged one; answers whether it is tagged now.
    bool toggle(std::int32_t id);
    // Tag all: the queue holds exactly `ids` (every row of the list's view).
    void tagAll(const std::vector<std::int32_t>& ids);
    // Untag all: the queue is emptied.
    void untagAll() { tags_.free(); }
    // Every id of `ids` turned over.
    void reverse(const std::vector<std::int32_t>& ids);

private:
    Queue<data::TagEntry>& tags_;
};

} // namespace corlane::fw
