#pragma once
// The SQL functions of our own that the stores' statements and indexes use, with the runtime's
// rules, so that SQL and memory agree:
//   corlane_upper(text)   UPPER: ASCII and Latin-1 letters in capitals (SQLite's upper() folds
//                         ASCII only); case-insensitive keys index on it, and key walks, views
//                         and filters compare by it;
//   corlane_year(day)     YEAR of a day number;
//   corlane_month(day)    MONTH of a day number.
// Every connection that reads or writes the company's tables must have them: an index built on
// corlane_upper cannot be used, written or checked (PRAGMA integrity_check) without it. The
// stores register them when they open.

#include <sqlite3.h>

#include <string>

namespace corlane::data {

// Makes the functions known to the connection. Answers SQLite's result code.
int registerSqlFunctions(sqlite3* db);

// "corlane_upper(<expression>)": the expression compared as a case-insensitive key compares.
std::string upperCased(const std::string& expression);

} // namespace corlane::data
