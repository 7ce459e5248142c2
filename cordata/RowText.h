#pragma once
// Rows of one table as text that people read, edit and compare line by line: posting test cases
// and the demonstration company are kept so. A text holds the rows of one table:
//
//   # a comment line
//   AccountNumber|FiscalPeriod|Balance
//   1000|3|125.40
//   4000|3|-125.40
//
// The first line that is not a comment names the columns, fields of the table by name (matched
// without regard to case; an element of an array field as "BurdenTargets_4", counted from 1); every
// further line is one row with a value for each column, in the same order. Fields without a column
// stay zero or blank. Lines starting with "#" are skipped, and so are empty lines, but in a text
// of one column, where an empty line is a row whose value is blank.
//
// Values take the runtime's plain forms: text as it stands; numbers as "1234.50" or "-3"; dates as
// "2027-01-31" or a day number; times as "14:07:33" or "14:07:33.25" (hundredths) or a clock value;
// an empty value is zero or blank. Inside a value "\|" stands for "|", "\\" for "\", "\n", "\r" and
// "\t" for a line feed, a carriage return and a tab, and "\#" for a "#" that begins a line.
//
// A value is never cut or rounded to fit: a text longer than its field, a number with more digits
// or places than its field keeps, or a whole number outside its type's range is refused.

#include "cordata/Dictionary.h"
#include "cordata/FieldValue.h"

#include <string>
#include <string_view>
#include <vector>

namespace corlane::data {

// A column of a table's rows: a field, or one element of an array field.
struct RowColumn {
    int field = -1;  // index into TableDef::fields
    int element = 0; // from 0
};

// A row read from a text, its values checked against their fields.
struct TextRow {
    int line = 0; // in the text, from 1
    std::vector<FieldValue> values; // one per column
};

struct TableText {
    const TableDef* table = nullptr;
    std::string source; // the name of the text, as messages give it ("in/GLTRANSB.rows")
    std::vector<RowColumn> columns;
    std::vector<TextRow> rows;
};

// Every column of the table in declaration order: one per field, one per element of an array
// field, none for a gap.
std::vector<RowColumn> columnsOf(const TableDef& table);
// "Amount", "BurdenTargets_4".
std::string columnName(const TableDef& table, const RowColumn& column);

// Reads the rows of `table` from `text` and checks every value against its field. False at the
// first fault, with `errorText` naming the source, the line and the field: "in/GLTRANSB.rows,
// line 4, field Amount: takes a number of at most 13 digits before the point and 2 after it, not
// \"12.345\"".
bool readTableText(const TableDef& table, std::string_view text, std::string source, TableText& rows,
                   std::string& errorText);

// The value of the column in `record` in the text's form, without escapes: "" for zero or blank.
std::string columnText(const TableDef& table, const RowColumn& column, const void* record);
// The values of every column of columnsOf(table) in `record`.
std::vector<std::string> rowTexts(const TableDef& table, const void* record);

// Whether a text of rows leaves out the columns that are empty in every row (the form cases and
// the demonstration company keep their rows in), or keeps every column, so that the texts of two
// companies' tables compare line by line.
enum class EmptyColumns { Left, Kept };

// The text of rows given as the values of every column of columnsOf(table), as rowTexts() makes
// them: only the columns that hold a value in some row (every column with EmptyColumns::Kept), in
// declaration order. "" when there are no rows.
std::string writeTableText(const TableDef& table, const std::vector<std::vector<std::string>>& rows,
                           EmptyColumns empty = EmptyColumns::Left);

} // namespace corlane::data
