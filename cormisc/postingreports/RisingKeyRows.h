#pragma once
// The rows of a table under one value of an id key (a key of one numeric component), for a
// report that asks for id after id, mostly in rising order with small steps: the lines of a
// journal's invoices, the invoices of a journal's lines or of a check run's payments. Where
// each id would start a read of its own, one walk of the key serves every id a few steps past
// the last one asked, reading the ids in between as it goes. An id asked out of order or far
// past the last one is read on its own, as a single read would read it: with a fetch by the
// key when the key is unique, else with a walk of that id alone.
//
// The rows of an id are those a walk of that id alone would give, in the same order. The table's
// buffer is not left on the rows given: the caller puts a row in the buffer when it needs it
// there. The walk relies on nothing else moving the table's walk, nor adding or changing its
// rows, between two ids: a report that only reads the table.
//
// Given the fields a report prints, the walk reads only those (and the key's): its rows hold
// every other field as clear() leaves it. A row read on its own is read whole.

#include "cordata/Table.h"

#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace corlane::cormisc {

template <class T, class IdOf, class SetId>
class RisingKeyRows {
public:
    using Record = typename T::Record;

    // `idOf(row)` answers a row's id, `setId(row, id)` puts an id in the buffer before a read.
    RisingKeyRows(data::Table<T>& table, int key, bool unique, IdOf idOf, SetId setId,
                  std::span<const int> fields = {})
        : table_(table), key_(key), unique_(unique), idOf_(idOf), setId_(setId), fields_(fields)
    {
    }

    // The rows of `id` (none when it has none or the table cannot be read).
    const std::vector<Record>& rowsOf(std::int64_t id)
    {
        rows_.clear();
        const bool close = asked_ && id > lastId_ && id - lastId_ <= MostStep;
        asked_ = true;
        lastId_ = id;
        if (close && walking_) {
            takeRowsOf(id);
            return rows_;
        }
        walking_ = false;
        ahead_.reset();
        if (close) {
            startWalk(id);
            return rows_;
        }
        readAlone(id);
        return rows_;
    }

private:
    // How far past the last id asked the walk goes on: the ids in between are read and passed
    // over, which costs less than a read of its own only while they are few.
    static constexpr std::int64_t MostStep = 8;

    void startWalk(std::int64_t id)
    {
        table_.clear();
        setId_(table_.rec(), id);
        if (table_.set(key_) != 0)
            return;
        if (!fields_.empty())
            (void)table_.narrowWalk(fields_); // else the walk reads whole rows
        walking_ = true;
        readAhead();
        takeRowsOf(id);
    }

    // The rows of `id` from the walk's place on, passing over the ids before it; the first row
    // past it stays ahead for the next id.
    void takeRowsOf(std::int64_t id)
    {
        while (ahead_) {
            const std::int64_t rowId = idOf_(*ahead_);
            if (rowId > id)
                return;
            if (rowId == id)
                rows_.push_back(std::move(*ahead_));
            readAhead();
        }
    }

    // The walk's next row ahead; at the walk's end (or a failed read) the walk stops, and the
    // next id is read on its own.
    void readAhead()
    {
        if (table_.tryNext() == 0) {
            ahead_ = table_.rec();
            return;
        }
        ahead_.reset();
        walking_ = false;
    }

    void readAlone(std::int64_t id)
    {
        table_.clear();
        setId_(table_.rec(), id);
        if (unique_) {
            if (table_.tryFetch(key_) == 0)
                rows_.push_back(table_.rec());
            return;
        }
        if (table_.setPrefix(key_, 1) != 0)
            return;
        while (table_.tryNext() == 0)
            rows_.push_back(table_.rec());
    }

    data::Table<T>& table_;
    const int key_;
    const bool unique_;
    IdOf idOf_;
    SetId setId_;
    const std::span<const int> fields_; // none: whole rows
    bool asked_ = false;
    std::int64_t lastId_ = 0;
    bool walking_ = false;
    std::optional<Record> ahead_;
    std::vector<Record> rows_;
};

template <class T, class IdOf, class SetId>
RisingKeyRows<T, IdOf, SetId> risingKeyRows(data::Table<T>& table, int key, bool unique, IdOf idOf, SetId setId,
                                            std::span<const int> fields = {})
{
    return RisingKeyRows<T, IdOf, SetId>(table, key, unique, idOf, setId, fields);
}

} // namespace corlane::cormisc
