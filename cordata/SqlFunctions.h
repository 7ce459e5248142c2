#pragma once
// The SQL functions of our own that the stores' statements use, with the runtime's rules, so
// that SQL and memory agree:
//   corlane_upper(text)   UPPER: ASCII and Latin-1 letters in capitals (SQLite's upper() folds
//                         ASCII only); filters compare by it, and the folded key text is made
//                         with it when a store is upgraded or its keys are built again;
//   corlane_year(day)     YEAR of a day number;
//   corlane_month(day)    MONTH of a day number;
//   corlane_instring(text, part)  where the part starts in the text, from 1; 0 when it is not
//                         there (an empty part starts at 1). Only compared with 0, so the
//                         server may count characters where SQLite counts bytes.
// No table or index is built on them: the keys read the folded text the data layer stores
// (ColumnLayout.h), so any SQLite tool can read, check, dump and reload a store. The SQLite stores
// register them when they open; a PostgreSQL store keeps them in its schema as plain SQL
// functions with the same rules (serverSqlFunctions), made when the schema is.

#include <sqlite3.h>

#include <string>
#include <vector>

namespace corlane::data {

// Makes the functions known to the connection. Answers SQLite's result code.
int registerSqlFunctions(sqlite3* db);

// The statements that make the functions in a PostgreSQL schema.
std::vector<std::string> serverSqlFunctions();

// "corlane_upper(<expression>)": the expression compared as a case-insensitive key compares.
std::string upperCased(const std::string& expression);

} // namespace corlane::data
