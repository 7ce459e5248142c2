/*
 * Maps each posting type to one routine: add() throws on a wiring fault, and find() answers a
 * pointer into the map itself.
 */
#include "cormisc/posting/engine/SourceRoutineTable.h"

#include <stdexcept>
#include <string>

namespace corlane::cormisc {

void SourceRoutineTable::add(std::uint8_t postType, PostingSourceRoutine routine)
{
    if (postingSourceName(postType) == nullptr)
        throw std::logic_error("posting type " + std::to_string(postType) + " has no source routine");
    if (!routine)
        throw std::logic_error("an empty source routine for posting type " + std::to_string(postType));
    if (!routines_.emplace(postType, std::move(routine)).second)
        throw std::logic_error("posting type " + std::to_string(postType) + " is registered twice");
}

const PostingSourceRoutine* SourceRoutineTable::find(std::uint8_t postType) const
{
    const auto found = routines_.find(postType);
    // A map does not move its entries when others are added, so the pointer stays good while more
    // types are registered.
    return found == routines_.end() ? nullptr : &found->second;
}

} // namespace corlane::cormisc
