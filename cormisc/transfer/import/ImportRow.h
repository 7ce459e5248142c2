#pragma once
// ImportRow: the values the reader took from one line of an import file, one field per field
// code. Fields are addressed by ImportField; each has a kind (text of n characters, a whole
// number of n bits, an amount of p digits and s places, a date) that its setter keeps: text is
// cut to its width, an amount rounded to its places, a whole number that does not fit is 0.

#include "runtime/Dates.h"
#include "runtime/Decimal.h"

#include <array>
#include <vector>
#include <cstdint>
#include <string>
#include <string_view>

namespace corlane::cormisc {

enum class ImportField : int {
#include "cormisc/transfer/import/ImportRowFields.inc"
    Count
};

enum class ImportValueKind { Text, Whole, Amount, Date };

struct ImportFieldDef {
    const char* name;
    ImportValueKind kind;
    int width;  // text: characters; whole: bits (31 for a signed 32-bit number); amount: digits
    int places; // amount only
};

inline constexpr int ImportFieldCount = static_cast<int>(ImportField::Count);

const ImportFieldDef& importFieldDef(ImportField field);
// The field named `name` ("IQCOSTCODE"); ImportField::Count when there is none.
ImportField importFieldNamed(std::string_view name);

class ImportRow {
public:
    // The number of the file line the row came from (from 1).
    int line = 0;

    // Text without trailing blanks; empty for a blank field.
    const std::string& text(ImportField field) const;
    std::int64_t whole(ImportField field) const;
    const Decimal& amount(ImportField field) const;
    Date date(ImportField field) const { return static_cast<Date>(whole(field)); }

    void setText(ImportField field, std::string_view value);
    // A value outside the field's range stores 0.
    void setWhole(ImportField field, std::int64_t value);
    // Rounded half away from zero to the field's places; a value too long for its digits is 0.
    void setAmount(ImportField field, const Decimal& value);
    void setDate(ImportField field, Date value) { slot(field).whole = value; }

    // Blank text, or zero number or date.
    bool isBlank(ImportField field) const;

    // The row as bytes, for a file of rows, and the row back from them: the same line and
    // fields. False when the bytes hold no whole row.
    void appendTo(std::string& bytes) const;
    static bool readFrom(std::string_view bytes, ImportRow& row);

private:
    // A row holds only the fields that were set (a file's layout names a few of the many), in
    // field order: a large file's rows stay small.
    struct Value {
        ImportField field = ImportField::Count;
        std::string text;
        std::int64_t whole = 0;
        Decimal amount;
    };
    const Value* find(ImportField field) const;
    Value& slot(ImportField field);

    std::vector<Value> values_;
};

} // namespace corlane::cormisc
