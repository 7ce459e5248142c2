#pragma once
// One SQLite file of a company and the one connection this process keeps to it. Every session
// of the process reads and writes the store through this connection; the store remembers which
// session holds its transaction, so that no other session's write slips into it.

#include "cordata/Dictionary.h"

#include <sqlite3.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

namespace corlane::data {

class SqliteStore {
public:
    // How long a plain statement waits for another process's write to end before it fails.
    static constexpr int DefaultBusyTimeoutMs = 5000;
    // The furniture store drops a write rather than keep a window waiting.
    static constexpr int FurnitureBusyTimeoutMs = 100;

    // Opens the file (created when missing) in WAL mode, with the SQL functions of
    // SqlFunctions.h known to the connection. Answers 0 or an error code with a text that names
    // the file.
    static int open(const std::filesystem::path& file, data::Store kind, int busyTimeoutMs,
                    std::unique_ptr<SqliteStore>& store, std::string& errorText);
    ~SqliteStore();
    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;

    data::Store kind() const { return kind_; }
    const std::filesystem::path& path() const { return path_; }
    sqlite3* handle() const { return db_; }

    // Held by whoever runs a statement on the connection, so that the statements of different
    // threads never interleave and a transaction cannot begin in the middle of another's write.
    std::mutex& mutex() { return mutex_; }

    // Runs SQL without results (schema work, pragmas). The caller holds mutex().
    int execute(const char* sql, std::string& errorText);

    // Transaction of one session (`owner`). begin() answers 32 at once when another session
    // holds the store and after `wait` when another process keeps it busy.
    int begin(const void* owner, std::chrono::milliseconds wait, std::string& errorText);
    int commit(const void* owner, std::string& errorText);
    int rollback(const void* owner, std::string& errorText);
    // Whether `session` may write now: no transaction is open, or it is the session's own.
    // The caller holds mutex().
    bool writableBy(const void* session) const { return owner_ == nullptr || owner_ == session; }

    // A counter raised by every write to a table of this store through this connection; a walk
    // that finds it changed reads again from its last position. The caller holds mutex() while
    // reading or raising it; the address stays valid while the store lives.
    std::uint64_t& writeCount(std::string_view table);

    // A data-layer error code for an SQLite result code, and the text that goes with it.
    static int codeOf(int sqliteResult);
    std::string describe(int sqliteResult) const;

private:
    SqliteStore(sqlite3* db, std::filesystem::path path, data::Store kind, int busyTimeoutMs);
    int configure(std::string& errorText);

    sqlite3* db_;
    std::filesystem::path path_;
    data::Store kind_;
    int busyTimeoutMs_;
    std::mutex mutex_;
    const void* owner_ = nullptr;
    std::map<std::string, std::uint64_t, std::less<>> writeCounts_;
};

} // namespace corlane::data
