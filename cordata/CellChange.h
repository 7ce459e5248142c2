#pragma once
// The record's value of a column against the cell that holds the column's value as stored, for an
// update that writes only the columns the record changed.

#include "cordata/ColumnCodec.h"
#include "cordata/ColumnLayout.h"

namespace corlane::data {

// When the record's value of the column, as an update would store it, differs from `stored`,
// `stored` takes it and `changed` is set; only the cell's part that the column's storage uses is
// compared. A decimal with other places than its column's is rounded in the record too, as a whole
// update rounds it. ValueDoesNotFit, with `stored` and the record left alone, when the value does
// not fit its column.
int takeChangedCell(const Column& column, void* record, Cell& stored, bool& changed);

} // namespace corlane::data
