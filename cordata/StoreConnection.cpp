/*
 * Runs the transactions, nested units and read runs of sessions sharing one store connection,
 * while the derived store supplies the database's own steps (tryBegin, endCommit, endRollback,
 * execute). Control turns on owner_: begin() sets it, commit() and rollback() clear it, units
 * demand it, and a read snapshot opens only while it is null. These calls lock mutex_ themselves,
 * so a thread already holding it must not make them; beforeStepInReadRun() and writeCount() leave
 * the lock to the caller. Result codes pass through codeOf() before they reach a session.
 */
#include "cordata/StoreConnection.h"

#include "cordata/ErrorCodes.h"
#include "cordata/FaultInjector.h"

#include <sqlite3.h>

#include <algorithm>
#include <thread>

namespace corlane::data {

namespace store_connection_detail {
namespace {

// How often a waiting begin() tries again.
constexpr std::chrono::milliseconds RetryInterval{20};

} // namespace
} // namespace store_connection_detail

int StoreConnection::begin(const void* owner, std::chrono::milliseconds wait, std::string& errorText)
{
    const auto deadline = std::chrono::steady_clock::now() + wait;
    for (;;) {
        {
            std::lock_guard lock(mutex_);
            if (owner_ != nullptr && owner_ != owner) {
                errorText = "another session holds the " + storeNameOf(kind_);
                return ErrorCode::FileLocked;
            }
            // A null owner would match the free store and be refused here, so a session must pass
            // a non-null pointer.
            if (owner_ == owner) {
                errorText = "the session already holds the " + storeNameOf(kind_);
                return ErrorCode::LogoutAlreadyActive;
            }
            // Measured after the lock is gained, since waiting for the mutex uses up time too; a
            // deadline already past gives a negative value, passed on as 0, so even a `wait` of 0
            // gets one try.
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            const int rc = tryBegin(std::max(left, std::chrono::milliseconds(0)));
            if (rc == SQLITE_OK) {
                owner_ = owner;
                ++transaction_;
                return ErrorCode::Ok;
            }
            // The low byte is the primary code: SQLITE_BUSY_SNAPSHOT, 517, gives 517 & 0xff = 5,
            // SQLITE_BUSY, and is tried again.
            if ((rc & 0xff) != SQLITE_BUSY && (rc & 0xff) != SQLITE_LOCKED) {
                errorText = describe(rc);
                return codeOf(rc);
            }
        }
        const auto now = std::chrono::steady_clock::now();
        if (now >= deadline) {
            errorText = "another station holds the " + storeNameOf(kind_);
            return ErrorCode::FileLocked;
        }
        // The last sleep is cut to the time left: with a wait of 50 ms and instant tries, they
        // fall at about 0, 20, 40 and 50 ms.
        std::this_thread::sleep_for(std::min<std::chrono::steady_clock::duration>(
            store_connection_detail::RetryInterval, deadline - now));
    }
}

void StoreConnection::beginReadRun()
{
    std::lock_guard lock(mutex_);
    ++readRuns_;
    readRunOn_ = true;
}

void StoreConnection::endReadRun()
{
    std::lock_guard lock(mutex_);
    // An end without a begin leaves the count at 0. With two nested runs, 2 to 1 keeps the
    // snapshot and 1 to 0 closes it.
    if (readRuns_ > 0 && --readRuns_ == 0) {
        readRunOn_ = false;
        endReadSnapshot();
    }
}

// A snapshot that fails to open leaves snapshotOpen_ false, so the read goes on without one and
// the next read tries again.
void StoreConnection::beforeStepInReadRun(bool readOnly)
{
    if (!readOnly)
        endReadSnapshot();
    else if (!snapshotOpen_ && owner_ == nullptr)
        snapshotOpen_ = openReadSnapshot();
}

int StoreConnection::commit(const void* owner, std::string& errorText)
{
    std::lock_guard lock(mutex_);
    if (owner_ != owner) {
        errorText = "the session holds no transaction on the " + storeNameOf(kind_);
        return ErrorCode::NoLogoutActive;
    }
    // Cleared before the outcome is known: a failed commit also frees the store, and the session
    // must not roll back afterwards.
    owner_ = nullptr;
    // A test's fault (FaultInjector.h) strikes the commit before it reaches the store, as a failed
    // commit of the store, or ends the process once the store has committed.
    bool struck = false;
    if (faultArmed()) [[unlikely]]
        struck = faultStrikesCommit(FaultOperation::Commit, kind_);
    const int rc = struck ? faultResult() : endCommit();
    if (rc == SQLITE_OK) {
        if (faultArmed()) [[unlikely]]
            faultStrikesCommit(FaultOperation::Committed, kind_);
        return ErrorCode::Ok;
    }
    // The text is taken before the transaction is abandoned, because a rollback on the connection
    // can replace the database's last message.
    errorText = struck ? describeMessage(faultMessage()) : describe(rc);
    ++undone_;
    abandonFailedCommit();
    return codeOf(rc);
}

int StoreConnection::rollback(const void* owner, std::string& errorText)
{
    std::lock_guard lock(mutex_);
    if (owner_ != owner) {
        errorText = "the session holds no transaction on the " + storeNameOf(kind_);
        return ErrorCode::NoLogoutActive;
    }
    owner_ = nullptr;
    ++undone_;
    const int rc = endRollback();
    if (rc == SQLITE_OK)
        return ErrorCode::Ok;
    errorText = describe(rc);
    return codeOf(rc);
}

namespace store_connection_detail {
namespace {

// All units share one name: SQLite resolves it to the newest savepoint so named, which is what
// lets units nest.
constexpr const char* UnitMark = "SAVEPOINT corlane_unit";
constexpr const char* UnitKeep = "RELEASE SAVEPOINT corlane_unit";
constexpr const char* UnitUndo = "ROLLBACK TO SAVEPOINT corlane_unit";

} // namespace
} // namespace store_connection_detail

// The owner check matters because SAVEPOINT outside a transaction would open one that owner_ knows
// nothing of.
int StoreConnection::unitStatement(const void* owner, const char* sql, std::string& errorText)
{
    if (owner_ != owner) {
        errorText = "the session holds no transaction on the " + storeNameOf(kind_);
        return ErrorCode::NoLogoutActive;
    }
    return execute(sql, errorText);
}

int StoreConnection::markUnit(const void* owner, std::string& errorText)
{
    std::lock_guard lock(mutex_);
    return unitStatement(owner, store_connection_detail::UnitMark, errorText);
}

int StoreConnection::keepUnit(const void* owner, std::string& errorText)
{
    std::lock_guard lock(mutex_);
    return unitStatement(owner, store_connection_detail::UnitKeep, errorText);
}

int StoreConnection::undoUnit(const void* owner, std::string& errorText)
{
    std::lock_guard lock(mutex_);
    if (owner_ == owner) {
        // Rows read before may hold values the store no longer has, and what a table manager
        // knew of its highest key may be gone: every table counts as written.
        ++undone_;
        for (auto& [table, count] : writeCounts_)
            ++count;
    }
    if (const int code = unitStatement(owner, store_connection_detail::UnitUndo, errorText); code != ErrorCode::Ok)
        return code;
    // ROLLBACK TO undoes the rows but leaves the savepoint standing; without this release, the
    // next keep or undo would hit this unit instead of the enclosing one.
    return unitStatement(owner, store_connection_detail::UnitKeep, errorText);
}

std::uint64_t& StoreConnection::writeCount(std::string_view table)
{
    // Map nodes don't move when others are added, so references handed out earlier stay good.
    auto found = writeCounts_.find(table);
    if (found == writeCounts_.end())
        found = writeCounts_.emplace(std::string(table), 0).first;
    return found->second;
}

int StoreConnection::codeOf(int result)
{
    static_assert((ConnectionLostResult & 0xff) == SQLITE_IOERR && (CommitNotConfirmedResult & 0xff) == SQLITE_IOERR);
    // Full codes come first, as the low byte loses the difference: SQLITE_CONSTRAINT_UNIQUE, 2067,
    // would shrink to 19 and end as DatabaseError.
    switch (result) {
    case SQLITE_OK: return ErrorCode::Ok;
    case ConnectionLostResult: return ErrorCode::ConnectionLost;
    case CommitNotConfirmedResult: return ErrorCode::CommitNotConfirmed;
    case SQLITE_CONSTRAINT_UNIQUE:
    case SQLITE_CONSTRAINT_PRIMARYKEY: return ErrorCode::DuplicateKey;
    default: break;
    }
    switch (result & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return ErrorCode::FileLocked;
    case SQLITE_PERM:
    case SQLITE_READONLY:
    case SQLITE_AUTH: return ErrorCode::AccessDenied;
    default: return ErrorCode::DatabaseError;
    }
}

std::string storeNameOf(data::Store kind)
{
    switch (kind) {
    case data::Store::Company: return "company store";
    case data::Store::Journal: return "journal store";
    case data::Store::Installation: return "installation store";
    case data::Store::Furniture: return "furniture store";
    case data::Store::Text: return "text store";
    }
    return "store";
}

} // namespace corlane::data
