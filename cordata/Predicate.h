#pragma once
// Conditions on the records of a view, built from fields, values and the filter language's
// functions. A value always stays a value: it reaches SQL as a bound parameter, never as text
// of the statement. The same predicate can be tested against record buffers in memory.
//
//     using namespace corlane::data::filter;
//     Predicate open = upper(field(ARINV, "PayStatusFlag")) == "O" && field(ARINV, "Voided") == 0;
//
// Text compares byte by byte with trailing blanks ignored; a comparison with a number on one
// side compares numbers (text read as a number, 0 when it is none); decimals compare exactly.

#include "cordata/Dictionary.h"
#include "cordata/FieldValue.h"
#include "cordata/PredicateNode.h"
#include "runtime/Decimal.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace corlane::data {

// Where a predicate finds the record buffer of each table whose fields it names.
using BufferLookup = std::function<const void*(const TableDef&)>;

class Operand {
public:
    // Constants mix freely with fields: field(GLT, "Amount") > 0.
    Operand(int value);                // NOLINT(google-explicit-constructor)
    Operand(long value);               // NOLINT
    Operand(long long value);          // NOLINT
    Operand(unsigned value);           // NOLINT
    Operand(double value);             // NOLINT
    Operand(const Decimal& value);     // NOLINT
    Operand(const char* value);        // NOLINT
    Operand(std::string_view value);   // NOLINT
    Operand(const std::string& value); // NOLINT
    explicit Operand(detail::NodePtr node) : node_(std::move(node)) {}

    const detail::NodePtr& node() const { return node_; }

private:
    detail::NodePtr node_;
};

class Predicate {
public:
    // Always true: no filter.
    Predicate();
    explicit Predicate(detail::NodePtr node);

    // Whether the records in the buffers meet the condition; bound values are read now.
    bool matches(const BufferLookup& buffers) const;
    // True when the predicate is the plain "always true" of no filter.
    bool isAlways() const;
    // The same condition with every bound value read now and kept as a constant.
    Predicate withBoundValuesRead() const;

    const detail::NodePtr& node() const { return node_; }

private:
    detail::NodePtr node_;
};

Operand operator+(const Operand& a, const Operand& b);
Operand operator-(const Operand& a, const Operand& b);
Operand operator-(const Operand& a);
Predicate operator==(const Operand& a, const Operand& b);
Predicate operator!=(const Operand& a, const Operand& b);
Predicate operator<(const Operand& a, const Operand& b);
Predicate operator<=(const Operand& a, const Operand& b);
Predicate operator>(const Operand& a, const Operand& b);
Predicate operator>=(const Operand& a, const Operand& b);
Predicate operator&&(const Predicate& a, const Predicate& b);
Predicate operator||(const Predicate& a, const Predicate& b);
Predicate operator!(const Predicate& a);

// The builder's functions, in a namespace of their own so that their short names (upper, abs)
// never hide the runtime's string and number functions.
namespace filter {

// A field of a table; throws std::invalid_argument for a name the table does not have.
Operand field(const TableDef& table, std::string_view name, int element = 0);
Operand field(const TableDef& table, int fieldIndex, int element = 0);
Operand value(const FieldValue& value);
// A value read each time the predicate is used (a view reads it when it opens).
Operand bound(std::function<FieldValue()> read);
Operand upper(const Operand& text); // UPPER: letters in capitals, as the runtime's upper()
Operand clip(const Operand& text);  // CLIP: without trailing blanks
Operand year(const Operand& date);  // YEAR of a day number
Operand month(const Operand& date); // MONTH of a day number
Operand abs(const Operand& number); // ABS
// INLIST: equal to one of the values.
Predicate inList(const Operand& value, const std::vector<Operand>& list);
// INSTRING(part, text) > 0: the text holds the part, letters compared as they are (wrap both in
// upper() to ignore their case). An empty part is held by every text.
Predicate contains(const Operand& text, const Operand& part);
// A value taken as a condition: a number not zero, a text not blank.
Predicate truth(const Operand& value);
// A condition that is always true, or always false.
Predicate always(bool truth);

} // namespace filter

} // namespace corlane::data
