#include "cordata/PgStore.h"

#include "cordata/ColumnLayout.h"
#include "cordata/ErrorCodes.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstring>
#include <memory>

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

struct ClearResult {
    void operator()(PGresult* result) const { PQclear(result); }
};
using Result = std::unique_ptr<PGresult, ClearResult>;

bool succeeded(const PGresult* result)
{
    const ExecStatusType status = PQresultStatus(result);
    return status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK;
}

// The server's message of a failed statement without its detail.
std::string primaryMessageOf(const PGresult* result, PGconn* connection)
{
    const char* primary = result != nullptr ? PQresultErrorField(result, PG_DIAG_MESSAGE_PRIMARY) : nullptr;
    return primary != nullptr ? std::string(primary) : messageOf(result, connection);
}

// Whether a failed index check found the index damaged, rather than could not look at it.
bool foundDamage(const PGresult* result)
{
    const char* state = result != nullptr ? PQresultErrorField(result, PG_DIAG_SQLSTATE) : nullptr;
    // index_corrupted, data_corrupted
    return state != nullptr && (std::strcmp(state, "XX002") == 0 || std::strcmp(state, "XX001") == 0);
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
    // A commit on the server is durable when it returns (synchronous_commit "on", the server's
    // default): set for the connection all the same, so that a server configured otherwise
    // cannot leave a bank file of a posting whose commit a crash of the server undid. Nothing
    // of ours turns it off.
    const std::string settings =
        "SET client_encoding = 'UTF8'; SET client_min_messages = warning; "
        "SET synchronous_commit = on; "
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
    // The server ended the session (stopped, or the session was terminated) or the network
    // went: whatever the statement, the session and its transaction are gone.
    if (PQstatus(connection_) != CONNECTION_OK)
        return ConnectionLostResult;
    return resultOf(result ? PQresultErrorField(result, PG_DIAG_SQLSTATE) : nullptr);
}

bool PgStore::connectionLost()
{
    std::lock_guard lock(mutex());
    // No statement is under way: whatever the server sent since is its news, such as the end
    // of the session, which libpq only sees once it reads.
    if (PQstatus(connection_) == CONNECTION_OK)
        PQconsumeInput(connection_);
    return PQstatus(connection_) != CONNECTION_OK;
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

std::string PgStore::commitSyncSetting()
{
    std::lock_guard lock(mutex());
    PGresult* result = PQexec(connection_, "SHOW synchronous_commit");
    std::string value;
    if (PQresultStatus(result) == PGRES_TUPLES_OK && PQntuples(result) == 1)
        value = PQgetvalue(result, 0, 0);
    PQclear(result);
    return value;
}

std::string PgStore::describe(int) const
{
    return describeMessage(lastError_);
}

std::string PgStore::describeMessage(std::string_view message) const
{
    return std::string(message) + " (" + location() + ")";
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
    // A session the server ended before the commit was sent took the transaction with it.
    if (PQstatus(connection_) == CONNECTION_OK)
        PQconsumeInput(connection_);
    if (PQstatus(connection_) != CONNECTION_OK)
        return failed(nullptr);
    PGresult* result = PQexec(connection_, "COMMIT");
    int rc = PQresultStatus(result) == PGRES_COMMAND_OK ? SQLITE_OK : failed(result);
    // The commit was sent, and the session went before the server said how it ended: the server
    // may have kept the transaction or not.
    if (rc == ConnectionLostResult) {
        lastError_ = "the connection to the database server was lost while it committed: " + lastError_;
        rc = CommitNotConfirmedResult;
    }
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

int PgStore::checkTable(const std::string& table, std::vector<std::string>& problems)
{
    using namespace pg_store_detail;
    const Result indexes(runGuarded(
        "SELECT i.relname, x.indexrelid::text, x.indisvalid AND x.indisready, a.amname = 'btree' FROM pg_index x "
        "JOIN pg_class i ON i.oid = x.indexrelid JOIN pg_class t ON t.oid = x.indrelid "
        "JOIN pg_namespace n ON n.oid = t.relnamespace JOIN pg_am a ON a.oid = i.relam "
        "WHERE n.nspname = current_schema() AND t.relname = $1 ORDER BY i.relname",
        table.c_str()));
    if (!succeeded(indexes.get()))
        return failed(indexes.get());
    std::string call;
    std::string unavailable;
    for (int row = 0; row < PQntuples(indexes.get()); ++row) {
        const std::string index = PQgetvalue(indexes.get(), row, 0);
        // Indexes whose build failed halfway (a REINDEX or CREATE INDEX CONCURRENTLY cut short)
        // are left invalid by the server, which no longer reads them.
        if (std::strcmp(PQgetvalue(indexes.get(), row, 2), "t") != 0) {
            problems.push_back("index " + index + " is not valid");
            continue;
        }
        if (std::strcmp(PQgetvalue(indexes.get(), row, 3), "t") != 0) {
            problems.push_back("the server cannot check index " + index + ": it is not a B-tree index");
            continue;
        }
        if (call.empty() && unavailable.empty())
            call = indexCheckCall(unavailable);
        if (call.empty()) {
            problems.push_back("the server cannot check index " + index + ": " + unavailable);
            continue;
        }
        const Result checked(runGuarded("SELECT " + call, PQgetvalue(indexes.get(), row, 1)));
        if (succeeded(checked.get()))
            continue;
        // The server's message names the index ("item order invariant violated for index ...").
        if (foundDamage(checked.get())) {
            problems.push_back(primaryMessageOf(checked.get(), connection_));
            continue;
        }
        // A lost connection, or another station rebuilding the index past the wait, is a
        // failure of the check, not news about the index.
        if (const int rc = failed(checked.get()); (rc & 0xff) == SQLITE_IOERR || rc == SQLITE_BUSY)
            return rc;
        problems.push_back("the server cannot check index " + index + ": " + primaryMessageOf(checked.get(), connection_));
    }
    return SQLITE_OK;
}

std::string PgStore::indexCheckCall(std::string& unavailable)
{
    using namespace pg_store_detail;
    // Whether the index's table rows are all in it too (heapallindexed) is checked from
    // amcheck 1.1 on.
    const std::string find =
        "SELECT n.nspname, EXISTS (SELECT 1 FROM pg_proc p WHERE p.pronamespace = e.extnamespace "
        "AND p.proname = 'bt_index_check' AND p.pronargs >= 2) "
        "FROM pg_extension e JOIN pg_namespace n ON n.oid = e.extnamespace WHERE e.extname = 'amcheck'";
    Result found(runGuarded(find, nullptr));
    if (succeeded(found.get()) && PQntuples(found.get()) == 0) {
        // Created only when missing: a role that may not create it can still use it once the
        // server's administrator has.
        const Result created(runGuarded("CREATE EXTENSION IF NOT EXISTS amcheck SCHEMA public", nullptr));
        if (!succeeded(created.get())) {
            unavailable = primaryMessageOf(created.get(), connection_);
            return {};
        }
        found.reset(runGuarded(find, nullptr));
    }
    if (!succeeded(found.get()) || PQntuples(found.get()) != 1) {
        unavailable = succeeded(found.get()) ? "the amcheck extension is not installed"
                                             : primaryMessageOf(found.get(), connection_);
        return {};
    }
    const bool heapAllIndexed = std::strcmp(PQgetvalue(found.get(), 0, 1), "t") == 0;
    return quoted(std::string(PQgetvalue(found.get(), 0, 0))) + ".bt_index_check($1::oid::regclass"
           + (heapAllIndexed ? ", true" : "") + ")";
}

PGresult* PgStore::runGuarded(const std::string& sql, const char* parameter)
{
    using namespace pg_store_detail;
    const bool inside = PQtransactionStatus(connection_) == PQTRANS_INTRANS;
    if (inside && run("SAVEPOINT corlane_check") != SQLITE_OK)
        return nullptr;
    PGresult* result =
        PQexecParams(connection_, sql.c_str(), parameter != nullptr ? 1 : 0, nullptr, &parameter, nullptr, nullptr, 0);
    if (inside)
        PQclear(PQexec(connection_, succeeded(result) ? "RELEASE SAVEPOINT corlane_check"
                                                      : "ROLLBACK TO SAVEPOINT corlane_check; "
                                                        "RELEASE SAVEPOINT corlane_check"));
    return result;
}

std::string PgStore::reindexSql(const std::string& table) const
{
    return "REINDEX TABLE " + quoted(table);
}

} // namespace corlane::data
