#pragma once
// Real damage to one index of a closed store, for the tests of key upkeep: while the index's
// row of sqlite_schema is hidden, rows are written that the index therefore never lists; then
// the row comes back. Afterwards the index misses those rows, as a key does after a crash in
// the middle of a write. Every connection to the file must be closed first.

#include <sqlite3.h>

#include <filesystem>
#include <stdexcept>
#include <string>

namespace corlane::testsupport {

class RawStoreConnection {
public:
    explicit RawStoreConnection(const std::filesystem::path& file)
    {
        if (sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
            throw std::runtime_error("cannot open " + file.string());
    }
    ~RawStoreConnection() { sqlite3_close(db_); }
    RawStoreConnection(const RawStoreConnection&) = delete;
    RawStoreConnection& operator=(const RawStoreConnection&) = delete;

    void execute(const std::string& sql)
    {
        char* message = nullptr;
        if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
            const std::string why = message != nullptr ? message : "unknown";
            sqlite3_free(message);
            throw std::runtime_error(sql + ": " + why);
        }
    }
    sqlite3* handle() const { return db_; }

private:
    sqlite3* db_ = nullptr;
};

// Runs `writes` (SQL) on `file` while the index `index` is hidden from it.
inline void damageIndex(const std::filesystem::path& file, const std::string& index, const std::string& writes)
{
    std::string savedRow;
    {
        RawStoreConnection store(file);
        sqlite3_stmt* statement = nullptr;
        const std::string select =
            "SELECT quote(type) || ',' || quote(name) || ',' || quote(tbl_name) || ',' || rootpage || ',' || "
            "quote(sql) FROM sqlite_schema WHERE name = '" + index + "'";
        sqlite3_prepare_v2(store.handle(), select.c_str(), -1, &statement, nullptr);
        if (sqlite3_step(statement) == SQLITE_ROW)
            savedRow = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        sqlite3_finalize(statement);
        if (savedRow.empty())
            throw std::runtime_error("no index " + index);
        store.execute("PRAGMA writable_schema=ON; DELETE FROM sqlite_schema WHERE name = '" + index +
                      "'; PRAGMA writable_schema=OFF");
    }
    {
        // A fresh connection reads the schema without the index, so it does not maintain it.
        RawStoreConnection store(file);
        store.execute(writes);
    }
    RawStoreConnection store(file);
    store.execute("PRAGMA writable_schema=ON; INSERT INTO sqlite_schema(type, name, tbl_name, rootpage, sql) VALUES(" +
                  savedRow + "); PRAGMA writable_schema=OFF");
}

} // namespace corlane::testsupport
