#pragma once
// The rows of a table in groups that share the first component of a key (an invoice's lines, a
// receipt's applications), for a report that reads the groups in ascending id and mostly asks
// for the id one above the one before: one walk of the key serves such a run of groups, its
// pages growing as it goes, where a walk per group would start afresh each time. For the group
// whose id follows the one before, the walk goes on from where that group left it (the first
// row of a later group waiting in the buffer); any other group starts it again at its id.
//
// Only for a table that nothing else walks, reads or writes through this buffer while the
// report reads its groups (the row of a later group waits in the buffer, and another walk would
// take the walk over). Writes through another buffer of the table make the walk read on afresh
// from where it stands, so it never gives a row of a later group as it was before them. Given
// `fields`, the walk reads only those fields and the key's (data::Table::narrowWalk): the rows
// are then for reading only.

#include "cordata/Session.h"

#include <span>

namespace corlane::cormisc {

template <class T, class Id>
class FollowingGroupWalk {
public:
    FollowingGroupWalk(int key, Id T::Record::*id, std::span<const int> fields = {})
        : key_(key), id_(id), fields_(fields)
    {
    }

    // `take` with each row of group `id` in key order, the row in the table's buffer.
    template <class Take>
    void forEach(data::Table<T>& table, Id id, Take&& take)
    {
        if (!walking_ || id != static_cast<Id>(lastId_ + 1)) {
            table.clear();
            table.rec().*id_ = id;
            walking_ = table.set(key_) == 0;
            waiting_ = false;
            if (walking_ && !fields_.empty())
                (void)table.narrowWalk(fields_); // a walk not narrowed gives the same rows whole
            if (!walking_)
                return;
        }
        lastId_ = id;
        const typename T::Record& row = table.rec();
        for (;;) {
            if (!waiting_ && table.tryNext() != 0) {
                walking_ = false;
                return;
            }
            waiting_ = row.*id_ > id;
            if (waiting_)
                return;
            if (row.*id_ == id)
                take(row);
        }
    }

private:
    int key_;
    Id T::Record::*id_;
    std::span<const int> fields_; // the caller's, kept as long as the walk
    bool walking_ = false;
    bool waiting_ = false;
    Id lastId_ = 0;
};

} // namespace corlane::cormisc
