#pragma once
// A column's member in a record buffer, the checks a decimal passes before its column stores it,
// and the binding of a column's value: shared by the code that moves values between a record and
// the store (ColumnCodec.cpp, RowBinding.cpp) and the code that compares a record with a row as
// stored (CellChange.cpp).

#include "cordata/ColumnLayout.h"
#include "cordata/Dictionary.h"
#include "cordata/ErrorCodes.h"
#include "cordata/SqlStatement.h"
#include "runtime/Decimal.h"
#include "runtime/FixedText.h"

#include <cstdint>
#include <string>

namespace corlane::data::column_access {

inline constexpr std::int64_t Powers10[] = {
    1LL, 10LL, 100LL, 1000LL, 10000LL, 100000LL, 1000000LL, 10000000LL, 100000000LL,
    1000000000LL, 10000000000LL, 100000000000LL, 1000000000000LL, 10000000000000LL,
    100000000000000LL, 1000000000000000LL, 10000000000000000LL, 100000000000000000LL,
    1000000000000000000LL};

template <class T>
T& at(const Column& column, void* record)
{
    if (column.offset >= 0) [[likely]]
        return *reinterpret_cast<T*>(static_cast<char*>(record) + column.offset);
    return *static_cast<T*>(column.member(record, column.element));
}

inline bool fitsScaled(Int128 mantissa, const Column& column)
{
    const auto limit = static_cast<Int128>(Powers10[column.digits]);
    return mantissa < limit && mantissa > -limit;
}

// The value at the column's places, when its whole part fits the column's digits.
inline bool fitted(const Decimal& value, const Column& column, Decimal& result)
{
    try {
        result = value.places() == column.places ? value : value.roundedTo(column.places);
    } catch (const DecimalOverflow&) {
        return false;
    }
    if (column.codec == Codec::ScaledDecimal)
        return fitsScaled(result.mantissa(), column);
    return result.integerDigits() <= column.digits - column.places;
}

// The integer a scaled decimal column stores for `value`, when it fits; a value already at the
// column's places (the usual case) is neither copied nor rounded.
inline bool scaledOf(const Decimal& value, const Column& column, std::int64_t& scaled)
{
    if (value.places() == column.places) {
        if (!fitsScaled(value.mantissa(), column))
            return false;
        scaled = static_cast<std::int64_t>(value.mantissa());
        return true;
    }
    if (value.places() < column.places && column.places <= Decimal::MaxPlaces) {
        // Fewer places (a whole number given to an amount): the mantissa scaled up, which fits
        // only when the mantissa itself is below the column's limit.
        if (!fitsScaled(value.mantissa(), column))
            return false;
        const Int128 up = value.mantissa() * Powers10[column.places - value.places()];
        if (!fitsScaled(up, column))
            return false;
        scaled = static_cast<std::int64_t>(up);
        return true;
    }
    Decimal rounded;
    if (!fitted(value, column, rounded))
        return false;
    scaled = static_cast<std::int64_t>(rounded.mantissa());
    return true;
}

// bindColumn (ColumnCodec.h), for the loops that bind a row's columns one after another.
inline int bindValue(SqlStatement& statement, int parameter, const Column& column, void* record)
{
    switch (column.codec) {
    case Codec::Byte: statement.bindInt64(parameter, at<std::uint8_t>(column, record)); return ErrorCode::Ok;
    case Codec::Short: statement.bindInt64(parameter, at<std::int16_t>(column, record)); return ErrorCode::Ok;
    case Codec::UShort: statement.bindInt64(parameter, at<std::uint16_t>(column, record)); return ErrorCode::Ok;
    case Codec::Long: statement.bindInt64(parameter, at<std::int32_t>(column, record)); return ErrorCode::Ok;
    case Codec::ULong: statement.bindInt64(parameter, at<std::uint32_t>(column, record)); return ErrorCode::Ok;
    case Codec::Real: statement.bindDouble(parameter, at<double>(column, record)); return ErrorCode::Ok;
    case Codec::ScaledDecimal: {
        Decimal& value = at<Decimal>(column, record);
        std::int64_t scaled = 0;
        if (!scaledOf(value, column, scaled))
            return ErrorCode::ValueDoesNotFit;
        // The buffer takes the value at the column's places, as an assignment would round it.
        if (value.places() != column.places)
            value = Decimal::fromScaled(scaled, column.places);
        statement.bindInt64(parameter, scaled);
        return ErrorCode::Ok;
    }
    case Codec::TextDecimal: {
        Decimal& value = at<Decimal>(column, record);
        Decimal stored;
        if (!fitted(value, column, stored))
            return ErrorCode::ValueDoesNotFit;
        if (value.places() != column.places)
            value = stored;
        const std::string text = value.toString(column.places);
        statement.bindTextCopy(parameter, text);
        return ErrorCode::Ok;
    }
    case Codec::Text: statement.bindText(parameter, at<FixedText>(column, record).clip()); return ErrorCode::Ok;
    case Codec::Bytes: statement.bindBlob(parameter, at<Blob>(column, record)); return ErrorCode::Ok;
    }
    return ErrorCode::InvalidRecordDeclaration;
}

} // namespace corlane::data::column_access
