#pragma once
// One store of a company and the one connection this process keeps to it, whatever kind of
// database holds it. Every session of the process reads and writes the store through this
// connection; the store remembers which session holds its transaction, so that no other
// session's write slips into it.
//
// Statements run through SqlStatement (SqlStatement.h). Result codes are SQLite's (SQLITE_OK,
// SQLITE_ROW, SQLITE_DONE, SQLITE_BUSY, SQLITE_CONSTRAINT_UNIQUE ...), the one vocabulary every
// kind of store answers in, so that the data layer above the stores maps them to its error codes
// once.

#include "cordata/Dictionary.h"

#include <chrono>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace corlane::data {

// The kind of database behind a store.
enum class StoreBackend { Sqlite, Postgres };

class StoreConnection {
public:
    // How long a plain statement waits for another process's write to end before it fails.
    static constexpr int DefaultBusyTimeoutMs = 5000;
    // The furniture store drops a write rather than keep a window waiting.
    static constexpr int FurnitureBusyTimeoutMs = 100;

    virtual ~StoreConnection() = default;
    StoreConnection(const StoreConnection&) = delete;
    StoreConnection& operator=(const StoreConnection&) = delete;

    StoreBackend backend() const { return backend_; }
    data::Store kind() const { return kind_; }
    // Where the store lives, for messages: its file, or its database and schema on the server.
    const std::string& location() const { return location_; }

    // Held by whoever runs a statement on the connection, so that the statements of different
    // threads never interleave and a transaction cannot begin in the middle of another's write.
    std::mutex& mutex() { return mutex_; }

    // Runs SQL without results (schema work, settings). The caller holds mutex().
    virtual int execute(const char* sql, std::string& errorText) = 0;

    // Transaction of one session (`owner`). begin() answers 32 at once when another session
    // holds the store and after `wait` when another process keeps it busy; it tries again and
    // again meanwhile, with the mutex free between tries, so that the other sessions of the
    // process go on reading and writing while one waits.
    int begin(const void* owner, std::chrono::milliseconds wait, std::string& errorText);
    int commit(const void* owner, std::string& errorText);
    int rollback(const void* owner, std::string& errorText);
    // A unit of rows inside the transaction `owner` holds (rows that belong together): begun
    // by markUnit(), kept in the transaction by keepUnit(), taken back by undoUnit() with the
    // transaction going on. Units nest; each call ends the unit begun last.
    int markUnit(const void* owner, std::string& errorText);
    int keepUnit(const void* owner, std::string& errorText);
    int undoUnit(const void* owner, std::string& errorText);
    // Whether `session` may write now: no transaction is open, or it is the session's own.
    // The caller holds mutex().
    bool writableBy(const void* session) const { return owner_ == nullptr || owner_ == session; }
    // The number of the transaction `session` holds on the store (each begin() takes a new one),
    // 0 when it holds none. The caller holds mutex().
    std::uint64_t transactionOf(const void* session) const { return owner_ == session ? transaction_ : 0; }
    // The number of transactions undone so far (rolled back, or lost with a failed commit): a
    // row value remembered before it changed may be a value the store no longer holds. The
    // caller holds mutex().
    std::uint64_t undoneCount() const { return undone_; }

    // A run of reads served by one snapshot of the store (ReadRun.h). While a run is on, the
    // first read outside a transaction opens the snapshot and the reads after it share it, so
    // that a report reading row after row by key does not take and drop the file's read lock
    // for each one. A write through the connection, whichever session makes it, and a
    // transaction's begin end the snapshot first, so no write ever joins it; the next read opens
    // a new one. Runs nest; the snapshot ends with the last. Both take mutex().
    void beginReadRun();
    void endReadRun();
    // Set while a read run is on: statements look at it before each step. The address stays
    // valid while the store lives.
    const bool* readRunFlag() const { return &readRunOn_; }
    // Called by a statement about to step while a read run is on; `readOnly` tells whether the
    // statement only reads. The caller holds mutex().
    void beforeStepInReadRun(bool readOnly);

    // Whether the connection can only read (the file's permissions, a server's read-only
    // setting).
    virtual bool readOnly() const = 0;

    // How the store's commits reach the disk, in the database's own words: SQLite's
    // "PRAGMA synchronous" (2 is FULL: every commit is synced before it returns), the server's
    // "synchronous_commit" ("on"). Empty when it cannot be read.
    virtual std::string commitSyncSetting() = 0;

    // A counter raised by every write to a table of this store through this connection; a walk
    // that finds it changed reads again from its last position. The caller holds mutex() while
    // reading or raising it; the address stays valid while the store lives.
    std::uint64_t& writeCount(std::string_view table);

    // Results of a server's store that SQLite has no code for, in its vocabulary (extended codes
    // of SQLITE_IOERR that SQLite never answers): the server's session of the store is gone, and
    // with it any transaction not committed; or it went while the server committed, so that
    // whether the transaction was kept is not known. codeOf answers ConnectionLost and
    // CommitNotConfirmed for them.
    static constexpr int ConnectionLostResult = 10 | (240 << 8);
    static constexpr int CommitNotConfirmedResult = 10 | (241 << 8);

    // Whether the store's connection to its server is gone (a server's store only: a file is
    // never lost so). Takes mutex().
    virtual bool connectionLost() { return false; }

    // A data-layer error code for a result code, and the text that goes with it (the database's
    // message of the last failure, naming the store).
    static int codeOf(int result);
    virtual std::string describe(int result) const = 0;
    // The text of a failure whose database message is `message`, naming the store as describe()
    // does.
    virtual std::string describeMessage(std::string_view message) const = 0;

    // Upkeep of keys, in the database's own words. Each answers the text of a statement.
    // The rows of a table, counted without consulting any of its indexes.
    virtual std::string countRowsSql(const std::string& table) const = 0;
    // The entries of an index, counted through the index; `order` is the key's ORDER BY list.
    virtual std::string countIndexEntriesSql(const std::string& table, const std::string& index,
                                             const std::string& order) const = 0;
    // What the database's own check finds wrong with the table and its indexes, one line per
    // problem added to `problems`; a line that names no index of the table is no matter of its
    // keys. An index the database cannot check has a line that says so: it is never taken for
    // sound. Answers SQLITE_OK, or the failure of the check itself. The caller holds mutex().
    virtual int checkTable(const std::string& table, std::vector<std::string>& problems) = 0;
    // Builds every index of the table again from its rows.
    virtual std::string reindexSql(const std::string& table) const = 0;

protected:
    // One try of begin(), waiting at most `left` for another process: SQLITE_OK with the
    // transaction open, SQLITE_BUSY (or SQLITE_LOCKED) while another process keeps the store,
    // else the failure. The caller holds mutex().
    virtual int tryBegin(std::chrono::milliseconds left) = 0;
    // Ends the open transaction; answers the result code. The caller holds mutex().
    virtual int endCommit() = 0;
    // After a commit that failed: the rest of the transaction is undone, so that nothing stays
    // half written.
    virtual void abandonFailedCommit() = 0;
    virtual int endRollback() = 0;
    // Opens a read snapshot outside any transaction; answers whether it is open. A store that
    // keeps no snapshots answers false, and its reads go on one by one.
    virtual bool openReadSnapshot() { return false; }
    // Ends the open read snapshot; it never wrote, so nothing is lost whatever the result.
    virtual void closeReadSnapshot() {}
    // Ends the read snapshot, when one is open, before a write or a transaction. The caller
    // holds mutex().
    void endReadSnapshot()
    {
        if (snapshotOpen_) {
            snapshotOpen_ = false;
            closeReadSnapshot();
        }
    }

    StoreConnection(StoreBackend backend, data::Store kind, std::string location)
        : backend_(backend), kind_(kind), location_(std::move(location)) {}

    // The session whose transaction is open, nullptr when none is.
    const void* owner_ = nullptr;
    std::uint64_t transaction_ = 0; // the number of the transaction begun last
    std::uint64_t undone_ = 0;      // transactions rolled back or lost with their commit
    int readRuns_ = 0;              // read runs on, nested
    bool readRunOn_ = false;        // readRuns_ > 0, for the statements' one test
    bool snapshotOpen_ = false;     // a read snapshot of a run is open

private:
    // A unit's statement inside the transaction `owner` holds. The caller holds mutex().
    int unitStatement(const void* owner, const char* sql, std::string& errorText);

    StoreBackend backend_;
    data::Store kind_;
    std::string location_;
    std::mutex mutex_;
    std::map<std::string, std::uint64_t, std::less<>> writeCounts_;
};

// "company store", "journal store" ...: the words messages name a store by.
std::string storeNameOf(data::Store kind);

} // namespace corlane::data
