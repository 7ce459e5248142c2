#pragma once
// The field codes of an import layout: for each two-character code (case-sensitive: "aa" and
// "AA" are different fields) its name in the source editor, the kinds whose field lists offer
// it, its picture, its column in the preview list, the ImportRow field that holds its value and
// the rule by which the reader converts a column's text.

#include "cormisc/transfer/import/ImportRow.h"

#include <string>
#include <string_view>
#include <vector>

namespace corlane::cormisc {

enum class ConversionRule {
    None,               // the column is passed over
    Text,               // the value as it stands
    Upper,              // the value in capitals
    FlagLetter,         // the first character, in capitals
    Phone,              // 7 or 10 digits formatted as a phone number
    AccountNumber,      // dashes removed
    AccountNumberUpper, // dashes removed, in capitals
    Whole,              // a whole number, 0 when it is none
    Digits,             // formatting characters removed, one number
    Amount,             // formatting characters removed, a decimal number
    Date,               // split by the source's date format
    DateNumber,         // the same, kept as the day number in an amount field
    Ethnicity,
    MaritalStatus,
    Print1099,
    Active,
    Inactive,
    ActivityStatus,
};

struct FieldCode {
    const char* code;
    const char* name;
    const char* kinds;       // letters of the kinds that offer it: V C E I G F K J N
    const char* picture;     // the field lists' picture
    const char* kindPicture; // pictures that differ by kind: "I=@s14;K=@s10", else empty
    int previewWidth;
    char previewAlign;
    int previewIndent;
    const char* previewHeader;
    const char* previewPicture;
    ImportField field;
    ConversionRule rule;
};

// Every code, in the table's order.
const std::vector<FieldCode>& importFieldCodes();
// The code `code` (two characters, compared case-sensitively); nullptr when there is none.
const FieldCode* findFieldCode(std::string_view code);
// The first code whose name is `name` (trailing blanks ignored, case-sensitive); nullptr when none.
const FieldCode* findFieldCodeByName(std::string_view name);

inline constexpr const char* UnusedFieldName = "Unused";

} // namespace corlane::cormisc
