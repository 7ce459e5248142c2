#pragma once
// The record's value of a column against the cell that holds the column's value as stored, for an
// update that writes only the columns the record changed.

#include "cordata/ColumnCodec.h"
#include "cordata/ColumnLayout.h"

#include <vector>

namespace corlane::data {

// For each column in turn, `stored` holding a cell per column: when the record's value, as an
// update would store it, differs from the column's cell, the cell takes it, the column is marked 1
// in `changed` (one entry per column, left alone for the others) and `any` is set. Only the cell's
// part that the column's storage uses is compared. A decimal with other places than its column's
// is rounded in the record too, as a whole update rounds it. The first value that does not fit its
// column ends it with ValueDoesNotFit, that cell and the record's value left alone and the cells
// taken before it kept.
int takeChangedCells(const std::vector<Column>& columns, void* record, Cell* stored, std::vector<char>& changed,
                     bool& any);

} // namespace corlane::data
