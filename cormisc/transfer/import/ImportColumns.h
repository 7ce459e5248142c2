#pragma once
// Cutting one line of an import file into its columns and converting a column's text by its
// field code: comma-delimited with quotes ("C"), tab-delimited ("T") or fixed positions (any
// other letter). Positions count characters. No table, no file: the fuzz target drives these.

#include "cormisc/transfer/import/ImportFieldCodes.h"
#include "cormisc/transfer/import/ImportRow.h"
#include "runtime/Dates.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corlane::cormisc {

// One column as cut from its line.
struct ImportColumn {
    std::u32string text;   // the characters from the start to the end position less 1
    bool quoted = false;   // a comma-delimited column enclosed in double quotes
    bool unclosed = false; // a quoted column whose closing quote the line lacks
};

class ImportLineCutter {
public:
    ImportLineCutter(std::u32string_view line, char format);
    // The next column; `width` places it in a fixed-position line.
    ImportColumn next(int width);

private:
    std::u32string line_;
    char format_;
    std::size_t start_ = 1; // from 1
};

// The value of a column: leading blanks removed; a column that begins with a double quote
// gives the text between its first and last character (in a comma-delimited file a doubled
// quote inside stands for one).
std::string importColumnValue(const ImportColumn& column, char format);

// ParseImportDate: the date a column gives in the source's date format ("MM/DD/YY" ...
// "YYYYMMDD"); 0 (no date) for an unknown format, a part that is not a number, or parts that
// form no valid date. A year below 100 falls into 1950 to 2049 (makeDateTwoDigitYear).
Date ParseImportDate(const ImportColumn& column, std::string_view dateFormat);
// The fourteen date formats, in the editor's order.
const std::vector<std::string>& importDateFormats();

// The reader's flags of one line: which activity and Print 1099 columns the layout holds.
struct ImportLineFlags {
    bool print1099 = false;
    bool activity = false;
};

// Stores the column into the row by the code's conversion rule.
void storeImportColumn(ImportRow& row, const FieldCode& code, const ImportColumn& column, char format,
                       std::string_view dateFormat, ImportLineFlags& flags);

// A number from text with its formatting characters (currency signs, separators, blanks)
// removed; nullopt when what remains is no number.
std::optional<Decimal> importAmount(std::string_view text);
// A whole number (blanks around it allowed); nullopt when the text is none.
std::optional<std::int64_t> importWholeNumber(std::string_view text);

std::u32string toCharacters(std::string_view utf8);
std::string toUtf8(std::u32string_view characters);

} // namespace corlane::cormisc
