#include "cormisc/payroll/HeldRows.h"

#include "cordata/ColumnAccess.h"
#include "cordata/ColumnCodec.h"
#include "cordata/ErrorCodes.h"
#include "runtime/Decimal.h"

namespace corlane::cormisc::payroll {

std::vector<data::Column> decimalColumnsOf(const data::TableDef& table)
{
    std::vector<data::Column> decimals;
    for (const data::Column& column : data::layoutOf(table).columns)
        if (column.storage == data::Storage::ScaledDecimal || column.storage == data::Storage::TextDecimal)
            decimals.push_back(column);
    return decimals;
}

void roundDecimalsAsWritten(const std::vector<data::Column>& decimals, void* record)
{
    data::Cell cell;
    for (const data::Column& column : decimals) {
        // A write changes in the buffer only the decimals whose places are not the column's.
        if (data::column_access::at<const Decimal>(column, record).places() == column.places)
            continue;
        if (data::cellOf(column, record, cell) == data::ErrorCode::Ok)
            data::storeCell(cell, column, record);
    }
}

} // namespace corlane::cormisc::payroll
