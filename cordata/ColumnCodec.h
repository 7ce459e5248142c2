#pragma once
// Values between a record buffer and a store: binding a field to a statement parameter, reading a
// result column, and the cell that holds a column's value between the two (a page of a walk, the
// position a walk reads on from).

#include "cordata/ColumnLayout.h"

#include "cordata/SqlStatement.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace corlane::data {

// One column's value as the store holds it: `integer` for integers and scaled decimals, `real` for
// reals, `text` for strings, wide decimals and BLOB bytes.
struct Cell {
    std::int64_t integer = 0;
    double real = 0;
    std::string text;
};

// Binds the record's value of the column. A decimal is rounded half away from zero to the
// column's places, and the buffer takes the rounded value, as an assignment to the field would;
// a decimal whose whole part does not fit the field's digits is refused with ValueDoesNotFit
// and nothing of it is kept.
int bindColumn(SqlStatement& statement, int parameter, const Column& column, void* record);

// Binds the folded text of a folded string column (ColumnLayout.h): the record's text clipped
// and upper-cased by the runtime's rule. The text is kept in `held`, which must stay unchanged
// until the statement has been stepped.
void bindFolded(SqlStatement& statement, int parameter, const Column& column, void* record, std::string& held);
// The value a folded column keeps for a string cell.
std::string foldedText(std::string_view text);

// The record's value of the column as it would be stored, without changing the record.
int cellOf(const Column& column, void* record, Cell& cell);
void bindCell(SqlStatement& statement, int parameter, const Column& column, const Cell& cell);

void readCell(const SqlStatement& statement, int resultColumn, const Column& column, Cell& cell);
// A row of a SELECT that answers the row id and then every column in layout order: the columns
// into `cells`; answers the row id.
std::int64_t readRow(const SqlStatement& statement, const ColumnLayout& layout, Cell* cells);
// Every column in layout order from result column `firstResultColumn` on, into `cells`.
void readLayoutColumns(const SqlStatement& statement, const ColumnLayout& layout, int firstResultColumn, Cell* cells);
// False when a stored value cannot be read back (a wide decimal that is no number).
bool storeCell(const Cell& cell, const Column& column, void* record);
// Stores every column's cell into the record: -1, or the first column whose value cannot be read
// back, the record then holding the columns before it in layout order and none after it.
int storeRow(const Cell* cells, const ColumnLayout& layout, void* record);
// A row of a SELECT that answers the row id and then only the columns `chosen` (indexes into
// `columns`, ascending): those columns into their cells, the other cells left alone; answers the
// row id.
std::int64_t readColumns(const SqlStatement& statement, const std::vector<Column>& columns,
                         const std::vector<int>& chosen, Cell* cells);
// Stores the cells of the columns `chosen` into the record: -1, or the first of them whose value
// cannot be read back.
int storeColumns(const Cell* cells, const std::vector<Column>& columns, const std::vector<int>& chosen, void* record);

// The columns a narrowed walk reads, sorted by codec once for the walk, so that each row's values
// go from the statement to their cells and from the cells to the record one codec after another,
// without choosing a conversion for each column.
class ChosenColumns {
public:
    // `selected`: the columns the walk's statements answer, from result column 1 on in that
    // order; `stored`: the columns each row gives the record (both indexes into `columns`,
    // ascending).
    void choose(const std::vector<Column>& columns, const std::vector<int>& selected, const std::vector<int>& stored);
    // What readColumns(statement, columns, selected, cells) does and answers.
    std::int64_t read(const SqlStatement& statement, Cell* cells) const;
    // What storeColumns(cells, columns, stored, record) answers; when it answers a column, the
    // record may hold the values of any of the others: store them again by storeColumns.
    int store(const Cell* cells, const std::vector<Column>& columns, void* record) const;

private:
    struct Read {
        int resultColumn;
        int cell;
    };
    std::array<std::vector<Read>, CodecCount> reads_;  // by codec
    std::array<std::vector<int>, CodecCount> stores_;  // by codec, in column order
};

} // namespace corlane::data
