#pragma once
// Total rows held in memory while the lines of a check raise them, and written once.
//
// The lines of a check add to the same few rows of a table (the employee's state and locality
// totals and their year rows, the states' run totals): read, raised and rewritten line after
// line, while only the last write stays. A HeldRows reads a row the first time a line asks for
// it (or adds it, when the caller's read does), keeps it, lets the later lines raise the kept
// copy, and writes every kept row once when its owner is done with them (writeAll), in the order
// they were first held.
//
// The rows written are those a write per line would have left: each raise is the same sum on the
// same running figure, and after each one the held decimals are rounded to their places, as a
// write rounds them in the buffer. The owner holds rows only over work that neither reads nor
// writes those rows by any other means, and writes them before such work and before its
// transaction ends. A row whose write fails is logged once, with the tag of its last raise,
// where a write per line logged it line after line.
//
// Between a read and writeAll the table's buffer is the caller's to use: writeAll reads each row
// again and leaves the buffer on the last one written.

#include "cordata/ColumnLayout.h"
#include "cordata/Session.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <utility>
#include <vector>

namespace corlane::cormisc::payroll {

// The decimal columns of a table's layout: those a write rounds to their places in the buffer.
std::vector<data::Column> decimalColumnsOf(const data::TableDef& table);
// The record's decimals as a write leaves them in the buffer: rounded to their places. One that
// does not fit its field is left for the write to refuse.
void roundDecimalsAsWritten(const std::vector<data::Column>& decimals, void* record);

// The decimal columns of a table, for rounding its records again and again: where each decimal
// lies in the record and its places, side by side in a short list, so that a record whose
// decimals are at their places already (nearly every one) is passed over without reading the
// columns' layout.
class DecimalColumns {
public:
    explicit DecimalColumns(const data::TableDef& table);
    // As roundDecimalsAsWritten above.
    void roundAsWritten(void* record) const;

private:
    struct Place {
        std::int32_t offset; // of the decimal in the record
        std::int32_t places; // the column's
    };
    std::vector<data::Column> columns_;
    std::vector<Place> places_; // of columns_, in the same order; empty when a column has no offset
};

template <class T>
class HeldRows {
public:
    using Record = typename T::Record;

    // `key`: a unique key of the table, by which writeAll reads each row again.
    explicit HeldRows(int key) : key_(key) {}
    HeldRows(const HeldRows&) = delete;
    HeldRows& operator=(const HeldRows&) = delete;

    // The held row that `isRow` answers true for. When none is held, `read()` puts the row into
    // the table's buffer and answers 0 (or its error code, given back in `code`, and nullptr);
    // the row read is then held, unless it is a row already held under other key values.
    template <class IsRow, class Read>
    Record* row(data::Session& session, IsRow isRow, Read read, int& code)
    {
        code = 0;
        if (Record* held = find(isRow))
            return held;
        if ((code = read()) != 0)
            return nullptr;
        data::Table<T>& table = session.access<T>();
        const std::int64_t rowId = table.rowId();
        for (Held& held : rows_)
            if (held.rowId == rowId)
                return &held.row;
        rows_.push_back(Held{table.rec(), rowId, {}, false});
        return &rows_.back().row;
    }

    // The held row that `isRow` answers true for; nullptr when none is held.
    template <class IsRow>
    Record* find(IsRow isRow)
    {
        for (Held& held : rows_)
            if (isRow(held.row))
                return &held.row;
        return nullptr;
    }

    // After a raise of a held row: its decimals as a write leaves them, and `writeTag`, the tag a
    // failed write of the row logs.
    void raised(Record& row, std::string writeTag)
    {
        decimals().roundAsWritten(&row);
        noteWriteTag(row, std::move(writeTag));
    }

    // The tag a failed write of the held row logs (the last one noted).
    void noteWriteTag(const Record& row, std::string writeTag)
    {
        for (Held& held : rows_)
            if (&held.row == &row)
                held.writeTag = std::move(writeTag);
    }

    // Every held row written over its stored row, in the order first held, then let go. A row
    // that cannot be read again or written is handed to `failed(code, writeTag)`.
    template <class Failed>
    void writeAll(data::Session& session, Failed failed)
    {
        data::Table<T>& table = session.access<T>();
        for (const Held& held : rows_) {
            table.rec() = held.row;
            int code = table.tryFetch(key_);
            if (code == 0) {
                table.rec() = held.row;
                code = table.tryUpdate();
            }
            if (code != 0)
                failed(code, held.writeTag);
        }
        rows_.clear();
    }

    // Gives the table's buffer the held row that `isRow` answers true for, as the table's current
    // row, and answers true; answers false when none is held.
    template <class IsRow>
    bool load(data::Session& session, IsRow isRow)
    {
        for (Held& held : rows_)
            if (isRow(held.row)) {
                loadInto(session.access<T>(), held);
                return true;
            }
        return false;
    }

    // The row the caller has just read or added into the table's buffer is held from now on.
    // When that stored row is held already (read under other key values), the buffer takes the
    // held row instead: the store does not have its raises yet.
    void holdRead(data::Session& session)
    {
        data::Table<T>& table = session.access<T>();
        if (Held* held = heldAt(table.rowId())) {
            loadInto(table, *held);
            return;
        }
        rows_.push_back(Held{table.rec(), table.rowId(), {}, false});
    }

    // The buffer as the caller would have written it over its current row, when that row is held:
    // the held row takes the buffer, its decimals as a write leaves them (in the buffer too), and
    // `writeTag`, and the answer is true. False when the current row is not held.
    bool raiseFromBuffer(data::Session& session, std::string writeTag)
    {
        data::Table<T>& table = session.access<T>();
        Held* held = heldAt(table.rowId());
        if (held == nullptr)
            return false;
        decimals().roundAsWritten(&table.rec());
        held->row = table.rec();
        held->writeTag = std::move(writeTag);
        held->raisedSinceRead = true;
        return true;
    }

    // The held rows raised since they were read written over their stored rows, in the order first
    // held, then every held row let go; a row that cannot be read again or written is handed to
    // `failed(code, writeTag)`. The buffer is left on the row it stood on, with that row's raises
    // when it is held.
    template <class Failed>
    void writeRaised(data::Session& session, Failed failed)
    {
        data::Table<T>& table = session.access<T>();
        const std::int64_t rowId = table.rowId();
        const Record buffer = table.rec();
        std::vector<std::pair<int, std::string>> failures;
        for (const Held& held : rows_) {
            if (!held.raisedSinceRead)
                continue;
            // The table's current row is read again only when it is another row.
            int code = 0;
            if (table.rowId() != held.rowId) {
                table.rec() = held.row;
                code = table.tryFetch(key_);
            }
            if (code == 0) {
                table.rec() = held.row;
                code = table.tryUpdate();
            }
            if (code != 0)
                failures.emplace_back(code, held.writeTag);
        }
        const Held* current = heldAt(rowId);
        table.rec() = current != nullptr ? current->row : buffer;
        if (table.rowId() != rowId)
            table.adoptRow(rowId);
        rows_.clear();
        for (const auto& [code, writeTag] : failures)
            failed(code, writeTag);
    }

    // The table's buffer as writeRaised leaves it, with the rows kept held: when the current row
    // is held, the buffer takes the held row.
    void settleBuffer(data::Session& session)
    {
        data::Table<T>& table = session.access<T>();
        if (const Held* current = heldAt(table.rowId()))
            table.rec() = current->row;
    }

    // Every held row let go unwritten.
    void dropAll() { rows_.clear(); }

    bool empty() const { return rows_.empty(); }

private:
    struct Held {
        Record row;
        std::int64_t rowId = 0;
        std::string writeTag;
        bool raisedSinceRead = false;
    };

    Held* heldAt(std::int64_t rowId)
    {
        if (rowId == 0)
            return nullptr;
        for (Held& held : rows_)
            if (held.rowId == rowId)
                return &held;
        return nullptr;
    }

    // The held row into the buffer as the current row; when it is the current row already, the
    // table keeps what it knows of the row as stored, so that a write sends only what changed.
    static void loadInto(data::Table<T>& table, const Held& held)
    {
        table.rec() = held.row;
        if (table.rowId() != held.rowId)
            table.adoptRow(held.rowId);
    }

    static const DecimalColumns& decimals()
    {
        static const DecimalColumns columns(T::def());
        return columns;
    }

    int key_;
    std::deque<Held> rows_; // a deque: a row handed out stays where it is while others are added
};

} // namespace corlane::cormisc::payroll
