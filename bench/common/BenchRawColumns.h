#pragma once
// The columns of a row stepped by SQLite alone that a benchmark's least read reads besides those
// it sums: the numbers as numbers, the texts as texts, which is SQLite's own work of reading them.

#include <sqlite3.h>

#include <initializer_list>

namespace corlane::bench {

inline void readOtherColumns(sqlite3_stmt* statement, std::initializer_list<int> numbers,
                             std::initializer_list<int> texts)
{
    for (const int number : numbers)
        static_cast<void>(sqlite3_column_int64(statement, number));
    for (const int text : texts)
        static_cast<void>(sqlite3_column_bytes(statement, text));
}

} // namespace corlane::bench
