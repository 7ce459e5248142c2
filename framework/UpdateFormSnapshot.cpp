/*
 * Copies and compares records field by field, and on that basis tells whether a stored row is
 * still as it was read. checkStoredRow() borrows the manager's only buffer for its search, so it
 * works between two snapshots: the values as read, which lead to the row, and the values to write,
 * which go back at the end.
 */
#include "framework/UpdateFormSnapshot.h"

#include "cordata/ErrorCodes.h"
#include "cordata/FieldValue.h"
#include "cordata/TableManager.h"

namespace corlane::fw {

namespace {

bool holdsValue(const data::FieldDef& field)
{
    return !field.gap && field.member != nullptr;
}

std::shared_ptr<void> newRecord(const data::TableDef& table)
{
    // The table's own deleter goes along, since a void pointer does not tell which type to
    // destroy.
    return std::shared_ptr<void>(table.newRecord(), table.deleteRecord);
}

// The key that finds a row fastest: the primary key, else a unique one, else any.
int lookupKey(const data::TableDef& table)
{
    int found = -1;
    for (std::size_t k = 0; k < table.keys.size(); ++k) {
        const data::KeyDef& key = table.keys[k];
        if (key.primary)
            return static_cast<int>(k);
        // With keys plain, unique, unique the choice goes from 0 to 1 and stays there; a primary
        // key wins wherever it stands, and a table without keys gives -1.
        if (found < 0 || (key.unique && !table.keys[static_cast<std::size_t>(found)].unique))
            found = static_cast<int>(k);
    }
    return found;
}

} // namespace

void copyRecord(const data::TableDef& table, const void* from, void* to)
{
    for (const data::FieldDef& field : table.fields) {
        // Fields skipped here keep whatever the target record held.
        if (!holdsValue(field))
            continue;
        for (int element = 0; element < field.dim; ++element)
            data::writeField(field, to, element, data::readField(field, from, element));
    }
}

RecordSnapshot::RecordSnapshot(const data::TableDef& table, const void* record)
    : table_(&table), record_(newRecord(table))
{
    copyRecord(table, record, record_.get());
}

void RecordSnapshot::restoreInto(void* record) const
{
    if (!empty())
        copyRecord(*table_, record_.get(), record);
}

bool RecordSnapshot::sameAs(const void* record) const
{
    // An empty snapshot equals no record, so it can never pass for "nothing changed".
    if (empty())
        return false;
    for (const data::FieldDef& field : table_->fields) {
        if (!holdsValue(field))
            continue;
        for (int element = 0; element < field.dim; ++element)
            if (data::readField(field, record_.get(), element) != data::readField(field, record, element))
                return false;
    }
    return true;
}

StoredRow checkStoredRow(data::TableManager& manager, std::int64_t rowId, const RecordSnapshot& whenRead)
{
    const data::TableDef& table = manager.def();
    // The buffer holds what is about to be written; it is put back whatever the walk finds.
    const RecordSnapshot toWrite(table, manager.record());
    // The search takes its key values from the buffer, and the user may have edited a key field,
    // so the old values must be in place first.
    whenRead.restoreInto(manager.record());

    const int key = lookupKey(table);
    int code = key >= 0 ? manager.setPrefix(key, static_cast<int>(table.keys[static_cast<std::size_t>(key)].components.size()))
                        : manager.setStored();
    StoredRow state = StoredRow::Changed; // not found under the values it had: moved or deleted
    while (code == data::ErrorCode::Ok && (code = manager.tryNext()) == data::ErrorCode::Ok) {
        // A key that is not unique can lead to several rows: if 4, 7 and 9 share the values and 7
        // is wanted, the walk passes 4 and stops at 7.
        if (manager.rowId() == rowId) {
            state = whenRead.sameAs(manager.record()) ? StoredRow::Unchanged : StoredRow::Changed;
            break;
        }
    }
    // RecordNotAvailable is just the end of the walk and leaves the state at Changed.
    if (code != data::ErrorCode::Ok && code != data::ErrorCode::RecordNotAvailable)
        state = StoredRow::ReadFailed;

    toWrite.restoreInto(manager.record());
    // The walk may have stopped on another row or none, so the row is made current again along
    // with its values.
    manager.adoptRow(rowId);
    return state;
}

Message changedByAnotherStation(std::string_view caption)
{
    Message message;
    message.text = "This record was changed or deleted by another station after it was read here.|"
                   "Your changes have not been saved.";
    message.caption = caption;
    message.icon = MessageIcon::Exclamation;
    message.buttons = "&OK";
    return message;
}

} // namespace corlane::fw
