/*
 * Copies stores of the company into single SQLite files and opens or checks such files afterwards.
 * snapshotStore picks the way by the store's backend: SQLite's backup calls for a SQLite store,
 * otherwise a copy row by row through copyTableRows, into tables that applySchema makes first.
 * Both ways hold the store's mutex while they copy and end by setting the file's journal mode to
 * DELETE. The inner steps pass SQLite result codes around, which the snapshot functions turn into
 * data-layer codes at their end.
 */
#include "cormisc/backup/StoreSnapshot.h"

#include "cordata/ColumnLayout.h"
#include "cordata/Company.h"
#include "cordata/ErrorCodes.h"
#include "cordata/FaultInjector.h"
#include "cordata/Schema.h"
#include "cordata/SqlStatement.h"
#include "cordata/SqliteStore.h"
#include "cordata/tables/AllTables.h"

#include <sqlite3.h>

#include <memory>
#include <mutex>

namespace corlane::cormisc::backup {

namespace {

namespace ErrorCode = data::ErrorCode;

// "rowid", every field's column, every folded key text: all a row is made of.
std::vector<std::string> rowColumns(const data::TableDef& table)
{
    // The entries of layout.folded are positions in layout.columns, not names. With columns Name
    // and City and folded {0}, the list is rowid, Name, City and the folded column of Name. The
    // select and the insert are both built from this one list, so a value's position is the same
    // in both.
    const data::ColumnLayout layout = data::layoutOf(table);
    std::vector<std::string> columns{"rowid"};
    for (const data::Column& column : layout.columns)
        columns.push_back(column.name);
    for (int folded : layout.folded)
        columns.push_back(data::foldedColumnName(layout.columns[static_cast<std::size_t>(folded)].name));
    return columns;
}

// Chooses the bind call by the type of the value in the current row, not by the column's
// declaration, so integers and floats are not turned into text on the way. Parameters count from 1
// and columns from 0, hence the two separate indexes.
int bindColumn(data::SqlStatement& insert, int parameter, const data::SqlStatement& select, int column)
{
    switch (select.columnType(column)) {
    case SQLITE_INTEGER:
        return insert.bindInt64(parameter, select.columnInt64(column));
    case SQLITE_FLOAT:
        return insert.bindDouble(parameter, select.columnDouble(column));
    case SQLITE_BLOB:
        return insert.bindBlob(parameter, select.columnBlob(column));
    case SQLITE_NULL:
        return insert.bindText(parameter, {});
    default:
        return insert.bindText(parameter, select.columnText(column));
    }
}

int snapshotSqlite(data::SqliteStore& store, const std::filesystem::path& target, std::string& errorText)
{
    sqlite3* copy = nullptr;
    int rc = sqlite3_open_v2(target.c_str(), &copy, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc == SQLITE_OK) {
        // Held until the backup is finished, so other users of this connection in the program wait
        // for the whole copy.
        std::lock_guard lock(store.mutex());
        sqlite3_backup* backup = sqlite3_backup_init(copy, "main", store.handle(), "main");
        if (backup == nullptr) {
            rc = sqlite3_errcode(copy);
        } else {
            // One step: the whole store is read under one read transaction, so other stations'
            // commits meanwhile neither restart the copy nor reach it.
            rc = sqlite3_backup_step(backup, -1);
            // Finish is called whatever the step answered, since it releases the backup object.
            // Its code counts only after SQLITE_DONE; otherwise the step's own error is kept.
            const int finished = sqlite3_backup_finish(backup);
            if (rc == SQLITE_DONE)
                rc = finished;
        }
    }
    // The copied pages carry the source's journal mode in the file header, so a store in
    // write-ahead logging yields a copy marked the same way. Switching to DELETE lets the file
    // stand alone, without a "-wal" file beside it.
    if (rc == SQLITE_OK)
        rc = sqlite3_exec(copy, "PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK)
        errorText = "Cannot copy the " + data::storeNameOf(store.kind()) + " into " + target.string() + ": " +
                    (copy ? sqlite3_errmsg(copy) : sqlite3_errstr(rc));
    // The error text above had to be taken before this, because the message belongs to the
    // connection. A failed close turns an otherwise good copy into an error, but does not replace
    // an earlier one.
    if (sqlite3_close(copy) != SQLITE_OK && rc == SQLITE_OK) {
        errorText = "Cannot close " + target.string();
        rc = SQLITE_IOERR;
    }
    return rc == SQLITE_OK ? ErrorCode::Ok : ErrorCode::DatabaseError;
}

// Makes the tables in the new file first, then reads all of them in one transaction of the store
// and writes them in one transaction of the copy. A failure on the way leaves the copy
// uncommitted.
int snapshotByRows(data::Company& company, data::StoreConnection& store, const std::filesystem::path& target,
                   std::string& errorText)
{
    std::unique_ptr<data::SqliteStore> copy;
    if (const int code = data::SqliteStore::open(target, store.kind(), data::StoreConnection::DefaultBusyTimeoutMs,
                                                 copy, errorText, false))
        return code;
    const std::vector<const data::TableDef*> tables = storeTables(company, store.kind());
    if (const int code = data::applySchema(*copy, tables, errorText))
        return code;
    // Both mutexes are taken together, so that two threads locking the same pair cannot deadlock.
    // The lock is declared after `copy` and is therefore released before the copy, which owns one
    // of the mutexes, is destroyed.
    std::scoped_lock lock(store.mutex(), copy->mutex());
    // The BEGIN below needs the connection free of a transaction; one already open in this program
    // would otherwise be mixed up with the snapshot's.
    if (!store.writableBy(nullptr)) {
        errorText = "The " + data::storeNameOf(store.kind()) + " is in a transaction of this program";
        return ErrorCode::FileLocked;
    }
    if (store.execute("BEGIN TRANSACTION ISOLATION LEVEL REPEATABLE READ READ ONLY", errorText) != SQLITE_OK)
        return ErrorCode::DatabaseError;
    int rc = copy->execute("BEGIN", errorText);
    for (std::size_t i = 0; rc == SQLITE_OK && i < tables.size(); ++i)
        rc = copyTableRows(store, *copy, *tables[i], {}, errorText);
    if (rc == SQLITE_OK)
        rc = copy->execute("COMMIT", errorText);
    // The store was only read, so how its transaction ends does not alter the result; a separate
    // string keeps the first error's text from being overwritten.
    std::string ignored;
    store.execute(rc == SQLITE_OK ? "COMMIT" : "ROLLBACK", ignored);
    // This has to follow the COMMIT, as SQLite cannot change the journal mode inside a
    // transaction.
    if (rc == SQLITE_OK)
        rc = copy->execute("PRAGMA journal_mode=DELETE", errorText);
    return rc == SQLITE_OK ? ErrorCode::Ok : ErrorCode::DatabaseError;
}

} // namespace

// Keeps the order of allTables(). An alias is skipped because its rows belong to another
// declaration, and listing it would copy them twice.
std::vector<const data::TableDef*> storeTables(data::Company& company, data::Store kind)
{
    std::vector<const data::TableDef*> tables;
    for (const data::TableDef* table : data::allTables())
        if (table->store == kind && table->aliasOf.empty() && company.holds(*table))
            tables.push_back(table);
    return tables;
}

int snapshotStore(data::Company& company, data::Store kind, const std::filesystem::path& target,
                  std::string& errorText)
{
    data::StoreConnection& store = company.store(kind);
    if (store.backend() == data::StoreBackend::Sqlite)
        return snapshotSqlite(static_cast<data::SqliteStore&>(store), target, errorText);
    return snapshotByRows(company, store, target, errorText);
}

int openSnapshotReadOnly(const std::filesystem::path& file, sqlite3** db)
{
    // A URI names the file with every byte outside the plain ones escaped, so that "?", "#" or
    // "%" in a folder's name stay part of the path.
    std::string uri = "file:";
    static constexpr char Hex[] = "0123456789ABCDEF";
    // The unsigned type matters: a UTF-8 byte such as 0xC3 could be negative as plain char and
    // would index Hex out of range. "#" is 0x23, so its halves 2 and 3 give "%23"; "/" stays plain
    // as the folder separator.
    for (const unsigned char c : file.string()) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '/' || c == '-' ||
            c == '_' || c == '.' || c == '~')
            uri += static_cast<char>(c);
        else {
            uri += '%';
            uri += Hex[c >> 4];
            uri += Hex[c & 0x0F];
        }
    }
    // With this parameter SQLite takes no locks and does not look for changes, so the file must
    // not be written while the handle is open.
    uri += "?immutable=1";
    return sqlite3_open_v2(uri.c_str(), db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
}

// Gathers the rows of the check into one text, joined by "; ", and drops the single "ok" row of a
// sound file. Failures to open the file or run the check are returned as text too, so an empty
// answer means the check ran to its end.
std::string integrityProblems(const std::filesystem::path& file)
{
    sqlite3* db = nullptr;
    if (openSnapshotReadOnly(file, &db) != SQLITE_OK) {
        std::string text = "cannot be opened: " + std::string(db ? sqlite3_errmsg(db) : "out of memory");
        sqlite3_close(db);
        return text;
    }
    sqlite3_stmt* check = nullptr;
    std::string problems;
    if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &check, nullptr) != SQLITE_OK) {
        problems = sqlite3_errmsg(db);
    } else {
        int rc = SQLITE_ROW;
        while ((rc = sqlite3_step(check)) == SQLITE_ROW) {
            const auto* line = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
            const std::string text = line ? line : "";
            if (text != "ok")
                problems += (problems.empty() ? "" : "; ") + text;
        }
        // A check that breaks off, for instance on a read error, may have returned no problem row;
        // adding the message keeps the result from being empty.
        if (rc != SQLITE_DONE)
            problems += (problems.empty() ? "" : "; ") + std::string(sqlite3_errmsg(db));
    }
    // The statement goes first, since sqlite3_close refuses a connection that still has one.
    sqlite3_finalize(check);
    sqlite3_close(db);
    return problems;
}

// Prepares one select and one insert per table and reuses the insert for each row. It neither
// begins nor ends a transaction: on an error or a cancel the rows already inserted stay until the
// caller rolls back.
int copyTableRows(data::StoreConnection& from, data::StoreConnection& to, const data::TableDef& table,
                  const RowCopied& copied, std::string& errorText)
{
    const std::vector<std::string> columns = rowColumns(table);
    std::string list;
    std::string marks;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        list += (i ? ", " : "") + data::quoted(columns[i]);
        // Numbered marks tie each value to its column: three columns give "?1, ?2, ?3".
        marks += (i ? ", ?" : "?") + std::to_string(i + 1);
    }
    const std::string name = data::quoted(table.storedName());
    data::SqlStatement select;
    data::SqlStatement insert;
    int rc = select.prepare(from, "SELECT " + list + " FROM " + name + " ORDER BY rowid");
    if (rc == SQLITE_OK)
        rc = insert.prepare(to, "INSERT INTO " + name + " (" + list + ") VALUES (" + marks + ")");
    if (rc != SQLITE_OK) {
        // If the select was prepared, the insert is what failed, so the message must come from the
        // target's connection.
        errorText = (select.prepared() ? to : from).describe(rc);
        return rc;
    }
    while ((rc = select.step()) == SQLITE_ROW) {
        if (data::faultArmed() && data::faultStrikesWrite(data::FaultOperation::Insert, table.storedName())) {
            errorText = to.describeMessage(data::faultMessage());
            return data::faultResult();
        }
        // rc still holds SQLITE_ROW from the select here; a failed bind changes it, which ends
        // this loop and keeps the insert from running.
        for (int i = 0; rc == SQLITE_ROW && i < static_cast<int>(columns.size()); ++i)
            if (bindColumn(insert, i + 1, select, i) != SQLITE_OK)
                rc = SQLITE_MISUSE;
        if (rc != SQLITE_ROW || (rc = insert.step()) != SQLITE_DONE) {
            errorText = to.describe(rc);
            return rc;
        }
        // SQLite refuses new values on a statement that has been stepped and not reset, so the
        // next row's binds depend on this.
        insert.reset();
        if (copied && !copied(table)) {
            errorText = "Cancelled";
            return SQLITE_INTERRUPT;
        }
    }
    // The loop also ends when reading fails, so only SQLITE_DONE proves that the table was read to
    // its last row.
    if (rc != SQLITE_DONE) {
        errorText = from.describe(rc);
        return rc;
    }
    return SQLITE_OK;
}

} // namespace corlane::cormisc::backup
