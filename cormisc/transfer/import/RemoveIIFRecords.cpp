/*
 * Works out a removal without touching the list, so that the user can be asked first; the plan
 * holds bare positions and fits only the list as it was then.
 */
#include "cormisc/transfer/import/RemoveIIFRecords.h"

#include <algorithm>

namespace corlane::cormisc {

IIFRemoval planIIFRemoval(const IIFRecords& records, std::size_t highlighted)
{
    IIFRemoval removal;
    std::vector<std::size_t> marked;
    for (std::size_t at = 0; at < records.size(); ++at)
        if (records[at].marked)
            marked.push_back(at);
    if (marked.size() < 2) {
        removal.question = "Are you sure you wish to remove this record?";
        if (highlighted < records.size())
            removal.positions = {highlighted};
        const std::size_t left = records.empty() ? 0 : records.size() - 1;
        // With the last of five records highlighted (4), four are left and the highlight moves to
        // min(4, 3) = 3.
        removal.highlightAfter = left == 0 ? 0 : std::min(highlighted, left - 1);
        return removal;
    }
    removal.question = "Are you sure you wish to remove|all the marked records?";
    removal.positions = marked;
    removal.highlightAfter = marked.front() == 0 ? 0 : marked.front() - 1;
    return removal;
}

void applyIIFRemoval(IIFRecords& records, const IIFRemoval& removal)
{
    // Erasing backwards keeps the smaller positions still to come pointing at their entries.
    for (auto at = removal.positions.rbegin(); at != removal.positions.rend(); ++at)
        if (*at < records.size())
            records.erase(records.begin() + static_cast<std::ptrdiff_t>(*at));
}

} // namespace corlane::cormisc
