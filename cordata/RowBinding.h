#pragma once
// Binding every column of a record to the parameters of an INSERT or a whole-row UPDATE.

#include "cordata/ColumnLayout.h"
#include "cordata/SqlStatement.h"

#include <vector>

namespace corlane::data {

// bindColumn (ColumnCodec.h) for each column in turn, the column at index i to parameter i + 1:
// -1 when all are bound, else the index of the first column whose value does not fit, the
// columns after it left unbound.
int bindRow(SqlStatement& statement, const std::vector<Column>& columns, void* record);

} // namespace corlane::data
