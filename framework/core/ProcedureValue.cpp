/*
 * Builds the parameter descriptions of a signature and holds the typed values passed for them. A
 * value is a variant that is filled by one of the of...() factories and read by the accessor of
 * the same type. The accessors go through held(), which throws on a mismatch instead of
 * converting. Code that compares a value with a declared parameter asks type(), which needs a
 * value that is not empty.
 */
#include "framework/core/ProcedureValue.h"

#include <stdexcept>
#include <utility>

namespace corlane::fw {

// The names carry their article so that they fit into messages such as "must be a whole number".
std::string_view valueTypeName(ValueType type)
{
    switch (type) {
    case ValueType::Text: return "a text";
    case ValueType::WholeNumber: return "a whole number";
    case ValueType::Decimal: return "a decimal number";
    case ValueType::Real: return "a number";
    case ValueType::Date: return "a date";
    case ValueType::Record: return "a record";
    }
    // Reached only by a number cast to ValueType that matches no enumerator.
    return "a value";
}

ProcedureParameter textParameter(std::string name, int width)
{
    ProcedureParameter parameter{std::move(name), ValueType::Text};
    parameter.width = width;
    return parameter;
}

// The bounds are inclusive; wholeParameter<std::uint8_t>("column") arrives here with 0 and 255.
ProcedureParameter wholeParameter(std::string name, std::int64_t minimum, std::int64_t maximum)
{
    ProcedureParameter parameter{std::move(name), ValueType::WholeNumber};
    parameter.minimum = minimum;
    parameter.maximum = maximum;
    return parameter;
}

// `digits` counts the places as well: 12 digits with 2 places leave 10 before the point.
ProcedureParameter decimalParameter(std::string name, int digits, int places)
{
    ProcedureParameter parameter{std::move(name), ValueType::Decimal};
    parameter.digits = digits;
    parameter.places = places;
    return parameter;
}

ProcedureParameter realParameter(std::string name)
{
    return ProcedureParameter{std::move(name), ValueType::Real};
}

ProcedureParameter dateParameter(std::string name)
{
    return ProcedureParameter{std::move(name), ValueType::Date};
}

ProcedureParameter recordParameter(std::string name, std::string table)
{
    ProcedureParameter parameter{std::move(name), ValueType::Record};
    parameter.table = std::move(table);
    return parameter;
}

// Works on its own copy, so it can wrap another factory's result, as in
// byReference(dateParameter("day")), and leaves a named parameter passed to it unchanged.
ProcedureParameter byReference(ProcedureParameter parameter)
{
    parameter.byReference = true;
    return parameter;
}

ProcedureValue& ProcedureValue::operator=(const ProcedureValue& other)
{
    // Without this test, assigning a value to itself would wipe it before it is copied.
    if (this != &other) {
        // When both variants hold the same alternative, variant assignment assigns the held
        // objects to each other, and a FixedText would keep its old width. Emptying this one first
        // makes the next line construct a new object: a text of width 30 assigned over one of
        // width 10 ends up with width 30.
        value_.emplace<std::monostate>();
        value_ = other.value_;
    }
    return *this;
}

ProcedureValue& ProcedureValue::operator=(ProcedureValue&& other)
{
    if (this != &other) {
        // Emptied first for the same reason as in the copy assignment. The other value keeps its
        // alternative afterwards, with moved-from content, so it does not become empty().
        value_.emplace<std::monostate>();
        value_ = std::move(other.value_);
    }
    return *this;
}

ProcedureValue ProcedureValue::ofText(const FixedText& text)
{
    ProcedureValue value;
    value.value_.emplace<FixedText>(text);
    return value;
}

ProcedureValue ProcedureValue::ofWholeNumber(std::int64_t number)
{
    ProcedureValue value;
    value.value_.emplace<std::int64_t>(number);
    return value;
}

ProcedureValue ProcedureValue::ofDecimal(const Decimal& number)
{
    ProcedureValue value;
    value.value_.emplace<Decimal>(number);
    return value;
}

ProcedureValue ProcedureValue::ofReal(double number)
{
    ProcedureValue value;
    value.value_.emplace<double>(number);
    return value;
}

ProcedureValue ProcedureValue::ofDate(Date date)
{
    ProcedureValue value;
    // The wrapper gives a date an alternative of its own, so it cannot be taken for a whole
    // number.
    value.value_.emplace<DayNumber>(DayNumber{date});
    return value;
}

// Keeps a pointer to the table manager, not a copy of the row. The manager must outlive the value,
// and copies of the value all lead to the same buffer.
ProcedureValue ProcedureValue::ofRecord(data::TableManager& table)
{
    ProcedureValue value;
    value.value_.emplace<TableRow>(TableRow{&table});
    return value;
}

// A new alternative of the variant needs a branch here, or a value holding it would be reported as
// empty.
ValueType ProcedureValue::type() const
{
    if (std::holds_alternative<FixedText>(value_))
        return ValueType::Text;
    if (std::holds_alternative<std::int64_t>(value_))
        return ValueType::WholeNumber;
    if (std::holds_alternative<Decimal>(value_))
        return ValueType::Decimal;
    if (std::holds_alternative<double>(value_))
        return ValueType::Real;
    if (std::holds_alternative<DayNumber>(value_))
        return ValueType::Date;
    if (std::holds_alternative<TableRow>(value_))
        return ValueType::Record;
    throw std::logic_error("an empty procedure value has no type");
}

template <class Held>
Held& ProcedureValue::held(ValueType expected)
{
    // Casting const away is allowed because this overload runs only on a value that is not const
    // itself.
    return const_cast<Held&>(std::as_const(*this).held<Held>(expected));
}

template <class Held>
const Held& ProcedureValue::held(ValueType expected) const
{
    // The match is exact: a whole number 5 read through real() throws. `expected` serves only the
    // message, so each accessor below has to pair it with the right held type.
    if (const Held* found = std::get_if<Held>(&value_))
        return *found;
    // empty() has to be asked first, since type() throws on an empty value.
    throw std::logic_error("a procedure value read as " + std::string(valueTypeName(expected)) + " holds " +
                           (empty() ? std::string("nothing") : std::string(valueTypeName(type()))));
}

// The references from the non-const accessors point into the value itself, which is how a
// procedure writes a by-reference argument back. Assigning another ProcedureValue to this one ends
// their validity.
FixedText& ProcedureValue::text() { return held<FixedText>(ValueType::Text); }
const FixedText& ProcedureValue::text() const { return held<FixedText>(ValueType::Text); }
std::int64_t& ProcedureValue::wholeNumber() { return held<std::int64_t>(ValueType::WholeNumber); }
std::int64_t ProcedureValue::wholeNumber() const { return held<std::int64_t>(ValueType::WholeNumber); }
Decimal& ProcedureValue::decimal() { return held<Decimal>(ValueType::Decimal); }
const Decimal& ProcedureValue::decimal() const { return held<Decimal>(ValueType::Decimal); }
double& ProcedureValue::real() { return held<double>(ValueType::Real); }
double ProcedureValue::real() const { return held<double>(ValueType::Real); }
Date& ProcedureValue::date() { return held<DayNumber>(ValueType::Date).day; }
Date ProcedureValue::date() const { return held<DayNumber>(ValueType::Date).day; }
data::TableManager& ProcedureValue::record() const { return *held<TableRow>(ValueType::Record).table; }

} // namespace corlane::fw
