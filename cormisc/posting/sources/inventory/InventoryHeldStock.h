#pragma once
// The stock rows (INITEM) that issue lines of a run have changed and not yet written. An issue
// takes its quantity out of the stock row of its item's location and bin; a row issued from on
// many lines of a run is written once, with every issue taken off, instead of once per line. The
// held row is the row as a fetch would give it now: an issue from a held row reads it from here,
// not from the table. A row that an issue empties (nothing on hand, nothing pending) is deleted
// then, and is no longer held.
//
// The rows are written where the run writes its held item rows (InventoryHeldItems.h): before
// anything reads or writes a stock row in another way ("Add" and "Location" lines, an assembly
// ticket's preparation) and when the run's lines end.

#include "cordata/tables/INITEM.h"
#include "cormisc/posting/engine/PostingRun.h"

#include <map>
#include <string>
#include <tuple>

namespace corlane::cormisc {

class InventoryHeldStock {
public:
    // The held row of the place (item, location and bin) of `row`, or nullptr.
    data::INITEM::Record* find(const data::INITEM::Record& row);
    // Holds the row, in place of the one held before.
    void hold(const data::INITEM::Record& row);
    // Holds the row of that place no longer.
    void drop(const data::INITEM::Record& row);
    // Writes every held row over its stored row (read again by its place) and holds none. A
    // failure is logged as the issue's own write would log it ("INItem Write Error",
    // INVdetail19). The INITEM buffer is left on the last row written.
    void writeAll(PostingRun& run);
    void clear() { rows_.clear(); }

private:
    using Place = std::tuple<std::string, std::string, std::string>; // item, location, bin
    static Place placeOf(const data::INITEM::Record& row);

    std::map<Place, data::INITEM::Record> rows_;
};

} // namespace corlane::cormisc
