#pragma once
// A store in a schema of a PostgreSQL database, for offices whose stations share one server.
// The connection reads and writes only its own schema (search_path). A session's transaction
// takes every table of the store in EXCLUSIVE mode: other stations go on reading, and their
// writes wait, as on a SQLite store, up to the busy timeout (lock_timeout) and then fail with
// 32. The tables' schema is the same as on SQLite (Schema.h) with the row id as a column of its
// own. The key check runs the server's amcheck extension on the store's indexes, and creates
// it (in the schema "public") when the connection's role may.

#include "cordata/StoreConnection.h"

#include <libpq-fe.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace corlane::data {

class PgStore final : public StoreConnection {
public:
    // Connects with `connection` (a libpq connection string or "service=name"; passwords come
    // from libpq's own password file, service file or environment) and makes `schema` the
    // connection's own, created when missing. Answers 0 or an error code with a text that names
    // the server's database and schema.
    static int open(const std::string& connection, const std::string& schema, data::Store kind,
                    int busyTimeoutMs, std::unique_ptr<PgStore>& store, std::string& errorText);
    ~PgStore() override;

    PGconn* handle() const { return connection_; }
    const std::string& schema() const { return schema_; }

    int execute(const char* sql, std::string& errorText) override;
    bool readOnly() const override { return readOnly_; }
    bool connectionLost() override;
    std::string commitSyncSetting() override;
    std::string describe(int result) const override;
    std::string describeMessage(std::string_view message) const override;

    std::string countRowsSql(const std::string& table) const override;
    std::string countIndexEntriesSql(const std::string& table, const std::string& index,
                                     const std::string& order) const override;
    // The server's own check: amcheck's bt_index_check of every index of the table.
    int checkTable(const std::string& table, std::vector<std::string>& problems) override;
    std::string reindexSql(const std::string& table) const override;

    // The company lock of the server, in place of a lock file: every process that has the
    // company open holds it shared; a restore takes it exclusive, at once or not at all.
    bool tryCompanyLock(bool exclusive);
    void releaseCompanyLock(bool exclusive);

    // Whether a transaction of a session is open on the connection.
    bool inTransaction() const { return owner_ != nullptr; }
    // A name for a new prepared statement, unique on the connection.
    std::string statementName() { return "s" + std::to_string(++statements_); }
    // A prepared statement no longer needed: the server forgets it before the next statement is
    // prepared. Safe from any thread, with or without the mutex.
    void forget(std::string name);
    // The caller holds mutex().
    void deallocateForgotten();
    // Keeps the server's message of a failed statement for describe(); answers its result code.
    int failed(const PGresult* result);
    int failedConnection();

    // SQLite's result code for a server's error state ("23505" → SQLITE_CONSTRAINT_UNIQUE).
    static int resultOf(const char* sqlState);

protected:
    int tryBegin(std::chrono::milliseconds left) override;
    int endCommit() override;
    void abandonFailedCommit() override;
    int endRollback() override;

private:
    PgStore(PGconn* connection, std::string schema, data::Store kind, int busyTimeoutMs);
    int configure(std::string& errorText);
    // Runs SQL without results; answers SQLite's result code.
    int run(const std::string& sql);
    int lockTables(std::chrono::milliseconds wait);
    // Runs one statement with at most one text parameter; inside a transaction under a
    // savepoint, so that its failure leaves the transaction going. The caller clears the result.
    PGresult* runGuarded(const std::string& sql, const char* parameter);
    // The call of amcheck's index check with `$1` for the index's oid, the extension created
    // when missing; empty, with the server's reason in `unavailable`, when it cannot be had.
    std::string indexCheckCall(std::string& unavailable);

    PGconn* connection_;
    std::string schema_;
    int busyTimeoutMs_;
    bool readOnly_ = false;
    std::atomic<std::uint64_t> statements_{0};
    std::mutex forgottenMutex_;
    std::vector<std::string> forgotten_;
    std::string lastError_;
};

// "host=... dbname=x" with its password taken out: for messages.
std::string withoutPassword(const std::string& connection);
// Whether a connection string (or URI) carries a password.
bool namesPassword(const std::string& connection);

} // namespace corlane::data
