#pragma once
// A copy of one record buffer, and the stale-write check built on it: before a form or a list
// writes back a whole row it read earlier, the stored row is read again and compared with the
// copy taken when it was read, so that a change another station made meanwhile is never
// overwritten. No Qt here.

#include "cordata/Dictionary.h"
#include "runtime/MessagePort.h"

#include <cstdint>
#include <memory>
#include <string_view>

namespace corlane::data {
class TableManager;
}

namespace corlane::fw {

class RecordSnapshot {
public:
    RecordSnapshot() = default;
    // Copies every field of `record`, a buffer of `table`.
    RecordSnapshot(const data::TableDef& table, const void* record);

    bool empty() const { return record_ == nullptr; }
    const data::TableDef& table() const { return *table_; }
    const void* record() const { return record_.get(); }
    // Copies the snapshot's fields into `record`, a buffer of the same table.
    void restoreInto(void* record) const;
    // Whether every field of `record` holds the snapshot's value.
    bool sameAs(const void* record) const;

private:
    const data::TableDef* table_ = nullptr;
    std::shared_ptr<void> record_;
};

// Copies every field of one buffer of `table` into another.
void copyRecord(const data::TableDef& table, const void* from, void* to);

enum class StoredRow {
    Unchanged,  // the stored row still holds the values read
    Changed,    // another station changed the row, or deleted it
    ReadFailed, // the row could not be read again; the session holds the error
};

// Reads row `rowId` of the manager's table again (found by the key values it had when it was
// read) and compares it with `whenRead`. The manager's buffer and current row are left as they
// were, so that the write can follow.
StoredRow checkStoredRow(data::TableManager& manager, std::int64_t rowId, const RecordSnapshot& whenRead);

// The message that refuses such a write; the caption names the window.
Message changedByAnotherStation(std::string_view caption);

} // namespace corlane::fw
