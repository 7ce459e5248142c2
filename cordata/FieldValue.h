#pragma once
// One field of a record buffer read and written as a plain value, with the runtime's conversions
// between text, whole numbers, decimals and reals. Record copies, views and the relation manager
// move values between buffers of different tables through these functions.

#include "cordata/Dictionary.h"
#include "runtime/Decimal.h"

#include <cstdint>
#include <string>
#include <variant>

namespace corlane::data {

// Whole numbers (every integer type, dates, times), reals, decimals and text (strings; the bytes
// of a BLOB are read as text too).
using FieldValue = std::variant<std::int64_t, double, Decimal, std::string>;

// Element `index` of the field (0 for a field that is not an array).
FieldValue readField(const FieldDef& field, const void* record, int index = 0);
// Stores `value` as an assignment of the runtime would: text is cut to the field's width, a
// decimal is rounded half away from zero to the field's places, a decimal or real stored into a
// whole-number field is cut toward zero, a whole number into a narrower integer keeps its low
// bits, and text stored into a number field is read as a number (0 when it is none). A decimal
// that would need more than 31 digits at the field's places throws DecimalOverflow: an amount
// is never cut silently.
void writeField(const FieldDef& field, void* record, int index, const FieldValue& value);
// Zero or blank, as CLEAR leaves the field.
void clearField(const FieldDef& field, void* record, int index);

Decimal toDecimal(const FieldValue& value);
std::int64_t toWhole(const FieldValue& value); // cut toward zero
double toReal(const FieldValue& value);
std::string toText(const FieldValue& value);

} // namespace corlane::data
