/*
 * Gives typed access to one table by forwarding calls to a TableManager it does not own, so the
 * buffer, walk and error state live there and are shared by wrappers of the same manager. Open
 * comes first; then key values go into the buffer before a set or fetch.
 */
#pragma once
// Access:T with the record type of T: the table manager of a generated table, its buffer read
// as `GLT.JournalNo`.

#include "cordata/TableManager.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>

namespace corlane::data {

template <class T>
class Table {
public:
    using Record = typename T::Record;

    explicit Table(TableManager& manager) : manager_(manager) {}

    // The cast is unchecked: the manager's table must be the one whose records have type
    // T::Record.
    Record& rec() { return *static_cast<Record*>(manager_.record()); }
    TableManager& manager() { return manager_; }
    const TableDef& def() const { return manager_.def(); }

    int open() { return manager_.open(); }
    int fetch(int key) { return manager_.fetch(key); }
    // Running off the end answers RecordNotAvailable without telling the error handler.
    int next() { return manager_.next(); }
    int previous() { return manager_.previous(); }
    int primeAutoInc() { return manager_.primeAutoInc(); }
    int insert() { return manager_.insert(); }
    int update() { return manager_.update(); }
    int remove() { return manager_.remove(); }

    int tryOpen() { return manager_.tryOpen(); }
    int tryFetch(int key) { return manager_.tryFetch(key); }
    int tryNext() { return manager_.tryNext(); }
    int tryPrevious() { return manager_.tryPrevious(); }
    int tryPrimeAutoInc() { return manager_.tryPrimeAutoInc(); }
    int tryInsert() { return manager_.tryInsert(); }
    int tryUpdate() { return manager_.tryUpdate(); }
    int tryUpdateFields(std::span<const int> fields) { return manager_.tryUpdateFields(fields); }
    // Writes the buffer's one set of values to the listed rows, 100 per statement: 250 ids take
    // three runs, the last naming its final id 51 times.
    int tryUpdateFieldsOfRows(std::span<const int> fields, std::span<const std::int64_t> rowIds)
    {
        return manager_.tryUpdateFieldsOfRows(fields, rowIds);
    }
    // fill(i) must put the values for rowIds[i] into the buffer; it runs while the store's mutex
    // is held.
    int tryUpdateFieldsOfEachRow(std::span<const int> fields, std::span<const std::int64_t> rowIds,
                                 const std::function<void(std::size_t)>& fill)
    {
        return manager_.tryUpdateFieldsOfEachRow(fields, rowIds, fill);
    }
    int tryRemove() { return manager_.tryRemove(); }

    void clear() { manager_.clear(); }
    int set(int key) { return manager_.set(key); }
    int setFirst(int key) { return manager_.setFirst(key); }
    int setLast(int key) { return manager_.setLast(key); }
    int setPrefix(int key, int components) { return manager_.setPrefix(key, components); }
    int setStored() { return manager_.setStored(); }
    // Call it after a set, since starting a walk drops the narrowing; update and remove refuse a
    // row read this way.
    int narrowWalk(std::span<const int> fields) { return manager_.narrowWalk(fields); }
    int readWholePages() { return manager_.readWholePages(); }
    int last(int key) { return manager_.last(key); }
    // Answers 0 on failure too; the session's error tells that from an empty table.
    std::int64_t records() { return manager_.records(); }
    std::int64_t keyEntries(int key) { return manager_.keyEntries(key); }
    std::int64_t prefixEntries(int key, int components) { return manager_.prefixEntries(key, components); }
    std::int64_t rowId() const { return manager_.rowId(); }
    void adoptRow(std::int64_t rowId) { manager_.adoptRow(rowId); }

private:
    TableManager& manager_;
};

} // namespace corlane::data
