#pragma once
// A column's member in a record buffer, and the checks a decimal passes before its column stores
// it: shared by the code that moves values between a record and the store (ColumnCodec.cpp) and
// the code that compares a record with a row as stored (CellChange.cpp).

#include "cordata/ColumnLayout.h"
#include "runtime/Decimal.h"

#include <cstdint>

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

} // namespace corlane::data::column_access
