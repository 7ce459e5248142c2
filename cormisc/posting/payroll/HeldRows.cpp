#include "cormisc/posting/payroll/HeldRows.h"

#include "cordata/ColumnAccess.h"
#include "cordata/ColumnCodec.h"
#include "cordata/ErrorCodes.h"
#include "runtime/Decimal.h"

#include <cstdint>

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
    places_.reserve(columns_.size());
    for (const data::Column& column : columns_) {
        if (column.offset < 0 || column.offset > INT32_MAX) {
            // Only the column's member finds this one: the record is rounded column by column.
            places_.clear();
            return;
        }
        places_.push_back(Place{static_cast<std::int32_t>(column.offset), column.places});
    }
}

void DecimalColumns::roundAsWritten(void* record) const
{
    if (places_.size() != columns_.size()) {
        roundDecimalsAsWritten(columns_, record);
        return;
    }
    auto* bytes = static_cast<char*>(record);
    const Place* const first = places_.data();
    const Place* const end = first + places_.size();
    for (const Place* place = first; place != end; ++place) {
        // A write changes in the buffer only the decimals whose places are not the column's.
        if (reinterpret_cast<const Decimal*>(bytes + place->offset)->places() != place->places)
            storeRounded(columns_[static_cast<std::size_t>(place - first)], record);
    }
}

} // namespace corlane::cormisc::payroll
