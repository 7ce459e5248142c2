#pragma once
// A row as a read gave it, with its row id, kept to be given back to the table's buffer as the
// current row, as a read of it would leave it, while its keeper knows it is still the stored row.

#include "cordata/Table.h"

#include <cstdint>

namespace corlane::cormisc::payroll {

template <class T>
struct KeptRow {
    typename T::Record row;
    std::int64_t rowId = 0;

    // The row in the table's buffer, which is its current row.
    static KeptRow of(data::Table<T>& table) { return {table.rec(), table.rowId()}; }

    // The kept row into the table's buffer, made its current row.
    void giveTo(data::Table<T>& table) const
    {
        table.rec() = row;
        table.adoptRow(rowId);
    }
};

} // namespace corlane::cormisc::payroll
