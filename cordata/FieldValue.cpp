#include "cordata/FieldValue.h"

#include "runtime/FixedText.h"

#include <cmath>
#include <cstdio>
#include <limits>
#include <stdexcept>

namespace corlane::data {

namespace {

void* memberOf(const FieldDef& field, void* record, int index)
{
    if (field.gap || field.member == nullptr)
        throw std::logic_error("field " + std::string(field.name) + " has no member in the record");
    if (index < 0 || index >= field.dim)
        throw std::out_of_range("element " + std::to_string(index + 1) + " of field "
                                + std::string(field.name));
    return field.member(record, index);
}

template <class T>
const T& as(const FieldDef& field, const void* record, int index)
{
    // The accessor takes a mutable record; reading through it changes nothing.
    return *static_cast<const T*>(memberOf(field, const_cast<void*>(record), index));
}

template <class T>
T& as(const FieldDef& field, void* record, int index)
{
    return *static_cast<T*>(memberOf(field, record, index));
}

// Places a real can carry without passing the decimal's 31 digits.
int placesForReal(double value)
{
    const double magnitude = std::fabs(value);
    if (magnitude < 1.0)
        return Decimal::MaxPlaces;
    const int integerDigits = static_cast<int>(std::floor(std::log10(magnitude))) + 1;
    const int room = Decimal::MaxDigits - integerDigits;
    return room < 0 ? 0 : (room > Decimal::MaxPlaces ? Decimal::MaxPlaces : room);
}

std::int64_t wholeFromReal(double value)
{
    if (std::isnan(value))
        return 0;
    const double cut = std::trunc(value);
    if (cut >= 9.2e18)
        return std::numeric_limits<std::int64_t>::max();
    if (cut <= -9.2e18)
        return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(cut);
}

} // namespace

FieldValue readField(const FieldDef& field, const void* record, int index)
{
    switch (field.type) {
    case FieldType::Byte: return std::int64_t{as<std::uint8_t>(field, record, index)};
    case FieldType::Short: return std::int64_t{as<std::int16_t>(field, record, index)};
    case FieldType::UShort: return std::int64_t{as<std::uint16_t>(field, record, index)};
    case FieldType::Long:
    case FieldType::Date:
    case FieldType::Time: return std::int64_t{as<std::int32_t>(field, record, index)};
    case FieldType::ULong: return std::int64_t{as<std::uint32_t>(field, record, index)};
    case FieldType::Real: return as<double>(field, record, index);
    case FieldType::Decimal: return as<Decimal>(field, record, index);
    case FieldType::String: return as<FixedText>(field, record, index).str();
    case FieldType::Blob: return as<Blob>(field, record, index);
    }
    throw std::logic_error("unknown field type");
}

void writeField(const FieldDef& field, void* record, int index, const FieldValue& value)
{
    switch (field.type) {
    case FieldType::Byte:
        as<std::uint8_t>(field, record, index) = static_cast<std::uint8_t>(toWhole(value));
        return;
    case FieldType::Short:
        as<std::int16_t>(field, record, index) = static_cast<std::int16_t>(toWhole(value));
        return;
    case FieldType::UShort:
        as<std::uint16_t>(field, record, index) = static_cast<std::uint16_t>(toWhole(value));
        return;
    case FieldType::Long:
    case FieldType::Date:
    case FieldType::Time:
        as<std::int32_t>(field, record, index) = static_cast<std::int32_t>(toWhole(value));
        return;
    case FieldType::ULong:
        as<std::uint32_t>(field, record, index) = static_cast<std::uint32_t>(toWhole(value));
        return;
    case FieldType::Real: as<double>(field, record, index) = toReal(value); return;
    case FieldType::Decimal:
        as<Decimal>(field, record, index) = toDecimal(value).roundedTo(field.places);
        return;
    case FieldType::String: as<FixedText>(field, record, index) = toText(value); return;
    case FieldType::Blob: as<Blob>(field, record, index) = toText(value); return;
    }
    throw std::logic_error("unknown field type");
}

void clearField(const FieldDef& field, void* record, int index)
{
    switch (field.type) {
    case FieldType::String:
    case FieldType::Blob: writeField(field, record, index, std::string()); return;
    case FieldType::Decimal: as<Decimal>(field, record, index) = Decimal(); return;
    default: writeField(field, record, index, std::int64_t{0}); return;
    }
}

Decimal toDecimal(const FieldValue& value)
{
    if (const auto* whole = std::get_if<std::int64_t>(&value))
        return Decimal(static_cast<long long>(*whole));
    if (const auto* real = std::get_if<double>(&value))
        return std::isfinite(*real) ? Decimal::fromDouble(*real, placesForReal(*real)) : Decimal();
    if (const auto* decimal = std::get_if<Decimal>(&value))
        return *decimal;
    return Decimal::parse(std::get<std::string>(value)).value_or(Decimal());
}

std::int64_t toWhole(const FieldValue& value)
{
    if (const auto* whole = std::get_if<std::int64_t>(&value))
        return *whole;
    if (const auto* real = std::get_if<double>(&value))
        return wholeFromReal(*real);
    return toDecimal(value).toInt();
}

double toReal(const FieldValue& value)
{
    if (const auto* whole = std::get_if<std::int64_t>(&value))
        return static_cast<double>(*whole);
    if (const auto* real = std::get_if<double>(&value))
        return *real;
    return toDecimal(value).toDouble();
}

std::string toText(const FieldValue& value)
{
    if (const auto* whole = std::get_if<std::int64_t>(&value))
        return std::to_string(*whole);
    if (const auto* real = std::get_if<double>(&value)) {
        char text[32];
        std::snprintf(text, sizeof text, "%.15g", *real);
        return text;
    }
    if (const auto* decimal = std::get_if<Decimal>(&value))
        return decimal->toString();
    return std::get<std::string>(value);
}

} // namespace corlane::data
