#include "cordata/ColumnCodec.h"

#include "cordata/ErrorCodes.h"
#include "runtime/Decimal.h"
#include "runtime/FixedText.h"
#include "runtime/Strings.h"

#include <cstdint>
#include <string_view>

namespace corlane::data {

namespace codec_detail {
namespace {

__extension__ using Int128 = __int128;

constexpr std::int64_t Powers10[] = {
    1LL, 10LL, 100LL, 1000LL, 10000LL, 100000LL, 1000000LL, 10000000LL, 100000000LL,
    1000000000LL, 10000000000LL, 100000000000LL, 1000000000000LL, 10000000000000LL,
    100000000000000LL, 1000000000000000LL, 10000000000000000LL, 100000000000000000LL,
    1000000000000000000LL};

template <class T>
T& at(const Column& column, void* record)
{
    return *static_cast<T*>(column.member(record, column.element));
}

// The value at the column's places, when its whole part fits the column's digits.
bool fitted(const Decimal& value, const Column& column, Decimal& result)
{
    try {
        result = value.places() == column.places ? value : value.roundedTo(column.places);
    } catch (const DecimalOverflow&) {
        return false;
    }
    if (column.storage == Storage::ScaledDecimal) {
        const auto limit = static_cast<Int128>(Powers10[column.digits]);
        return result.mantissa() < limit && result.mantissa() > -limit;
    }
    return result.integerDigits() <= column.digits - column.places;
}

std::int64_t wholeOf(const Column& column, void* record)
{
    switch (column.type) {
    case FieldType::Byte: return at<std::uint8_t>(column, record);
    case FieldType::Short: return at<std::int16_t>(column, record);
    case FieldType::UShort: return at<std::uint16_t>(column, record);
    case FieldType::ULong: return at<std::uint32_t>(column, record);
    default: return at<std::int32_t>(column, record);
    }
}

void setWhole(const Column& column, void* record, std::int64_t value)
{
    switch (column.type) {
    case FieldType::Byte: at<std::uint8_t>(column, record) = static_cast<std::uint8_t>(value); break;
    case FieldType::Short: at<std::int16_t>(column, record) = static_cast<std::int16_t>(value); break;
    case FieldType::UShort: at<std::uint16_t>(column, record) = static_cast<std::uint16_t>(value); break;
    case FieldType::ULong: at<std::uint32_t>(column, record) = static_cast<std::uint32_t>(value); break;
    default: at<std::int32_t>(column, record) = static_cast<std::int32_t>(value); break;
    }
}


} // namespace
} // namespace codec_detail

int bindColumn(SqlStatement& statement, int parameter, const Column& column, void* record)
{
    using namespace codec_detail;
    switch (column.storage) {
    case Storage::Integer:
        statement.bindInt64(parameter, wholeOf(column, record));
        return ErrorCode::Ok;
    case Storage::Real:
        statement.bindDouble(parameter, at<double>(column, record));
        return ErrorCode::Ok;
    case Storage::ScaledDecimal:
    case Storage::TextDecimal: {
        Decimal& value = at<Decimal>(column, record);
        Decimal stored;
        if (!fitted(value, column, stored))
            return ErrorCode::ValueDoesNotFit;
        if (value.places() != column.places)
            value = stored;
        if (column.storage == Storage::ScaledDecimal) {
            statement.bindInt64(parameter, static_cast<std::int64_t>(value.mantissa()));
        } else {
            const std::string text = value.toString(column.places);
            statement.bindTextCopy(parameter, text);
        }
        return ErrorCode::Ok;
    }
    case Storage::Text:
        statement.bindText(parameter, at<FixedText>(column, record).clip());
        return ErrorCode::Ok;
    case Storage::Bytes: {
        const Blob& bytes = at<Blob>(column, record);
        statement.bindBlob(parameter, bytes);
        return ErrorCode::Ok;
    }
    }
    return ErrorCode::InvalidRecordDeclaration;
}

void bindFolded(SqlStatement& statement, int parameter, const Column& column, void* record, std::string& held)
{
    held = foldedText(codec_detail::at<FixedText>(column, record).clip());
    statement.bindText(parameter, held);
}

std::string foldedText(std::string_view text)
{
    return corlane::upper(text);
}

int cellOf(const Column& column, void* record, Cell& cell)
{
    using namespace codec_detail;
    switch (column.storage) {
    case Storage::Integer: cell.integer = wholeOf(column, record); return ErrorCode::Ok;
    case Storage::Real: cell.real = at<double>(column, record); return ErrorCode::Ok;
    case Storage::ScaledDecimal:
    case Storage::TextDecimal: {
        Decimal stored;
        if (!fitted(at<Decimal>(column, record), column, stored))
            return ErrorCode::ValueDoesNotFit;
        if (column.storage == Storage::ScaledDecimal)
            cell.integer = static_cast<std::int64_t>(stored.mantissa());
        else
            cell.text = stored.toString(column.places);
        return ErrorCode::Ok;
    }
    case Storage::Text: cell.text = at<FixedText>(column, record).clip(); return ErrorCode::Ok;
    case Storage::Bytes: cell.text = at<Blob>(column, record); return ErrorCode::Ok;
    }
    return ErrorCode::InvalidRecordDeclaration;
}

void bindCell(SqlStatement& statement, int parameter, const Column& column, const Cell& cell)
{
    using namespace codec_detail;
    switch (column.storage) {
    case Storage::Integer:
    case Storage::ScaledDecimal: statement.bindInt64(parameter, cell.integer); break;
    case Storage::Real: statement.bindDouble(parameter, cell.real); break;
    case Storage::TextDecimal:
    case Storage::Text: statement.bindText(parameter, cell.text); break;
    case Storage::Bytes:
        statement.bindBlob(parameter, cell.text);
        break;
    }
}

void readCell(const SqlStatement& statement, int resultColumn, const Column& column, Cell& cell)
{
    switch (column.storage) {
    case Storage::Integer:
    case Storage::ScaledDecimal: cell.integer = statement.columnInt64(resultColumn); break;
    case Storage::Real: cell.real = statement.columnDouble(resultColumn); break;
    case Storage::TextDecimal:
    case Storage::Text: cell.text.assign(statement.columnText(resultColumn)); break;
    case Storage::Bytes: cell.text.assign(statement.columnBlob(resultColumn)); break;
    }
}

bool storeCell(const Cell& cell, const Column& column, void* record)
{
    using namespace codec_detail;
    switch (column.storage) {
    case Storage::Integer: setWhole(column, record, cell.integer); return true;
    case Storage::Real: at<double>(column, record) = cell.real; return true;
    case Storage::ScaledDecimal:
        try {
            at<Decimal>(column, record) = Decimal::fromScaled(cell.integer, column.places);
        } catch (const DecimalOverflow&) {
            return false;
        }
        return true;
    case Storage::TextDecimal: {
        const std::optional<Decimal> value = Decimal::parse(cell.text);
        if (!value)
            return false;
        at<Decimal>(column, record) = *value;
        return true;
    }
    case Storage::Text: at<FixedText>(column, record) = std::string_view(cell.text); return true;
    case Storage::Bytes: at<Blob>(column, record) = cell.text; return true;
    }
    return false;
}

} // namespace corlane::data
