#pragma once
// A store in a SQLite file (the embedded default): WAL mode, the SQL functions of SqlFunctions.h
// known to the connection, a session's transaction as BEGIN IMMEDIATE.

#include "cordata/StoreConnection.h"

#include <sqlite3.h>

#include <filesystem>
#include <memory>

namespace corlane::data {

class SqliteStore final : public StoreConnection {
public:
    // Opens the file (created when missing) in WAL mode, with the SQL functions of
    // SqlFunctions.h known to the connection. A company or journal store syncs every commit to
    // the disk unless `durableCommits` is off. Answers 0 or an error code with a text that
    // names the file.
    static int open(const std::filesystem::path& file, data::Store kind, int busyTimeoutMs,
                    std::unique_ptr<SqliteStore>& store, std::string& errorText, bool durableCommits = true);
    ~SqliteStore() override;

    const std::filesystem::path& path() const { return path_; }
    sqlite3* handle() const { return db_; }

    int execute(const char* sql, std::string& errorText) override;
    bool readOnly() const override;
    std::string commitSyncSetting() override;
    std::string describe(int sqliteResult) const override;
    std::string describeMessage(std::string_view message) const override;

    std::string countRowsSql(const std::string& table) const override;
    std::string countIndexEntriesSql(const std::string& table, const std::string& index,
                                     const std::string& order) const override;
    int checkTable(const std::string& table, std::vector<std::string>& problems) override;
    std::string reindexSql(const std::string& table) const override;

protected:
    int tryBegin(std::chrono::milliseconds left) override;
    bool openReadSnapshot() override;
    void closeReadSnapshot() override;
    int endCommit() override;
    void abandonFailedCommit() override;
    int endRollback() override;

private:
    SqliteStore(sqlite3* db, std::filesystem::path path, data::Store kind, int busyTimeoutMs);
    int configure(bool durableCommits, std::string& errorText);
    int runKept(sqlite3_stmt*& statement, const char* sql);

    sqlite3* db_;
    // The statements that begin and end a read run's snapshot, prepared at their first use: a
    // list read as of one moment, opened for each of many rows, does not parse them each time.
    sqlite3_stmt* beginRead_ = nullptr;
    sqlite3_stmt* commitRead_ = nullptr;
    std::filesystem::path path_;
    int busyTimeoutMs_;
};

} // namespace corlane::data
