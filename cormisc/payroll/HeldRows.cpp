/*
 * Brings the decimals of a record in memory to the places of their columns, so that the buffer
 * reads as it would after a table write. The decimal columns are picked from the table's layout
 * once and then applied to as many records as needed, either as a plain list or through
 * DecimalColumns, which keeps offsets and places in a compact array for a quicker test.
 */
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

namespace {

// The decimal as a write leaves it in the buffer, when its places are not the column's.
void storeRounded(const data::Column& column, void* record)
{
    data::Cell cell;
    // A cell that cannot be read leaves the decimal as it stands.
    if (data::cellOf(column, record, cell) == data::ErrorCode::Ok)
        data::storeCell(cell, column, record);
}

} // namespace

void roundDecimalsAsWritten(const std::vector<data::Column>& decimals, void* record)
{
    for (const data::Column& column : decimals) {
        // A write changes in the buffer only the decimals whose places are not the column's.
        if (data::column_access::at<const Decimal>(column, record).places() != column.places)
            storeRounded(column, record);
    }
}

DecimalColumns::DecimalColumns(const data::TableDef& table) : columns_(decimalColumnsOf(table))
{
    // places_[i] and columns_[i] describe the same column; roundAsWritten relies on the shared
    // index.
    places_.reserve(columns_.size());
    for (const data::Column& column : columns_)
        places_.push_back(Place{column.offset, column.places});
}

void DecimalColumns::roundAsWritten(void* record) const
{
    const auto* bytes = static_cast<const char*>(record);
    for (std::size_t i = 0; i < places_.size(); ++i) {
        const Place& place = places_[i];
        // A value already at its column's places is passed over here: in a two-place column 12.34
        // is skipped and 12.345 goes on to be rounded. A negative offset cannot be read directly
        // and takes the column access below.
        if (place.offset >= 0 && reinterpret_cast<const Decimal*>(bytes + place.offset)->places() == place.places)
            continue;
        const data::Column& column = columns_[i];
        if (data::column_access::at<const Decimal>(column, record).places() != column.places)
            storeRounded(column, record);
    }
}

} // namespace corlane::cormisc::payroll
