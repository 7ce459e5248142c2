#pragma once
// The one value of an aggregate query on a benchmark's SQLite file, read beside the product's
// own computation to check its figures. Amounts are stored as scaled integers, so the value of
// a sum of amounts is a whole number of cents.

#include "bench/common/BenchSupport.h"

#include <sqlite3.h>

#include <string>

namespace corlane::bench {

inline long long sqliteScalar(sqlite3* db, const std::string& sql)
{
    sqlite3_stmt* statement = nullptr;
    check(sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK, sqlite3_errmsg(db));
    check(sqlite3_step(statement) == SQLITE_ROW, "an aggregate row");
    const long long value = static_cast<long long>(sqlite3_column_double(statement, 0));
    sqlite3_finalize(statement);
    return value;
}

} // namespace corlane::bench
