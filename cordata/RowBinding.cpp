#include "cordata/RowBinding.h"

#include "cordata/ColumnAccess.h"
#include "cordata/ErrorCodes.h"

namespace corlane::data {

int bindRow(SqlStatement& statement, const std::vector<Column>& columns, void* record)
{
    // The count is taken once: a store into the record could otherwise be the vector's own.
    const std::size_t count = columns.size();
    const Column* column = columns.data();
    for (std::size_t i = 0; i < count; ++i)
        if (column_access::bindValue(statement, static_cast<int>(i) + 1, column[i], record) != ErrorCode::Ok)
            return static_cast<int>(i);
    return -1;
}

} // namespace corlane::data
