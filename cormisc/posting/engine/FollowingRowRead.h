#pragma once
// The rows of a table read one at a time by a unique whole-number key, for a run whose reads
// mostly ask for the id one above the id read before (a run's receipts, the invoices a run of
// receipts pays): one walk of the key serves such a run of ids, a page of rows for one query,
// where a fetch per id would ask once per row. A read of any other id starts the walk again
// from that id; an id the walk does not find is fetched, so a missing row answers as a fetch.
//
// The row read is the table's current row, as after a fetch, so it can be updated or removed;
// writing it leaves the walk where it was. Writes to the table by anyone else make the walk
// read on afresh from where it stands, so it never gives a row as it was before such a write.
// Another walk of the same table between two reads takes the table's walk over: the next read
// then finds some other row (or none) and starts again, as the id it reads is checked.

#include "cordata/Session.h"

#include <cstdint>

namespace corlane::cormisc {

template <class T, class Id>
class FollowingRowRead {
public:
    FollowingRowRead(int key, Id T::Record::*id) : key_(key), id_(id) {}

    // The row whose id is `id` into the table's buffer: 0, or the fetch's error code.
    int read(data::Table<T>& table, Id id)
    {
        const bool follows = walking_ && id == static_cast<Id>(lastId_ + 1);
        lastId_ = id;
        if (follows && table.tryNext() == 0 && table.rec().*id_ == id)
            return 0;
        table.clear();
        table.rec().*id_ = id;
        walking_ = table.set(key_) == 0 && table.tryNext() == 0;
        if (walking_ && table.rec().*id_ == id)
            return 0;
        walking_ = false;
        table.clear();
        table.rec().*id_ = id;
        return table.tryFetch(key_);
    }

private:
    int key_;
    Id T::Record::*id_;
    bool walking_ = false;
    Id lastId_ = 0;
};

} // namespace corlane::cormisc
