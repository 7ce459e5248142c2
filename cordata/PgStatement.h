#pragma once
// A prepared statement on a PostgreSQL store (PgStore.h), behind SqlStatement. The statement's
// text keeps SQLite's parameter marks (?1, ?): they become $1 ... when it is prepared. Values
// travel as text, BLOBs as bytes; the buffers that carry them stay with the statement and are
// reused, so a statement bound and stepped again and again allocates nothing once warm.
//
// The server prepares the statement at its first run, when the values bound tell the types of
// its parameters. step() runs the statement at its first call after a reset and reads its whole result; the
// rows are then given one by one. An INSERT is sent with "ON CONFLICT DO NOTHING RETURNING
// rowid": a row refused by a unique key answers SQLITE_CONSTRAINT_UNIQUE without failing the
// transaction around it, as the same insert on SQLite does.

#include <libpq-fe.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace corlane::data {

class PgStore;

class PgStatement {
public:
    PgStatement(PgStore& store, std::string name) : store_(store), name_(std::move(name)) {}
    ~PgStatement();
    PgStatement(const PgStatement&) = delete;
    PgStatement& operator=(const PgStatement&) = delete;

    // Answers SQLite's result code; the server's message goes to the store.
    int prepare(std::string_view sql);
    int prepareOnServer();
    Oid typeOf(std::size_t parameter, Oid bound) const;

    int bindInt64(int parameter, std::int64_t value);
    int bindDouble(int parameter, double value);
    int bindText(int parameter, std::string_view text);
    int bindBlob(int parameter, std::string_view bytes);

    int step();
    std::int64_t columnInt64(int column) const;
    double columnDouble(int column) const;
    std::string_view columnText(int column) const;
    std::string_view columnBlob(int column) const;
    int columnType(int column) const;
    void reset();
    std::int64_t changes() const { return changes_; }
    std::int64_t lastInsertRowId() const { return lastInsertRowId_; }

private:
    int run();
    int runUnderSavepoint();

    PgStore& store_;
    std::string name_;
    std::string text_;
    bool prepared_ = false;
    std::vector<bool> used_;         // per parameter: whether the text uses it
    std::vector<Oid> types_;         // per parameter: the type of the value bound to it
    std::vector<Oid> preparedTypes_; // the types the server prepared the statement with
    bool insert_ = false;
    // An UPDATE or DELETE inside a session's transaction runs under a savepoint: one that fails
    // (a key made duplicate) leaves the transaction usable, as on SQLite.
    bool write_ = false;
    std::vector<std::string> values_;
    std::vector<const char*> pointers_;
    std::vector<int> lengths_;
    std::vector<int> formats_;
    PGresult* result_ = nullptr;
    int row_ = -1;
    int rows_ = 0;
    std::int64_t changes_ = 0;
    std::int64_t lastInsertRowId_ = 0;
    mutable std::vector<std::string> blobs_; // BLOB columns of the current row, decoded
};

// The statement text with SQLite's parameter marks as PostgreSQL's: "?3" becomes "$3", a bare
// "?" the number after the highest so far. Marks inside quotes stay as they are. `parameters`
// is the highest number; `used`, when given, tells which numbers the text uses.
std::string postgresParameters(std::string_view sql, int& parameters, std::vector<bool>* used = nullptr);

} // namespace corlane::data
