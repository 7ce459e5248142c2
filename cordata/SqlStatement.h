#pragma once
// A prepared statement of a store that finalizes itself. Parameters are numbered from 1 and
// result columns from 0; step() and the binds answer SQLite's result codes (StoreConnection.h).
// The statement text is written as for SQLite (?1 ... marks); a statement of a PostgreSQL store
// hands every call to its PgStatement, so a SQLite statement pays one test of a pointer per call
// and nothing more.
//
// A SQLite connection is opened without a lock of its own: the store's mutex
// (StoreConnection::mutex) is its one lock. Every call on a statement, its preparing and its
// destruction included, is made holding that mutex.

#include <sqlite3.h>

#include <cstdint>
#include <string_view>
#include <utility>

namespace corlane::data {

class StoreConnection;
class PgStatement;

class SqlStatement {
public:
    SqlStatement() = default;
    ~SqlStatement() { finalize(); }
    SqlStatement(const SqlStatement&) = delete;
    SqlStatement& operator=(const SqlStatement&) = delete;
    SqlStatement(SqlStatement&& other) noexcept
        : statement_(std::exchange(other.statement_, nullptr)), pg_(std::exchange(other.pg_, nullptr)),
          store_(std::exchange(other.store_, nullptr)), readRun_(std::exchange(other.readRun_, &NoReadRun))
    {
    }
    SqlStatement& operator=(SqlStatement&& other) noexcept
    {
        std::swap(statement_, other.statement_);
        std::swap(pg_, other.pg_);
        std::swap(store_, other.store_);
        std::swap(readRun_, other.readRun_);
        return *this;
    }

    // Answers the result code. `persistent`: the statement is kept for many uses.
    int prepare(StoreConnection& store, std::string_view sql, bool persistent = false);
    bool prepared() const { return statement_ != nullptr || pg_ != nullptr; }

    int bindInt64(int parameter, std::int64_t value)
    {
        if (pg_) [[unlikely]]
            return pgBindInt64(parameter, value);
        return sqlite3_bind_int64(statement_, parameter, value);
    }
    int bindDouble(int parameter, double value)
    {
        if (pg_) [[unlikely]]
            return pgBindDouble(parameter, value);
        return sqlite3_bind_double(statement_, parameter, value);
    }
    // The text must stay unchanged until the statement has been stepped.
    int bindText(int parameter, std::string_view text)
    {
        if (pg_) [[unlikely]]
            return pgBindText(parameter, text);
        return sqlite3_bind_text(statement_, parameter, text.data() ? text.data() : "",
                                 static_cast<int>(text.size()), SQLITE_STATIC);
    }
    int bindTextCopy(int parameter, std::string_view text)
    {
        if (pg_) [[unlikely]]
            return pgBindText(parameter, text);
        return sqlite3_bind_text(statement_, parameter, text.data() ? text.data() : "",
                                 static_cast<int>(text.size()), SQLITE_TRANSIENT);
    }
    // The bytes must stay unchanged until the statement has been stepped.
    int bindBlob(int parameter, std::string_view bytes)
    {
        if (pg_) [[unlikely]]
            return pgBindBlob(parameter, bytes);
        return sqlite3_bind_blob(statement_, parameter, bytes.data() ? bytes.data() : "",
                                 static_cast<int>(bytes.size()), SQLITE_STATIC);
    }

    // SQLITE_ROW with a row to read, SQLITE_DONE at the end, else the failure.
    int step()
    {
        if (pg_) [[unlikely]]
            return pgStep();
        if (*readRun_) [[unlikely]]
            stepInReadRun();
        return sqlite3_step(statement_);
    }

    std::int64_t columnInt64(int column) const
    {
        if (pg_) [[unlikely]]
            return pgColumnInt64(column);
        return sqlite3_column_int64(statement_, column);
    }
    double columnDouble(int column) const
    {
        if (pg_) [[unlikely]]
            return pgColumnDouble(column);
        return sqlite3_column_double(statement_, column);
    }
    std::string_view columnText(int column) const
    {
        if (pg_) [[unlikely]]
            return pgColumnText(column);
        // The column is looked up once for its text and its length. Its value is read while the
        // store's mutex is held, the connection's one lock, as every call here is.
        sqlite3_value* value = sqlite3_column_value(statement_, column);
        const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(value));
        const int size = sqlite3_value_bytes(value);
        return text ? std::string_view(text, static_cast<std::size_t>(size)) : std::string_view();
    }
    std::string_view columnBlob(int column) const
    {
        if (pg_) [[unlikely]]
            return pgColumnBlob(column);
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement_, column));
        const int size = sqlite3_column_bytes(statement_, column);
        return bytes ? std::string_view(bytes, static_cast<std::size_t>(size)) : std::string_view();
    }
    // SQLITE_INTEGER, SQLITE_FLOAT, SQLITE_TEXT, SQLITE_BLOB or SQLITE_NULL.
    int columnType(int column) const
    {
        if (pg_) [[unlikely]]
            return pgColumnType(column);
        return sqlite3_column_type(statement_, column);
    }

    // Ready for the next use: results dropped, parameters kept until bound again.
    void reset()
    {
        if (pg_) [[unlikely]]
            return pgReset();
        sqlite3_reset(statement_);
    }

    // The rows the last write changed, and the row id the last insert gave.
    std::int64_t changes() const
    {
        if (pg_) [[unlikely]]
            return pgChanges();
        return sqlite3_changes64(sqlite3_db_handle(statement_));
    }
    std::int64_t lastInsertRowId() const
    {
        if (pg_) [[unlikely]]
            return pgLastInsertRowId();
        return sqlite3_last_insert_rowid(sqlite3_db_handle(statement_));
    }

private:
    void finalize();
    int pgBindInt64(int parameter, std::int64_t value);
    int pgBindDouble(int parameter, double value);
    int pgBindText(int parameter, std::string_view text);
    int pgBindBlob(int parameter, std::string_view bytes);
    int pgStep();
    std::int64_t pgColumnInt64(int column) const;
    double pgColumnDouble(int column) const;
    std::string_view pgColumnText(int column) const;
    std::string_view pgColumnBlob(int column) const;
    int pgColumnType(int column) const;
    void pgReset();
    std::int64_t pgChanges() const;
    std::int64_t pgLastInsertRowId() const;
    // Lets the store's read run open or end its snapshot before this statement steps.
    void stepInReadRun();

    static constexpr bool NoReadRun = false;

    sqlite3_stmt* statement_ = nullptr;
    PgStatement* pg_ = nullptr; // owned
    StoreConnection* store_ = nullptr;
    // The store's read-run flag (StoreConnection::readRunFlag); a SQLite statement tests it
    // before each step.
    const bool* readRun_ = &NoReadRun;
};

} // namespace corlane::data
