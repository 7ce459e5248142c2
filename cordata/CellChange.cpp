/*
 * Compares a record's columns one by one with the cells last known to be stored, and brings each
 * cell up to the record's value. takeChangedCells walks the columns and takeCell picks the
 * comparison by codec, which ends in an integer, a bitwise double or a text comparison. Decimals
 * are first brought to the column's places, so this can write to the record as well as to the
 * cells.
 */
#include "cordata/CellChange.h"

#include "cordata/ColumnAccess.h"
#include "cordata/ErrorCodes.h"
#include "runtime/Decimal.h"
#include "runtime/FixedText.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace corlane::data {

namespace cell_change_detail {
namespace {

void takeInteger(std::int64_t value, Cell& stored, bool& changed)
{
    changed = value != stored.integer;
    stored.integer = value;
}

void takeText(std::string_view value, Cell& stored, bool& changed)
{
    // Compared before the assignment, which would otherwise make both sides equal; an equal text
    // is not copied.
    changed = value != stored.text;
    if (changed)
        stored.text.assign(value.data(), value.size());
}

int takeScaledDecimal(const Column& column, void* record, Cell& stored, bool& changed)
{
    Decimal& value = column_access::at<Decimal>(column, record);
    std::int64_t scaled = 0;
    if (!column_access::scaledOf(value, column, scaled))
        return ErrorCode::ValueDoesNotFit;
    // The record is rewritten even when the cell turns out equal: at 2 places, 1.5 gives scaled
    // 150 and becomes 1.50, while a cell of 150 stays unmarked.
    if (value.places() != column.places)
        value = Decimal::fromScaled(scaled, column.places);
    takeInteger(scaled, stored, changed);
    return ErrorCode::Ok;
}

int takeTextDecimal(const Column& column, void* record, Cell& stored, bool& changed)
{
    Decimal& value = column_access::at<Decimal>(column, record);
    Decimal rounded;
    if (!column_access::fitted(value, column, rounded))
        return ErrorCode::ValueDoesNotFit;
    if (value.places() != column.places)
        value = rounded;
    // The comparison is of text, so a cell that spells the same number differently counts as
    // changed.
    takeText(rounded.toString(column.places), stored, changed);
    return ErrorCode::Ok;
}

} // namespace
} // namespace cell_change_detail

namespace cell_change_detail {
namespace {

// One column of takeChangedCells.
inline int takeCell(const Column& column, void* record, Cell& stored, bool& changed)
{
    using column_access::at;
    switch (column.codec) {
    case Codec::Byte: takeInteger(at<std::uint8_t>(column, record), stored, changed); return ErrorCode::Ok;
    case Codec::Short: takeInteger(at<std::int16_t>(column, record), stored, changed); return ErrorCode::Ok;
    case Codec::UShort: takeInteger(at<std::uint16_t>(column, record), stored, changed); return ErrorCode::Ok;
    case Codec::Long: takeInteger(at<std::int32_t>(column, record), stored, changed); return ErrorCode::Ok;
    // Read unsigned before widening: 4294967295 stays that number and does not become -1.
    case Codec::ULong: takeInteger(at<std::uint32_t>(column, record), stored, changed); return ErrorCode::Ok;
    case Codec::Real: {
        // Bit for bit: a zero that turned negative is still written.
        const double value = at<double>(column, record);
        // A NaN with the same bits counts as unchanged, where != would report it every time.
        changed = std::memcmp(&value, &stored.real, sizeof value) != 0;
        stored.real = value;
        return ErrorCode::Ok;
    }
    case Codec::ScaledDecimal: return takeScaledDecimal(column, record, stored, changed);
    case Codec::TextDecimal: return takeTextDecimal(column, record, stored, changed);
    case Codec::Text: takeText(at<FixedText>(column, record).clip(), stored, changed); return ErrorCode::Ok;
    case Codec::Bytes: takeText(at<Blob>(column, record), stored, changed); return ErrorCode::Ok;
    }
    return ErrorCode::InvalidRecordDeclaration;
}

} // namespace
} // namespace cell_change_detail

int takeChangedCells(const std::vector<Column>& columns, void* record, Cell* stored, std::vector<char>& changed,
                     bool& any)
{
    // The count is taken once: a store into the record could otherwise be the vector's own.
    const std::size_t count = columns.size();
    const Column* column = columns.data();
    for (std::size_t i = 0; i < count; ++i) {
        bool columnChanged = false;
        // After a failure the earlier cells already match the record, so a second call no longer
        // reports those columns; their marks from this call must be kept.
        if (const int code = cell_change_detail::takeCell(column[i], record, stored[i], columnChanged))
            return code;
        if (columnChanged) {
            // Marks are only ever set here, so those of an earlier call remain unless the caller
            // resets them.
            changed[i] = 1;
            any = true;
        }
    }
    return ErrorCode::Ok;
}

} // namespace corlane::data
