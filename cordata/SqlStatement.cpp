/*
 * Holds the parts of a prepared statement that need the full store and PgStatement types, behind
 * the inline calls of the class. A statement is either a SQLite one or a PostgreSQL one, chosen in
 * prepare by the store's backend, and finalize returns it to neither.
 */
#include "cordata/SqlStatement.h"

#include "cordata/PgStatement.h"
#include "cordata/PgStore.h"
#include "cordata/SqliteStore.h"

namespace corlane::data {

// Works on an empty statement too, as both releases accept null. readRun_ goes back to a constant
// false, so it is never null when step() reads through it.
void SqlStatement::finalize()
{
    sqlite3_finalize(statement_);
    statement_ = nullptr;
    delete pg_;
    pg_ = nullptr;
    store_ = nullptr;
    readRun_ = &NoReadRun;
}

// Drops the earlier statement first, so an object can be prepared again. A failed PostgreSQL
// prepare leaves it unprepared.
int SqlStatement::prepare(StoreConnection& store, std::string_view sql, bool persistent)
{
    finalize();
    if (store.backend() == StoreBackend::Postgres) {
        auto& server = static_cast<PgStore&>(store);
        pg_ = new PgStatement(server, server.statementName());
        const int rc = pg_->prepare(sql);
        if (rc != SQLITE_OK)
            finalize();
        return rc;
    }
    store_ = &store;
    readRun_ = store.readRunFlag();
    sqlite3* db = static_cast<SqliteStore&>(store).handle();
    return sqlite3_prepare_v3(db, sql.data(), static_cast<int>(sql.size()),
                              persistent ? SQLITE_PREPARE_PERSISTENT : 0, &statement_, nullptr);
}

// These forwarders use pg_ untested; the inline callers have already checked it.
int SqlStatement::pgBindInt64(int parameter, std::int64_t value) { return pg_->bindInt64(parameter, value); }
int SqlStatement::pgBindDouble(int parameter, double value) { return pg_->bindDouble(parameter, value); }
int SqlStatement::pgBindText(int parameter, std::string_view text) { return pg_->bindText(parameter, text); }
int SqlStatement::pgBindBlob(int parameter, std::string_view bytes) { return pg_->bindBlob(parameter, bytes); }
int SqlStatement::pgStep() { return pg_->step(); }
std::int64_t SqlStatement::pgColumnInt64(int column) const { return pg_->columnInt64(column); }
double SqlStatement::pgColumnDouble(int column) const { return pg_->columnDouble(column); }
std::string_view SqlStatement::pgColumnText(int column) const { return pg_->columnText(column); }
std::string_view SqlStatement::pgColumnBlob(int column) const { return pg_->columnBlob(column); }
int SqlStatement::pgColumnType(int column) const { return pg_->columnType(column); }
void SqlStatement::pgReset() { pg_->reset(); }
std::int64_t SqlStatement::pgChanges() const { return pg_->changes(); }
std::int64_t SqlStatement::pgLastInsertRowId() const { return pg_->lastInsertRowId(); }

void SqlStatement::stepInReadRun()
{
    // store_ is set here, since prepare sets it together with the store's flag.
    store_->beforeStepInReadRun(sqlite3_stmt_readonly(statement_) != 0);
}

} // namespace corlane::data
