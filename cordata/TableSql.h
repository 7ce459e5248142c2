#pragma once
// The statement texts of a table manager. Only names from the dictionary are written into them;
// every value is a bound parameter.

#include "cordata/ColumnLayout.h"
#include "cordata/KeyTerms.h"

#include <string>
#include <vector>

namespace corlane::data {

// Where a walk's page starts.
enum class WalkBound {
    None,      // at the start of the order (or of the prefix group)
    AtOrAfter, // at the key values, rows equal to them included
    After,     // past a row: its key values and row id
};

namespace TableSql {
// Every statement that reads rows answers rowid first, then the columns in layout order.
// Parameters ?1..?n the columns, then the folded columns (ColumnLayout::folded).
std::string insert(const TableDef& table, const ColumnLayout& layout);
// Parameters as insert's, then the row id (rowIdParameter).
std::string update(const TableDef& table, const ColumnLayout& layout);
int rowIdParameter(const ColumnLayout& layout);
// The update of the columns marked in `changed` (1 per column index) and of the folded columns
// of those: parameters in that order, then the row id.
std::string updateColumns(const TableDef& table, const ColumnLayout& layout, const std::vector<char>& changed);
// The same update of the rows whose row ids are the `rows` parameters after those of the columns.
std::string updateColumnsOfRows(const TableDef& table, const ColumnLayout& layout, const std::vector<char>& changed,
                                int rows);
// The update of the columns marked in `changed` (none of them folded) with values of their own
// for each of `rows` rows: ?1..?rows the row ids, then for each row in turn its values of the
// marked columns in layout order.
std::string updateColumnsOfEachRow(const TableDef& table, const ColumnLayout& layout, const std::vector<char>& changed,
                                   int rows);
std::string remove(const TableDef& table);  // ?1 the row id
std::string count(const TableDef& table);
// The number of rows whose first `prefix` key terms equal ?1..?prefix: one range of the key's
// index, counted without reading a row.
std::string countPrefix(const TableDef& table, const std::vector<KeyTerm>& terms, int prefix);
// The first row (lowest row id) whose key equals ?1..?k.
std::string fetch(const TableDef& table, const ColumnLayout& layout, const std::vector<KeyTerm>& terms);
// The highest value of the last term among rows whose other terms equal ?1..?(k-1).
std::string highest(const TableDef& table, const std::vector<KeyTerm>& terms);
// A page of a walk in key order (`terms` empty: row id order). Parameters: ?i the value of
// term i (the first `prefix` terms are held equal), ?(k+1) the row id of an After bound,
// ?(k+2) the number of rows. `only` (column indexes, ascending) names the columns it answers
// after the row id; empty: every column.
std::string walk(const TableDef& table, const ColumnLayout& layout, const std::vector<KeyTerm>& terms,
                 int prefix, bool forward, WalkBound bound, const std::vector<int>& only = {});
// The rows past a row in key order whose first `equal` terms equal the row's and whose next term
// (past the last term: the row id) is later; parameters as walk's. A page past a row reads these
// from all terms equal down to the prefix: each is one range of the key's index, where a single
// statement would read every row of the same key value again for each page.
std::string walkPastRow(const TableDef& table, const ColumnLayout& layout, const std::vector<KeyTerm>& terms,
                        bool forward, int equal, const std::vector<int>& only = {});
} // namespace TableSql

} // namespace corlane::data
