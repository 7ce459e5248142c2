#include "cormisc/backup/StoreReload.h"

#include "cordata/ColumnLayout.h"
#include "cordata/Company.h"
#include "cordata/FaultInjector.h"
#include "cordata/Schema.h"
#include "cordata/SqlStatement.h"
#include "cordata/SqliteStore.h"

#include <sqlite3.h>

#include <mutex>

namespace corlane::cormisc::backup {

namespace {

// Pages copied per step of a page copy: small enough that a kill in the middle of a store finds
// the copy under way, large enough that the steps cost nothing beside the copy.
constexpr int PagesPerStep = 256;

std::int64_t pragmaNumber(sqlite3* db, const char* pragma)
{
    sqlite3_stmt* statement = nullptr;
    std::int64_t value = -1;
    if (sqlite3_prepare_v2(db, pragma, -1, &statement, nullptr) == SQLITE_OK && sqlite3_step(statement) == SQLITE_ROW)
        value = sqlite3_column_int64(statement, 0);
    sqlite3_finalize(statement);
    return value;
}

// The page copy's own step loop, on `target`, a connection of its own to the store's file.
int copyPages(sqlite3* target, data::SqliteStore& store, data::SqliteStore& staged, std::string& errorText)
{
    sqlite3_backup* copy = sqlite3_backup_init(target, "main", staged.handle(), "main");
    if (copy == nullptr) {
        errorText = store.describeMessage(sqlite3_errmsg(target));
        return sqlite3_errcode(target);
    }
    // The step that copies the last pages also commits the store's transaction.
    std::int64_t left = pragmaNumber(staged.handle(), "PRAGMA page_count");
    int rc = SQLITE_OK;
    while (rc == SQLITE_OK) {
        if (left <= PagesPerStep && data::faultArmed() &&
            data::faultStrikesCommit(data::FaultOperation::Commit, store.kind())) {
            sqlite3_backup_finish(copy); // the store's transaction goes back
            errorText = store.describeMessage(data::faultMessage());
            return data::faultResult();
        }
        rc = sqlite3_backup_step(copy, PagesPerStep);
        left = sqlite3_backup_remaining(copy);
        if (rc == SQLITE_OK)
            data::faultAtStep("StorePagesCopied");
    }
    const int finished = sqlite3_backup_finish(copy);
    if (rc == SQLITE_DONE)
        rc = finished;
    if (rc != SQLITE_OK) {
        errorText = store.describeMessage(sqlite3_errmsg(target));
        return rc;
    }
    if (data::faultArmed())
        data::faultStrikesCommit(data::FaultOperation::Committed, store.kind());
    return SQLITE_OK;
}

} // namespace

int openStagedStore(data::Company& company, data::Store kind, const std::filesystem::path& file,
                    std::unique_ptr<data::SqliteStore>& staged, std::string& errorText)
{
    if (const int code = data::SqliteStore::open(file, kind, data::StoreConnection::DefaultBusyTimeoutMs, staged,
                                                 errorText, false))
        return code;
    return data::applySchema(*staged, storeTables(company, kind), errorText);
}

int replaceTableRows(data::StoreConnection& store, data::SqliteStore& staged,
                     const std::vector<const data::TableDef*>& tables, const RowCopied& copied,
                     std::string& errorText)
{
    std::scoped_lock lock(store.mutex(), staged.mutex());
    for (const data::TableDef* table : tables) {
        const std::string name = data::quoted(table->storedName());
        if (const int rc = store.execute(("DELETE FROM " + name).c_str(), errorText); rc != SQLITE_OK)
            return rc;
        if (const int rc = copyTableRows(staged, store, *table, copied, errorText); rc != SQLITE_OK)
            return rc;
        // The row ids came along; a server's own numbering goes on after the highest of them.
        if (store.backend() == data::StoreBackend::Postgres) {
            const std::string reseed = "SELECT setval(pg_get_serial_sequence('" + name + "', 'rowid'), "
                                       "COALESCE(MAX(rowid), 0) + 1, false) FROM " + name;
            data::SqlStatement statement;
            int rc = statement.prepare(store, reseed);
            if (rc == SQLITE_OK)
                rc = statement.step();
            if (rc != SQLITE_ROW) {
                errorText = store.describe(rc);
                return rc;
            }
        }
        ++store.writeCount(table->storedName());
    }
    return SQLITE_OK;
}

bool pageCopyable(data::StoreConnection& store, data::SqliteStore& staged)
{
    if (store.backend() != data::StoreBackend::Sqlite)
        return false;
    auto& file = static_cast<data::SqliteStore&>(store);
    std::scoped_lock lock(file.mutex(), staged.mutex());
    const std::int64_t size = pragmaNumber(file.handle(), "PRAGMA page_size");
    return size > 0 && size == pragmaNumber(staged.handle(), "PRAGMA page_size");
}

int replaceStorePages(data::SqliteStore& store, data::SqliteStore& staged,
                      const std::vector<const data::TableDef*>& tables, std::string& errorText)
{
    std::scoped_lock lock(store.mutex(), staged.mutex());
    if (!store.writableBy(nullptr)) {
        errorText = "The " + data::storeNameOf(store.kind()) + " is in a transaction of this program";
        return SQLITE_BUSY;
    }
    // A connection of its own: the store's connection may hold statements that read, which a
    // page copy into it would have to wait for; the other connection's pages are read afresh at
    // its next statement, as after any other program's commit.
    sqlite3* target = nullptr;
    int rc = sqlite3_open_v2(store.path().c_str(), &target, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_busy_timeout(target, data::StoreConnection::DefaultBusyTimeoutMs);
        sqlite3_extended_result_codes(target, 1);
        // Every commit of the company's data reaches the disk before it returns.
        rc = sqlite3_exec(target, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
    }
    if (rc != SQLITE_OK)
        errorText = store.describeMessage(target ? sqlite3_errmsg(target) : sqlite3_errstr(rc));
    else
        rc = copyPages(target, store, staged, errorText);
    if (sqlite3_close(target) != SQLITE_OK && rc == SQLITE_OK) {
        errorText = store.describeMessage("the store's file cannot be closed");
        rc = SQLITE_IOERR;
    }
    if (rc == SQLITE_OK)
        for (const data::TableDef* table : tables)
            ++store.writeCount(table->storedName());
    return rc;
}

} // namespace corlane::cormisc::backup
