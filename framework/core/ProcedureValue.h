#pragma once
// The parameters and values of exported procedures that take arguments (the field editors,
// APCALC, DES_ENCRYPTION ...). A procedure declares each parameter with the name and type it
// gives it: a text, a whole number of its integer type, a decimal of its digits and places, a
// floating-point number, a date, or a record of a table; passed by value, or by reference where
// the procedure writes the argument back. Its caller hands it one ProcedureValue per parameter
// and gets one back for its result.

#include "runtime/Dates.h"
#include "runtime/Decimal.h"
#include "runtime/FixedText.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace corlane::data {
class TableManager;
}

namespace corlane::fw {

enum class ValueType {
    Text,        // a text; the procedure answers a text no wider than the argument it took
    WholeNumber, // an integer of the procedure's type: a byte, a long ...
    Decimal,     // a decimal of fixed digits and places
    Real,        // a floating-point number
    Date,        // a day number
    Record,      // a row of a table, standing in the table's buffer of the caller's session
};

// The type's name as a user reads it ("a whole number").
std::string_view valueTypeName(ValueType type);

struct ProcedureParameter {
    std::string name; // as the procedure names it: "account"
    ValueType type = ValueType::Text;
    int width = 0;              // Text: at most this many characters; 0 any, as wide as given
    std::int64_t minimum = 0;   // WholeNumber: the range of the procedure's integer type
    std::int64_t maximum = 0;
    int digits = 0;             // Decimal: digits in all, and places after the point
    int places = 0;
    std::string table;          // Record: the table's name, "GLMASTER"
    bool byReference = false;   // the procedure may change the argument, and its caller sees it
};

ProcedureParameter textParameter(std::string name, int width = 0);
ProcedureParameter wholeParameter(std::string name, std::int64_t minimum, std::int64_t maximum);
// A whole number of the integer type the procedure takes: wholeParameter<std::uint8_t>("column").
template <class Integer>
ProcedureParameter wholeParameter(std::string name)
{
    return wholeParameter(std::move(name), std::numeric_limits<Integer>::min(), std::numeric_limits<Integer>::max());
}
ProcedureParameter decimalParameter(std::string name, int digits, int places);
ProcedureParameter realParameter(std::string name);
ProcedureParameter dateParameter(std::string name);
ProcedureParameter recordParameter(std::string name, std::string table);
// The same parameter, passed by reference.
ProcedureParameter byReference(ProcedureParameter parameter);

// What a procedure with parameters takes and gives back; no result type: it returns nothing.
struct ProcedureSignature {
    std::vector<ProcedureParameter> parameters;
    std::optional<ValueType> result;
};

// One argument or result. Reading it as another type than it holds is a wiring fault of the
// procedure's registration: it throws std::logic_error.
class ProcedureValue {
public:
    ProcedureValue() = default; // no value: the result of a procedure that returns nothing
    ProcedureValue(const ProcedureValue&) = default;
    ProcedureValue(ProcedureValue&&) = default;
    // Takes the other value whole, a text with its own width (assigning one FixedText to
    // another would keep the old width).
    ProcedureValue& operator=(const ProcedureValue& other);
    ProcedureValue& operator=(ProcedureValue&& other);
    ~ProcedureValue() = default;

    static ProcedureValue ofText(const FixedText& text);
    static ProcedureValue ofWholeNumber(std::int64_t number);
    static ProcedureValue ofDecimal(const Decimal& number);
    static ProcedureValue ofReal(double number);
    static ProcedureValue ofDate(Date date);
    // The row that stands in the buffer of `table` (a table manager of the caller's session).
    static ProcedureValue ofRecord(data::TableManager& table);

    bool empty() const { return std::holds_alternative<std::monostate>(value_); }
    // The type held; only for a value that is not empty.
    ValueType type() const;

    FixedText& text();
    const FixedText& text() const;
    std::int64_t& wholeNumber();
    std::int64_t wholeNumber() const;
    Decimal& decimal();
    const Decimal& decimal() const;
    double& real();
    double real() const;
    Date& date();
    Date date() const;
    data::TableManager& record() const;

private:
    struct DayNumber {
        Date day = 0;
    };
    struct TableRow {
        data::TableManager* table = nullptr;
    };

    template <class Held>
    Held& held(ValueType expected);
    template <class Held>
    const Held& held(ValueType expected) const;

    std::variant<std::monostate, FixedText, std::int64_t, Decimal, double, DayNumber, TableRow> value_;
};

} // namespace corlane::fw
