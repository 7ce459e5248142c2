#pragma once
// A prepared SQLite statement that finalizes itself.

#include <sqlite3.h>

#include <string_view>
#include <utility>

namespace corlane::data {

class SqliteStatement {
public:
    SqliteStatement() = default;
    ~SqliteStatement() { sqlite3_finalize(statement_); }
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;
    SqliteStatement(SqliteStatement&& other) noexcept
        : statement_(std::exchange(other.statement_, nullptr)) {}
    SqliteStatement& operator=(SqliteStatement&& other) noexcept
    {
        std::swap(statement_, other.statement_);
        return *this;
    }

    // Answers SQLite's result code. `persistent`: the statement is kept for many uses.
    int prepare(sqlite3* db, std::string_view sql, bool persistent = false)
    {
        sqlite3_finalize(statement_);
        statement_ = nullptr;
        return sqlite3_prepare_v3(db, sql.data(), static_cast<int>(sql.size()),
                                  persistent ? SQLITE_PREPARE_PERSISTENT : 0, &statement_, nullptr);
    }
    bool prepared() const { return statement_ != nullptr; }
    sqlite3_stmt* get() const { return statement_; }
    operator sqlite3_stmt*() const { return statement_; } // NOLINT(google-explicit-constructor)

    // Ready for the next use: results dropped, parameters kept until bound again.
    void reset() { sqlite3_reset(statement_); }

private:
    sqlite3_stmt* statement_ = nullptr;
};

} // namespace corlane::data
