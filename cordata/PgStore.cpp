#include "cordata/PgStore.h"

#include "cordata/ColumnLayout.h"
#include "cordata/ErrorCodes.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstring>

namespace corlane::data {

namespace pg_store_detail {
namespace {

// How long one try of begin() waits for the tables; the mutex is free between tries.
constexpr std::chrono::milliseconds LockTry{50};

std::string messageOf(const PGresult* result, PGconn* connection)
{
    const char* text = result ? PQresultErrorMessage(result) : PQerrorMessage(connection);
    std::string message = text ? text : "";
    while (!message.empty() && (message.back() == '\n' || message.back() == ' '))
        message.pop_back();
    if (message.rfind("ERROR:  ", 0) == 0)
        message.erase(0, 8);
    return message.empty() ? "the server did not answer" : message;
}

// A literal in single quotes, inner quotes doubled.
std::string literal(std::string_view text)
{
    std::string quotedText = "'";
    for (const char c : text) {
        quotedText += c;
        if (c == '\'')
            quotedText += '\'';
    }
    return quotedText + "'";
}

} // namespace
} // namespace pg_store_detail

std::string withoutPassword(const std::string& connection)
{
    PQconninfoOption* options = PQconninfoParse(connection.c_str(), nullptr);
    if (options == nullptr)
        return "(a connection string that cannot be read)";
    std::string text;
    for (PQconninfoOption* option = options; option->keyword != nullptr; ++option) {
        if (option->val == nullptr || std::strcmp(option->keyword, "password") == 0)
            continue;
        text += (text.empty() ? "" : " ") + std::string(option->keyword) + "=" + option->val;
    }
    PQconninfoFree(options);
    return text;
}

bool namesPassword(const std::string& connection)
{
    PQconninfoOption* options = PQconninfoParse(connection.c_str(), nullptr);
    bool named = false;
    for (PQconninfoOption* option = options; option != nullptr && option->keyword != nullptr; ++option)
        named = named || (std::strcmp(option->keyword, "password") == 0 && option->val != nullptr);
    PQconninfoFree(options);
    return named;
}

PgStore::PgStore(PGconn* connection, std::string schema, data::Store kind, int busyTimeoutMs)
    : StoreConnection(StoreBackend::Postgres, kind,
                      "schema " + schema + " of database " + std::string(PQdb(connection))),
      connection_(connection), schema_(std::move(schema)), busyTimeoutMs_(busyTimeoutMs)
{
}

PgStore::~PgStore()
{
    PQfinish(connection_);
}

int PgStore::open(const std::string& connection, const std::string& schema, data::Store kind,
                  int busyTimeoutMs, std::unique_ptr<PgStore>& store, std::string& errorText)
{
    PGconn* opened = PQconnectdb(connection.c_str());
    if (opened == nullptr || PQstatus(opened) != CONNECTION_OK) {
        errorText = "Cannot open the " + storeNameOf(kind) + " on the server (" + withoutPassword(connection)
                    + "): " + pg_store_detail::messageOf(nullptr, opened);
        PQfinish(opened);
        return ErrorCode::AccessDenied;
    }
    std::unique_ptr<PgStore> made(new PgStore(opened, schema, kind, busyTimeoutMs));
    if (const int code = made->configure(errorText))
        return code;
    store = std::move(made);
    return ErrorCode::Ok;
}

int PgStore::configure(std::string& errorText)
{
    using namespace pg_store_detail;
    std::lock_guard lock(mutex());
    const std::string settings =
        "SET client_encoding = 'UTF8'; SET client_min_messages = warning; "
        "SET lock_timeout = '" + std::to_string(busyTimeoutMs_) + "ms'; "
        "CREATE SCHEMA IF NOT EXISTS " + data::quoted(schema_) + "; SET search_path = " + data::quoted(schema_);
    int rc = run(settings);
    if (rc == SQLITE_BUSY) {
        // Another station creating the schema at the same moment: it is there now.
        rc = run("SET search_path = " + data::quoted(schema_));
    }
    if (rc != SQLITE_OK) {
        errorText = "Cannot open the " + storeNameOf(kind()) + " " + location() + ": " + lastError_;
        return codeOf(rc);
    }
    PGresult* result = PQexec(connection_, "SELECT current_setting('transaction_read_only')");
    readOnly_ = PQresultStatus(result) == PGRES_TUPLES_OK && PQntuples(result) == 1
                && std::strcmp(PQgetvalue(result, 0, 0), "on") == 0;
    PQclear(result);
    return ErrorCode::Ok;
}

int PgStore::run(const std::string& sql)
{
    PGresult* result = PQexec(connection_, sql.c_str());
    const ExecStatusType status = PQresultStatus(result);
    const int rc = status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK ? SQLITE_OK : failed(result);
    PQclear(result);
    return rc;
}

int PgStore::execute(const char* sql, std::string& errorText)
{
    const int rc = run(sql);
    if (rc == SQLITE_OK)
        return ErrorCode::Ok;
    errorText = lastError_;
    return codeOf(rc);
}

int PgStore::failed(const PGresult* result)
{
    lastError_ = pg_store_detail::messageOf(result, connection_);
    if (PQstatus(connection_) != CONNECTION_OK)
        return SQLITE_IOERR;
    return resultOf(result ? PQresultErrorField(result, PG_DIAG_SQLSTATE) : nullptr);
}

int PgStore::failedConnection()
{
    return failed(nullptr);
}

int PgStore::resultOf(const char* sqlState)
{
    if (sqlState == nullptr)
        return SQLITE_IOERR;
    const std::string_view state(sqlState);
    if (state == "23505")
        return SQLITE_CONSTRAINT_UNIQUE;
    // lock_not_available (lock_timeout), deadlock, serialization failure, object in use.
    if (state == "55P03" || state == "40P01" || state == "40001" || state == "55006")
        return SQLITE_BUSY;
    if (state == "42501" || state.substr(0, 2) == "28")
        return SQLITE_PERM;
    if (state == "25006")
        return SQLITE_READONLY;
    return SQLITE_ERROR;
}

std::string PgStore::describe(int) const
{
    return lastError_ + " (" + location() + ")";
}

int PgStore::lockTables(std::chrono::milliseconds wait)
{
    using namespace pg_store_detail;
    // Every table of the schema, in one order for every station, so that two stations that
    // want the same tables queue rather than deadlock.
    const std::string sql =
        "DO $lock$ DECLARE tables text; BEGIN "
        "SELECT string_agg(format('%I.%I', schemaname, tablename), ', ' ORDER BY tablename) INTO tables "
        "FROM pg_tables WHERE schemaname = " + literal(schema_) + "; "
        "IF tables IS NOT NULL THEN EXECUTE 'LOCK TABLE ' || tables || ' IN EXCLUSIVE MODE'; END IF; END $lock$";
    int rc = run("BEGIN; SET LOCAL lock_timeout = '" + std::to_string(std::max<long long>(1, wait.count())) + "ms'");
    if (rc == SQLITE_OK)
        rc = run(sql);
    if (rc == SQLITE_OK)
        rc = run("SET LOCAL lock_timeout = '" + std::to_string(busyTimeoutMs_) + "ms'");
    if (rc != SQLITE_OK)
        PQclear(PQexec(connection_, "ROLLBACK"));
    return rc;
}

int PgStore::tryBegin(std::chrono::milliseconds left)
{
    return lockTables(std::clamp(left, std::chrono::milliseconds(1), pg_store_detail::LockTry));
}

int PgStore::endCommit()
{
    PGresult* result = PQexec(connection_, "COMMIT");
    int rc = PQresultStatus(result) == PGRES_COMMAND_OK ? SQLITE_OK : failed(result);
    // The server answers the COMMIT of a transaction in which a statement failed with a
    // rollback, not an error.
    if (rc == SQLITE_OK && std::strcmp(PQcmdStatus(result), "ROLLBACK") == 0) {
        lastError_ = "a statement of the transaction had failed: it was rolled back";
        rc = SQLITE_ABORT;
    }
    PQclear(result);
    return rc;
}

void PgStore::abandonFailedCommit()
{
    if (PQtransactionStatus(connection_) != PQTRANS_IDLE)
        PQclear(PQexec(connection_, "ROLLBACK"));
}

int PgStore::endRollback()
{
    if (PQtransactionStatus(connection_) == PQTRANS_IDLE)
        return SQLITE_OK;
    return run("ROLLBACK");
}

void PgStore::forget(std::string name)
{
    std::lock_guard lock(forgottenMutex_);
    forgotten_.push_back(std::move(name));
}

void PgStore::deallocateForgotten()
{
    std::string sql;
    {
        std::lock_guard lock(forgottenMutex_);
        for (const std::string& name : forgotten_)
            sql += "DEALLOCATE " + name + "; ";
        forgotten_.clear();
    }
    if (!sql.empty() && PQtransactionStatus(connection_) != PQTRANS_INERROR)
        PQclear(PQexec(connection_, sql.c_str()));
}

bool PgStore::tryCompanyLock(bool exclusive)
{
    std::lock_guard lock(mutex());
    PGresult* result = PQexec(connection_, exclusive
                                               ? "SELECT pg_try_advisory_lock(hashtext('corlane company'))"
                                               : "SELECT pg_try_advisory_lock_shared(hashtext('corlane company'))");
    const bool taken = PQresultStatus(result) == PGRES_TUPLES_OK && PQntuples(result) == 1
                       && std::strcmp(PQgetvalue(result, 0, 0), "t") == 0;
    PQclear(result);
    return taken;
}

void PgStore::releaseCompanyLock(bool exclusive)
{
    std::lock_guard lock(mutex());
    PQclear(PQexec(connection_, exclusive ? "SELECT pg_advisory_unlock(hashtext('corlane company'))"
                                          : "SELECT pg_advisory_unlock_shared(hashtext('corlane company'))"));
}

std::string PgStore::countRowsSql(const std::string& table) const
{
    return "SELECT count(*) FROM " + quoted(table);
}

std::string PgStore::countIndexEntriesSql(const std::string& table, const std::string&,
                                          const std::string& order) const
{
    // Read in the key's order, which the server takes from the key's index.
    return "SELECT count(*) FROM (SELECT 1 FROM " + quoted(table) + " ORDER BY " + order + ") AS entries";
}

std::string PgStore::integrityCheckSql(const std::string& table) const
{
    // Indexes whose build failed halfway (a REINDEX or CREATE INDEX CONCURRENTLY cut short) are
    // left invalid by the server.
    return "SELECT 'index ' || i.relname || ' is not valid' FROM pg_index x "
           "JOIN pg_class i ON i.oid = x.indexrelid JOIN pg_class t ON t.oid = x.indrelid "
           "JOIN pg_namespace n ON n.oid = t.relnamespace "
           "WHERE n.nspname = current_schema() AND t.relname = "
           + pg_store_detail::literal(table) + " AND NOT (x.indisvalid AND x.indisready)";
}

std::string PgStore::reindexSql(const std::string& table) const
{
    return "REINDEX TABLE " + quoted(table);
}

} // namespace corlane::data
