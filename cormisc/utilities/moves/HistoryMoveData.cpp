/*
 * Stores moved lines as bare record ids plus runs of From sides, and rebuilds a full entry by
 * binary search when one is read.
 */
#include "cormisc/utilities/moves/HistoryMoveData.h"

#include <algorithm>

namespace corlane::cormisc {

void MovedTransQueue::push_back(const MovedTrans& moved)
{
    if (sides_.empty() || sides_.back().job.clip() != moved.TQJobFrom.clip() ||
        sides_.back().code.clip() != moved.TQCodeFrom.clip())
        sides_.push_back({ids_.size(), moved.TQJobFrom, moved.TQCodeFrom});
    ids_.push_back(moved.TQRecordID);
}

void MovedTransQueue::clear()
{
    ids_.clear();
    sides_.clear();
    // clear() alone keeps the capacity, which a large move may have grown.
    ids_.shrink_to_fit();
    sides_.shrink_to_fit();
}

MovedTrans MovedTransQueue::operator[](std::size_t at) const
{
    MovedTrans entry;
    entry.TQRecordID = ids_.at(at);
    // The run the entry belongs to: the last one that starts at or before it.
    const auto run = std::upper_bound(sides_.begin(), sides_.end(), at,
                                      [](std::size_t wanted, const FromSide& side) { return wanted < side.first; });
    // With runs starting at 0 and 3, entry 2 finds the run at 3 and steps back to 0.
    if (run != sides_.begin()) {
        entry.TQJobFrom = std::prev(run)->job;
        entry.TQCodeFrom = std::prev(run)->code;
    }
    return entry;
}

} // namespace corlane::cormisc
