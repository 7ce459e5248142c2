#include "cordata/SqliteStore.h"

#include "cordata/ColumnLayout.h"
#include "cordata/ErrorCodes.h"
#include "cordata/SqlFunctions.h"
#include "cordata/SqlStatement.h"
#include "runtime/SharedFileModes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <mutex>

namespace corlane::data {


SqliteStore::SqliteStore(sqlite3* db, std::filesystem::path path, data::Store kind, int busyTimeoutMs)
    : StoreConnection(StoreBackend::Sqlite, kind, path.string()), db_(db), path_(std::move(path)),
      busyTimeoutMs_(busyTimeoutMs)
{
}

SqliteStore::~SqliteStore()
{
    sqlite3_finalize(beginRead_);
    sqlite3_finalize(commitRead_);
    // close_v2 waits for statements still prepared elsewhere instead of failing.
    sqlite3_close_v2(db_);
}

namespace sqlite_store_detail {
namespace {

// A missing database file is made empty (an empty file is an empty database to SQLite) with the
// mode of a company's files, whatever the umask; SQLite gives its log and shared-memory files
// beside it the database file's mode.
int createStoreFile(const std::filesystem::path& file, data::Store kind, std::string& errorText)
{
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, SharedFileMode);
    if (fd < 0) {
        const int failure = errno;
        if (failure == EEXIST)
            return ErrorCode::Ok; // another process made it first
        errorText = "Cannot create the " + storeNameOf(kind) + " " + file.string() + ": " + std::strerror(failure);
        return failure == EACCES || failure == EPERM || failure == EROFS ? ErrorCode::AccessDenied
                                                                         : ErrorCode::PathNotFound;
    }
    const int changed = ::fchmod(fd, SharedFileMode);
    const int error = errno;
    ::close(fd);
    if (changed != 0) {
        errorText = "Cannot set the permissions of " + file.string() + ": " + std::strerror(error);
        return ErrorCode::AccessDenied;
    }
    return ErrorCode::Ok;
}

} // namespace
} // namespace sqlite_store_detail

int SqliteStore::open(const std::filesystem::path& file, data::Store kind, int busyTimeoutMs,
                std::unique_ptr<SqliteStore>& store, std::string& errorText, bool durableCommits)
{
    std::error_code missing;
    if (!std::filesystem::exists(file, missing)) {
        if (const int code = sqlite_store_detail::createStoreFile(file, kind, errorText))
            return code;
    }
    // SQLite counts the memory it holds under a lock of the whole process, taken on every
    // allocation and release of every connection; nothing here reads the count. The setting
    // takes only before SQLite's first use in the process, and is refused harmlessly after it.
    static std::once_flag noMemoryCount;
    std::call_once(noMemoryCount, [] { sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0); });
    sqlite3* db = nullptr;
    // No lock of SQLite's own on every call: the store's mutex is the connection's one lock, held
    // by every statement's user (SqlStatement.h).
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    const int rc = sqlite3_open_v2(file.c_str(), &db, flags, nullptr);
    if (rc != SQLITE_OK) {
        errorText = "Cannot open the " + storeNameOf(kind) + " " + file.string() + ": "
                    + (db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
        sqlite3_close_v2(db);
        return rc == SQLITE_CANTOPEN || rc == SQLITE_PERM ? ErrorCode::AccessDenied
                                                          : ErrorCode::DatabaseError;
    }
    std::unique_ptr<SqliteStore> opened(new SqliteStore(db, file, kind, busyTimeoutMs));
    if (const int code = opened->configure(durableCommits, errorText))
        return code;
    store = std::move(opened);
    return ErrorCode::Ok;
}

int SqliteStore::configure(bool durableCommits, std::string& errorText)
{
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, busyTimeoutMs_);

    // The first statement reads the file's header: a file that is not a database fails here.
    sqlite3_stmt* statement = nullptr;
    int rc = sqlite3_prepare_v2(db_, "PRAGMA journal_mode=WAL", -1, &statement, nullptr);
    std::string mode;
    if (rc == SQLITE_OK) {
        rc = sqlite3_step(statement);
        if (rc == SQLITE_ROW) {
            const unsigned char* text = sqlite3_column_text(statement, 0);
            mode = text ? reinterpret_cast<const char*>(text) : "";
            rc = SQLITE_OK;
        }
    }
    const std::string message = sqlite3_errmsg(db_);
    sqlite3_finalize(statement);
    if (rc != SQLITE_OK) {
        const int primary = rc & 0xff;
        if (primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT)
            errorText = "The " + storeNameOf(kind()) + " " + path_.string()
                        + " is damaged or is not a database (" + message + ")";
        else
            errorText = "Cannot open the " + storeNameOf(kind()) + " " + path_.string()
                        + ": " + message;
        return codeOf(rc);
    }
    if (mode != "wal") {
        errorText = "The " + storeNameOf(kind()) + " " + path_.string()
                    + " cannot use write-ahead logging (journal mode " + mode + ")";
        return ErrorCode::DatabaseError;
    }
    std::lock_guard lock(mutex());
    // A posting puts its bank and report files in place only after its commit has returned, so
    // the commit must be on the disk by then: with NORMAL, a power loss could undo a commit
    // whose bank file is already in the bank's folder. FULL syncs the write-ahead log at every
    // commit. The installation and furniture stores keep NORMAL: no file follows their commits,
    // and the stations' sign of life is written every few seconds.
    const bool durable = durableCommits && (kind() == data::Store::Company || kind() == data::Store::Journal);
    const char* settings = durable ? "PRAGMA synchronous=FULL; PRAGMA foreign_keys=OFF"
                                   : "PRAGMA synchronous=NORMAL; PRAGMA foreign_keys=OFF";
    if (const int code = execute(settings, errorText))
        return code;
    // A posting writes its rows in one transaction: its journal lines alone touch sixteen
    // indexes. The company store's page cache holds a run's changed pages (SQLite's own default,
    // 2 MB, is less than a posting of a few thousand lines changes), so that they are not spilled
    // into the write-ahead log and read back before the commit.
    if (kind() == data::Store::Company)
        if (const int code = execute("PRAGMA cache_size=-16384", errorText))
            return code;
    // Before any statement touches a table: indexes of case-insensitive keys are built on them.
    if (const int registered = registerSqlFunctions(db_); registered != SQLITE_OK) {
        errorText = "Cannot open the " + storeNameOf(kind()) + " " + path_.string() + ": "
                    + describe(registered);
        return codeOf(registered);
    }
    return ErrorCode::Ok;
}

int SqliteStore::execute(const char* sql, std::string& errorText)
{
    endReadSnapshot();
    char* message = nullptr;
    const int rc = sqlite3_exec(db_, sql, nullptr, nullptr, &message);
    if (rc == SQLITE_OK)
        return ErrorCode::Ok;
    errorText = message ? message : sqlite3_errstr(rc);
    sqlite3_free(message);
    return codeOf(rc);
}

int SqliteStore::tryBegin(std::chrono::milliseconds)
{
    // The wait is the caller's, between tries; SQLite itself must not sleep holding the
    // connection.
    endReadSnapshot();
    sqlite3_busy_timeout(db_, 0);
    const int rc = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    sqlite3_busy_timeout(db_, busyTimeoutMs_);
    return rc;
}

// Runs the statement of `sql` kept in `statement`, preparing it at its first use: SQLITE_OK when
// it ran, else its result.
int SqliteStore::runKept(sqlite3_stmt*& statement, const char* sql)
{
    if (statement == nullptr) {
        const int rc = sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
        if (rc != SQLITE_OK)
            return rc;
    }
    const int rc = sqlite3_step(statement);
    sqlite3_reset(statement);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

bool SqliteStore::openReadSnapshot()
{
    // A deferred transaction: the first read takes the snapshot, and nothing is locked for
    // writing.
    return runKept(beginRead_, "BEGIN DEFERRED") == SQLITE_OK;
}

void SqliteStore::closeReadSnapshot()
{
    // Reads still stepping keep their rows: SQLite ends the snapshot when the last of them ends.
    if (runKept(commitRead_, "COMMIT") != SQLITE_OK && !sqlite3_get_autocommit(db_))
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
}

int SqliteStore::endCommit()
{
    return sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
}

void SqliteStore::abandonFailedCommit()
{
    if (!sqlite3_get_autocommit(db_))
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
}

int SqliteStore::endRollback()
{
    // SQLite may have ended the transaction itself after an I/O failure.
    if (sqlite3_get_autocommit(db_))
        return SQLITE_OK;
    return sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
}

std::string SqliteStore::describe(int sqliteResult) const
{
    std::string text = sqlite3_errmsg(db_);
    if (text.empty() || text == "not an error")
        text = sqlite3_errstr(sqliteResult);
    return describeMessage(text);
}

std::string SqliteStore::describeMessage(std::string_view message) const
{
    return std::string(message) + " (" + path_.filename().string() + ")";
}

bool SqliteStore::readOnly() const
{
    return sqlite3_db_readonly(db_, "main") == 1;
}

std::string SqliteStore::commitSyncSetting()
{
    std::lock_guard lock(mutex());
    SqlStatement statement;
    if (statement.prepare(*this, "PRAGMA synchronous") != SQLITE_OK || statement.step() != SQLITE_ROW)
        return {};
    return std::string(statement.columnText(0));
}

std::string SqliteStore::countRowsSql(const std::string& table) const
{
    // A plain count(*) is free to read the smallest index instead of the table, and so would
    // repeat a damaged index's count.
    return "SELECT count(*) FROM " + quoted(table) + " NOT INDEXED";
}

std::string SqliteStore::countIndexEntriesSql(const std::string& table, const std::string& index,
                                              const std::string&) const
{
    // count(1), not count(*): SQLite answers a bare count(*) from whichever index is smallest,
    // whatever INDEXED BY names; counting a value makes it walk the named index.
    return "SELECT count(1) FROM " + quoted(table) + " INDEXED BY " + quoted(index);
}

int SqliteStore::checkTable(const std::string& table, std::vector<std::string>& problems)
{
    SqlStatement statement;
    int rc = statement.prepare(*this, "PRAGMA integrity_check(" + quoted(table) + ")");
    if (rc != SQLITE_OK)
        return rc;
    while ((rc = statement.step()) == SQLITE_ROW) {
        std::string line(statement.columnText(0));
        // One "ok" when all is well.
        if (line != "ok")
            problems.push_back(std::move(line));
    }
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

std::string SqliteStore::reindexSql(const std::string& table) const
{
    return "REINDEX " + quoted(table);
}

} // namespace corlane::data
