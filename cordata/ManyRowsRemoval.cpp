// TableManager::tryRemoveRows: the removal of many rows by their row ids, a statement for up to
// a hundred of them, with each row of a refused statement removed alone.

#include "cordata/TableManager.h"

#include "cordata/ColumnLayout.h"
#include "cordata/ErrorCodes.h"
#include "cordata/FaultInjector.h"
#include "cordata/Session.h"
#include "cordata/SqliteStore.h"
#include "cordata/StoreConnection.h"

#include <sqlite3.h>

#include <algorithm>
#include <mutex>
#include <string>

namespace corlane::data {

namespace {

// The rows one statement of tryRemoveRows removes.
constexpr std::size_t RowsPerRemove = 100;

// DELETE of the rows whose row ids are ?1..?rows.
std::string removeRowsSql(const TableDef& table, std::size_t rows)
{
    std::string sql = "DELETE FROM " + quoted(table.storedName()) + " WHERE rowid IN (";
    for (std::size_t row = 1; row <= rows; ++row)
        sql += (row > 1 ? ", ?" : "?") + std::to_string(row);
    return sql + ")";
}

// Whether the store's database holds a transaction open now. SQLite ends one itself after some
// failures of a write (of the disk, of memory); a server's store keeps it through any failed
// write (PgStatement runs each under a savepoint), and is answered as holding none.
bool transactionOpen(StoreConnection& store)
{
    return store.backend() == StoreBackend::Sqlite &&
           sqlite3_get_autocommit(static_cast<SqliteStore&>(store).handle()) == 0;
}

} // namespace

int TableManager::tryRemoveRows(std::span<const std::int64_t> rowIds, std::size_t& removed)
{
    removed = 0;
    if (const int code = ready())
        return code;
    if (rowIds.empty()) {
        session_.clearError();
        return ErrorCode::Ok;
    }
    std::lock_guard lock(store_->mutex());
    if (const int code = prepare(removeRows_, [&] { return removeRowsSql(table_, RowsPerRemove); }))
        return code;
    if (const int code = prepare(remove_, [&] { return TableSql::remove(table_); }))
        return code;
    if (const int code = writable())
        return code;
    if (std::find(rowIds.begin(), rowIds.end(), current_) != rowIds.end())
        current_ = 0;
    storedRow_ = 0; // the row this manager knew as stored may be among them
    // Each row of `rows` alone, as tryRemove() removes it.
    const auto removeEach = [&](std::span<const std::int64_t> rows) {
        for (const std::int64_t row : rows) {
            remove_.bindInt64(1, row);
            bool written = false;
            if (const int code = writeCurrentRow(remove_, FaultOperation::Delete, written))
                return code;
            ++removed; // a write the store dropped (written false) is done as tryRemove() answers it
        }
        return static_cast<int>(ErrorCode::Ok);
    };
    for (std::size_t start = 0; start < rowIds.size(); start += RowsPerRemove) {
        const std::span<const std::int64_t> rows = rowIds.subspan(start, std::min(RowsPerRemove, rowIds.size() - start));
        if (faultArmed()) [[unlikely]] {
            if (const int code = removeEach(rows))
                return code;
            continue;
        }
        // A short last statement names its last row again in the places left.
        for (std::size_t i = 0; i < RowsPerRemove; ++i)
            removeRows_.bindInt64(static_cast<int>(i) + 1, rows[std::min(i, rows.size() - 1)]);
        const bool inTransaction = transactionOpen(*store_);
        const int rc = removeRows_.step();
        const std::int64_t changed = rc == SQLITE_DONE ? removeRows_.changes() : 0;
        removeRows_.reset();
        if (rc == SQLITE_DONE) {
            ++*writes_;
            if (changed < static_cast<std::int64_t>(rows.size()))
                return session_.fail(ErrorCode::RecordNotFound); // removed by another station meanwhile
            removed += rows.size();
            continue;
        }
        if (transactionOpen(*store_) == inTransaction) {
            // The store took the statement back: its rows alone name the one it refuses.
            if (const int code = removeEach(rows))
                return code;
            continue;
        }
        if (const int code = writeFailed(rc))
            return code;
        removed += rows.size(); // dropped by the store, as a busy furniture store drops a write
    }
    session_.clearError();
    return ErrorCode::Ok;
}

} // namespace corlane::data
