#include "cordata/ColumnCodec.h"

#include "cordata/ColumnAccess.h"
#include "cordata/ErrorCodes.h"
#include "runtime/Decimal.h"
#include "runtime/FixedText.h"
#include "runtime/Strings.h"

#include <cstdint>
#include <string_view>

namespace corlane::data {


int bindColumn(SqlStatement& statement, int parameter, const Column& column, void* record)
{
    return column_access::bindValue(statement, parameter, column, record);
}

void bindFolded(SqlStatement& statement, int parameter, const Column& column, void* record, std::string& held)
{
    held = foldedText(column_access::at<FixedText>(column, record).clip());
    statement.bindText(parameter, held);
}

std::string foldedText(std::string_view text)
{
    return corlane::upper(text);
}

int cellOf(const Column& column, void* record, Cell& cell)
{
    using namespace column_access;
    switch (column.codec) {
    case Codec::Byte: cell.integer = at<std::uint8_t>(column, record); return ErrorCode::Ok;
    case Codec::Short: cell.integer = at<std::int16_t>(column, record); return ErrorCode::Ok;
    case Codec::UShort: cell.integer = at<std::uint16_t>(column, record); return ErrorCode::Ok;
    case Codec::Long: cell.integer = at<std::int32_t>(column, record); return ErrorCode::Ok;
    case Codec::ULong: cell.integer = at<std::uint32_t>(column, record); return ErrorCode::Ok;
    case Codec::Real: cell.real = at<double>(column, record); return ErrorCode::Ok;
    case Codec::ScaledDecimal:
        return scaledOf(at<Decimal>(column, record), column, cell.integer) ? ErrorCode::Ok : ErrorCode::ValueDoesNotFit;
    case Codec::TextDecimal: {
        Decimal stored;
        if (!fitted(at<Decimal>(column, record), column, stored))
            return ErrorCode::ValueDoesNotFit;
        cell.text = stored.toString(column.places);
        return ErrorCode::Ok;
    }
    case Codec::Text: cell.text = at<FixedText>(column, record).clip(); return ErrorCode::Ok;
    case Codec::Bytes: cell.text = at<Blob>(column, record); return ErrorCode::Ok;
    }
    return ErrorCode::InvalidRecordDeclaration;
}

void bindCell(SqlStatement& statement, int parameter, const Column& column, const Cell& cell)
{
    switch (column.codec) {
    case Codec::Byte:
    case Codec::Short:
    case Codec::UShort:
    case Codec::Long:
    case Codec::ULong:
    case Codec::ScaledDecimal: statement.bindInt64(parameter, cell.integer); break;
    case Codec::Real: statement.bindDouble(parameter, cell.real); break;
    case Codec::TextDecimal:
    case Codec::Text: statement.bindText(parameter, cell.text); break;
    case Codec::Bytes: statement.bindBlob(parameter, cell.text); break;
    }
}

namespace codec_detail {
namespace {

// readCell, made part of the loop of readRow, which reads every column of each row.
inline void readInto(const SqlStatement& statement, int resultColumn, const Column& column, Cell& cell)
{
    switch (column.codec) {
    case Codec::Byte:
    case Codec::Short:
    case Codec::UShort:
    case Codec::Long:
    case Codec::ULong:
    case Codec::ScaledDecimal: cell.integer = statement.columnInt64(resultColumn); break;
    case Codec::Real: cell.real = statement.columnDouble(resultColumn); break;
    case Codec::TextDecimal:
    case Codec::Text: cell.text.assign(statement.columnText(resultColumn)); break;
    case Codec::Bytes: cell.text.assign(statement.columnBlob(resultColumn)); break;
    }
}

} // namespace
} // namespace codec_detail

void readCell(const SqlStatement& statement, int resultColumn, const Column& column, Cell& cell)
{
    codec_detail::readInto(statement, resultColumn, column, cell);
}

std::int64_t readRow(const SqlStatement& statement, const std::vector<Column>& columns, Cell* cells)
{
    const std::size_t count = columns.size();
    const Column* column = columns.data();
    for (std::size_t i = 0; i < count; ++i)
        codec_detail::readInto(statement, static_cast<int>(i) + 1, column[i], cells[i]);
    return statement.columnInt64(0);
}

std::int64_t readColumns(const SqlStatement& statement, const std::vector<Column>& columns,
                         const std::vector<int>& chosen, Cell* cells)
{
    const std::size_t count = chosen.size();
    const Column* column = columns.data();
    for (std::size_t i = 0; i < count; ++i) {
        const auto index = static_cast<std::size_t>(chosen[i]);
        codec_detail::readInto(statement, static_cast<int>(i) + 1, column[index], cells[index]);
    }
    return statement.columnInt64(0);
}

namespace codec_detail {
namespace {

// storeCell, made part of the loop of storeRow, which stores every column of each row read.
inline bool storedInto(const Cell& cell, const Column& column, void* record)
{
    using namespace column_access;
    switch (column.codec) {
    case Codec::Byte: at<std::uint8_t>(column, record) = static_cast<std::uint8_t>(cell.integer); return true;
    case Codec::Short: at<std::int16_t>(column, record) = static_cast<std::int16_t>(cell.integer); return true;
    case Codec::UShort: at<std::uint16_t>(column, record) = static_cast<std::uint16_t>(cell.integer); return true;
    case Codec::Long: at<std::int32_t>(column, record) = static_cast<std::int32_t>(cell.integer); return true;
    case Codec::ULong: at<std::uint32_t>(column, record) = static_cast<std::uint32_t>(cell.integer); return true;
    case Codec::Real: at<double>(column, record) = cell.real; return true;
    case Codec::ScaledDecimal: {
        // A 64-bit mantissa is far inside a decimal's 31 digits, and the places of a declared
        // decimal are within its limit: nothing here can overflow. A field that holds the value
        // already (rows read one after another share many) is left as it is.
        Decimal& value = at<Decimal>(column, record);
        if (value.mantissa() != cell.integer || value.places() != column.places)
            value = Decimal::fromScaled(cell.integer, column.places);
        return true;
    }
    case Codec::TextDecimal: {
        const std::optional<Decimal> value = Decimal::parse(cell.text);
        if (!value)
            return false;
        at<Decimal>(column, record) = *value;
        return true;
    }
    case Codec::Text: {
        // A field's text is already cut and without trailing blanks: one equal to the cell's
        // holds what the assignment would give it.
        FixedText& text = at<FixedText>(column, record);
        if (text.clip() != cell.text)
            text = std::string_view(cell.text);
        return true;
    }
    case Codec::Bytes: at<Blob>(column, record) = cell.text; return true;
    }
    return false;
}

} // namespace
} // namespace codec_detail

bool storeCell(const Cell& cell, const Column& column, void* record)
{
    return codec_detail::storedInto(cell, column, record);
}

int storeRow(const Cell* cells, const std::vector<Column>& columns, void* record)
{
    // The count is taken once: a store into the record could otherwise be the vector's own.
    const std::size_t count = columns.size();
    const Column* column = columns.data();
    for (std::size_t i = 0; i < count; ++i)
        if (!codec_detail::storedInto(cells[i], column[i], record))
            return static_cast<int>(i);
    return -1;
}

int storeColumns(const Cell* cells, const std::vector<Column>& columns, const std::vector<int>& chosen, void* record)
{
    const std::size_t count = chosen.size();
    const Column* column = columns.data();
    for (std::size_t i = 0; i < count; ++i) {
        const auto index = static_cast<std::size_t>(chosen[i]);
        if (!codec_detail::storedInto(cells[index], column[index], record))
            return chosen[i];
    }
    return -1;
}

} // namespace corlane::data
