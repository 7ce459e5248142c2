#pragma once
// One line of an account reconciliation file: the values of a record's fields, formatted,
// padded and joined for a fixed-length, comma-separated or spreadsheet file. The same writer
// serves payables and payroll checks; the check register hands it the check's values.

#include "cormisc/postingreports/reconciliation/ReconciliationLayout.h"

#include "runtime/Dates.h"
#include "runtime/Decimal.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace corlane::cormisc {

enum class ReconciliationFileType {
    FixedLength, // "F" (and a blank type)
    Csv,         // "C"
    Spreadsheet, // "S" and any other letter: fields end in a tab
};

// The file type a layout row's JCL:ORIENTATION names.
ReconciliationFileType reconciliationFileType(std::string_view orientation);

// The bank data of a checking account (its GLBANK row).
struct ReconciliationBank {
    bool found = false;
    std::string routingNumber; // "BNK"
    std::string accountNumber; // "ACT"
};

// What the fields of one line take their values from.
struct ReconciliationValues {
    std::string checkNo;     // "CKN"
    Date checkDate = 0;      // "CKD"
    Decimal amount;          // "AMT"
    std::string payee;       // "PA1"
    std::string secondPayee; // "PA2": blank when the check has none (always for payroll checks)
    ReconciliationBank bank; // "BNK", "ACT": the record's checking account
    std::int64_t count = 0;  // "CNT"
    Decimal total;           // "A_T", "F_T"
    Date fileDate = 0;       // "FLD": today
};

struct ReconciliationLayoutSettings {
    ReconciliationFileType fileType = ReconciliationFileType::FixedLength;
    std::string dateFormat; // JCL:ACCOUNTFROM; blank is "mm-dd-yyyy"
};

// A built line, or why the account's file cannot be written (a number too long for its
// field, a bank number the account does not have).
struct ReconciliationLine {
    std::string text;
    std::string refusal; // blank when the line is good
};

// A date in one of the eight formats ("mmddyy", "mm-dd-yy", "mm/dd/yy", "mmddyyyy",
// "mm-dd-yyyy", "mm/dd/yyyy", "yyyymmdd", "yymmdd"); blank or any other format is
// "mm-dd-yyyy". No date gives a blank.
std::string reconciliationDate(Date date, std::string_view format);

// An amount without thousands separators, a leading minus sign when negative: with its decimal
// point and two decimals, or in cents without the point.
std::string reconciliationAmount(const Decimal& amount, bool withDecimal);

// Pads `value` to the field's length by its justification and fill. A negative number filled
// with zeros on the left keeps its minus sign in front: "-0001250".
std::string PadReconciliationField(std::string_view value, const ReconciliationField& field);

// Builds a line from the entries of `fields` whose account is `account` (all entries when
// `account` is not given) and `values`. In a fixed-length file a padded number (bank, account,
// check number, amounts, count) longer than its field refuses the line, naming `subject` (the
// check) and the field; so does a bank or account number field for an account without bank data.
// Text and CSV files are plain ASCII: another character is written as "?".
ReconciliationLine WriteReconciliationRecord(const ReconciliationFieldList& fields,
                                             std::optional<std::string_view> account,
                                             const ReconciliationLayoutSettings& layout,
                                             const ReconciliationValues& values, std::string_view subject);

} // namespace corlane::cormisc
