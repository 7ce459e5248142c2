#pragma once
// A predicate as the WHERE condition of a view's statement. Names come from the dictionary and
// every value is a bound parameter. Whatever SQL cannot evaluate exactly as the predicate does in
// memory (text read as a number, a decimal too wide for an integer column, a BLOB) stays out of
// the statement and is tested on each row read instead, so both ways select the same rows.

#include "cordata/ColumnLayout.h"
#include "cordata/FieldValue.h"
#include "cordata/Predicate.h"

#include "cordata/SqlStatement.h"

#include <string>
#include <vector>

namespace corlane::data {

// A table of the view's statement.
struct SqlTable {
    const TableDef* table = nullptr;
    std::string alias;                   // "t0"
    const ColumnLayout* layout = nullptr;
    bool nullable = false;               // outer joined: its columns are NULL without a match
};

struct SqlCondition {
    std::string text;                    // empty: no condition
    std::vector<FieldValue> parameters;  // whole numbers, reals and text, in the order of the ?s
};

struct SplitPredicate {
    SqlCondition sql;
    Predicate residual; // tested in memory on every row the statement gives
};

// Splits a predicate whose bound values have been read (Predicate::withBoundValuesRead): the
// conditions joined by AND at its top that SQL evaluates exactly go into the statement, the
// others into the residual. Throws std::logic_error for a field of a table not in `tables`.
SplitPredicate splitForSql(const Predicate& predicate, const std::vector<SqlTable>& tables);

// The expression of a column of a table of the statement; an outer-joined table's column reads
// as zero or blank when no row matched, as its cleared record buffer would.
std::string columnExpression(const SqlTable& table, const Column& column);
// The text column upper-cased by the runtime's rule: the folded text a key keeps of it
// (ColumnLayout.h), else corlane_upper of the column.
std::string upperExpression(const SqlTable& table, const Column& column);

// Binds parameters from `first` on; answers the result code.
int bindParameters(SqlStatement& statement, int first, const std::vector<FieldValue>& parameters);

} // namespace corlane::data
