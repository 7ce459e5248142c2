#pragma once
// The SQL functions of our own that the stores' statements use, with the runtime's rules, so
// that SQL and memory agree:
//   corlane_upper(text)   UPPER: ASCII and Latin-1 letters in capitals (SQLite's upper() folds
//                         ASCII only); filters compare by it, and the folded key text is made
//                         with it when a store is upgraded or its keys are built again;
//   corlane_year(day)     YEAR of a day number;
//   corlane_month(day)    MONTH of a day number.
// No table or index is built on them: the keys read the folded text the data layer stores
// (ColumnLayout.h), so any SQLite tool can read, check, dump and reload a store. The stores
// register them when they open.

#include <sqlite3.h>

#include <string>

namespace corlane::data {

// Makes the functions known to the connection. Answers SQLite's result code.
int registerSqlFunctions(sqlite3* db);

// "corlane_upper(<expression>)": the expression compared as a case-insensitive key compares.
std::string upperCased(const std::string& expression);

} // namespace corlane::data
