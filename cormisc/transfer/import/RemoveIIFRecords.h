#pragma once
// Removing entries from the QuickBooks import's list of records: the highlighted entry, or every
// marked entry when two or more are marked, with the question the user is asked first and the
// row that is highlighted afterwards.

#include "cormisc/transfer/import/IIFEntries.h"

#include <cstddef>
#include <string>
#include <vector>

namespace corlane::cormisc {

struct IIFRemoval {
    std::string question;
    std::vector<std::size_t> positions; // from 0, ascending
    std::size_t highlightAfter = 0;     // from 0, in the list as it is after the removal
};

IIFRemoval planIIFRemoval(const IIFRecords& records, std::size_t highlighted);
// Removes the planned entries, from the last to the first.
void applyIIFRemoval(IIFRecords& records, const IIFRemoval& removal);

} // namespace corlane::cormisc
