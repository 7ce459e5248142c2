#pragma once
// The item rows (INMASTER) that issue lines of a run have changed and not yet written. An issue
// only lowers its item's quantity on hand; an item issued on many lines of a run is written once,
// with every issue taken off, instead of once per line. The held row is the row as a fetch
// would give it now: an issue line of a held item reads it from here, not from the table.
//
// The rows are written before anything reads or writes an item row in another way: before an
// "Add" or "Location" line, before an assembly ticket's items are read, and when the run's
// lines end (before its closing lines and reports).

#include "cordata/tables/INMASTER.h"
#include "cormisc/posting/engine/PostingRun.h"

#include <functional>
#include <map>
#include <string>

namespace corlane::cormisc {

class InventoryHeldItems {
public:
    // The held row of the item, or nullptr.
    const data::INMASTER::Record* find(std::string_view itemId) const;
    // Holds the INMASTER buffer's row, in place of the one held before.
    void hold(const data::INMASTER::Record& item);
    // Writes every held row over its stored row (read again by its id) and holds none. A
    // failure is logged as the issue's own write would log it ("INMaster Write Error",
    // INVdetail33). The INMASTER buffer is left on the last row written.
    void writeAll(PostingRun& run);
    void clear() { items_.clear(); }

private:
    std::map<std::string, data::INMASTER::Record, std::less<>> items_;
};

} // namespace corlane::cormisc
