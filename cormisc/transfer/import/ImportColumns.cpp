/*
 * Cuts an import line into columns and stores a column's value in a row by the rule of its field.
 * Lines are handled as decoded characters, so positions and widths count characters, not bytes;
 * toCharacters and toUtf8 convert between the two forms. ImportLineCutter::next hands out the
 * columns from left to right and has to be called in layout order, because a call moves the start
 * of the next column. storeImportColumn takes the cut column, gets its text from importColumnValue
 * and picks the conversion; text that cannot be read as a number, amount or date is stored as
 * zero.
 */
#include "cormisc/transfer/import/ImportColumns.h"

#include "runtime/Strings.h"

#include <array>
#include <utility>

namespace corlane::cormisc {

namespace {

constexpr char32_t Quote = U'"';

// The space alone counts as blank: a tab at the end of a tab-delimited line is kept and still ends
// a column.
bool isBlank(char32_t c) { return c == U' '; }

std::u32string_view trimLeft(std::u32string_view text)
{
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    return text;
}

std::size_t clippedLength(std::u32string_view line)
{
    std::size_t length = line.size();
    while (length > 0 && isBlank(line[length - 1]))
        --length;
    return length;
}

// The position (from 1) of `wanted` at or after `from`; 0 when there is none.
std::size_t findFrom(std::u32string_view line, std::size_t length, std::size_t from, char32_t wanted)
{
    for (std::size_t at = from; at <= length; ++at)
        if (line[at - 1] == wanted)
            return at;
    return 0;
}

std::string upperFirst(std::string_view value)
{
    return value.empty() ? std::string() : upper(value.substr(0, 1));
}

// "1234567" becomes "123-4567" and "1234567890" becomes "(123) 456-7890". Other lengths, and
// numbers that already have punctuation, stay as they are.
std::string formattedPhone(const std::string& value)
{
    if (!isNumeric(value) || value.find_first_not_of("0123456789") != std::string::npos)
        return value;
    if (value.size() == 7)
        return value.substr(0, 3) + "-" + value.substr(3);
    if (value.size() == 10)
        return "(" + value.substr(0, 3) + ") " + value.substr(3, 3) + "-" + value.substr(6);
    return value;
}

std::string withoutCharacter(std::string_view value, char removed)
{
    std::string kept;
    for (const char c : value)
        if (c != removed)
            kept += c;
    return kept;
}

// The first three letters decide, in any letter case, and what matches none of the groups falls to
// the last return. A blank value is handled by storeImportColumn before it gets here.
std::string ethnicityOf(const std::string& value)
{
    const std::string first = upper(value.substr(0, 3));
    if (first == "AFR" || first == "BLA")
        return "African American";
    if (first == "AME" || first == "IND")
        return "American Indian";
    if (first == "ASI")
        return "Asian";
    if (first == "HIS" || first == "MEX")
        return "Hispanic";
    return "Caucasian";
}

// The three parts of a date column in the order of the format, with where each part stands.
struct DateShape {
    const char* name;
    char separator;   // 0: parts at fixed places
    // {1, 0, 2} sends the first piece to the day, the second to the month and the third to the
    // year.
    int order[3];     // which part (0 month, 1 day, 2 year) stands first, second and third
};

// The names have to match those of importDateFormats: a format listed there but not here would
// give date 0.
constexpr std::array<DateShape, 14> dateShapes = {{
    {"MM/DD/YY", '/', {0, 1, 2}},   {"MM-DD-YY", '-', {0, 1, 2}},   {"MMDDYY", 0, {0, 1, 2}},
    {"MM/DD/YYYY", '/', {0, 1, 2}}, {"MM-DD-YYYY", '-', {0, 1, 2}}, {"MMDDYYYY", 0, {0, 1, 2}},
    {"DD/MM/YY", '/', {1, 0, 2}},   {"DD-MM-YY", '-', {1, 0, 2}},   {"DDMMYY", 0, {1, 0, 2}},
    {"DD/MM/YYYY", '/', {1, 0, 2}}, {"DD-MM-YYYY", '-', {1, 0, 2}}, {"DDMMYYYY", 0, {1, 0, 2}},
    {"YYYY-MM-DD", '-', {2, 0, 1}}, {"YYYYMMDD", 0, {2, 0, 1}},
}};

// The text of a date column: a quoted comma-delimited column without its quotes.
std::u32string_view dateText(const ImportColumn& column)
{
    std::u32string_view text = column.text;
    if (column.quoted && text.size() >= 2 && text.front() == Quote && text.back() == Quote)
        text = text.substr(1, text.size() - 2);
    return text;
}

// Blank text, signs and numbers over 9999 are refused, which makes the whole date 0.
std::optional<int> datePart(std::u32string_view part)
{
    std::optional<std::int64_t> number = importWholeNumber(toUtf8(part));
    if (!number || *number > 9999)
        return std::nullopt;
    return static_cast<int>(*number);
}

// Missing separators leave the later pieces empty, and datePart refuses those. A further separator
// stays in the third piece, which is refused too.
std::array<std::u32string_view, 3> splitDate(std::u32string_view text, const DateShape& shape)
{
    if (shape.separator != 0) {
        const char32_t separator = static_cast<char32_t>(shape.separator);
        const std::size_t first = text.find(separator);
        if (first == std::u32string_view::npos)
            return {text, {}, {}};
        const std::size_t second = text.find(separator, first + 1);
        if (second == std::u32string_view::npos)
            return {text.substr(0, first), text.substr(first + 1), {}};
        return {text.substr(0, first), text.substr(first + 1, second - first - 1), text.substr(second + 1)};
    }
    auto piece = [&](std::size_t from, std::size_t count) {
        return from < text.size() ? text.substr(from, count) : std::u32string_view();
    };
    if (shape.order[0] == 2) // year first: 1-4, 5-6, 7-8
        return {piece(0, 4), piece(4, 2), piece(6, 2)};
    // The last piece takes the rest, so MMDDYY and MMDDYYYY share one cut: "01152024" gives 01, 15
    // and 2024.
    return {piece(0, 2), piece(2, 2), piece(4, std::u32string_view::npos)};
}

} // namespace

ImportLineCutter::ImportLineCutter(std::u32string_view line, char format) : line_(line), format_(format) {}

// Positions count from 1, and end is the position just after the column, or 0 while no end is
// known. In a,"b, c",d the second column starts at 3, closes at 8 and ends at 9; the comma there
// is stepped over and the third starts at 10. Past the end of the line, further calls give empty
// columns.
ImportColumn ImportLineCutter::next(int width)
{
    ImportColumn column;
    const std::size_t length = clippedLength(line_);
    const std::size_t start = start_;
    std::size_t end = 0;
    if (start <= length) {
        if (format_ == 'C') {
            if (line_[start - 1] == Quote) {
                column.quoted = true;
                std::size_t at = start + 1;
                for (;;) {
                    const std::size_t found = findFrom(line_, length, at, Quote);
                    if (found == 0) {
                        column.unclosed = true;
                        break;
                    }
                    // Two quotes in a row are a quote within the text: both are passed over here,
                    // and importColumnValue makes one of them.
                    if (found + 1 < length && line_[found] == Quote) {
                        at = found + 2;
                        continue;
                    }
                    end = found + 1;
                    break;
                }
            } else {
                end = findFrom(line_, length, start, U',');
            }
        } else if (format_ == 'T') {
            end = findFrom(line_, length, start, U'\t');
        } else {
            end = start + static_cast<std::size_t>(std::max(width, 0));
        }
    }
    // No delimiter was found, or the line ended before this column: what is left up to the last
    // nonblank character is taken.
    if (end == 0)
        end = length + 1;
    // A fixed column may reach past the line: from 8 with width 5 in a line of 10, it gives
    // positions 8 to 10.
    if (end > start)
        column.text = line_.substr(start - 1, std::min(end, length + 1) - start);
    // The next column starts just after the delimiter, or right after a fixed column.
    start_ = (format_ == 'C' || format_ == 'T') ? end + 1 : end;
    return column;
}

// Drops the quotes around a value and the blanks at its front. Blanks at the end stay; rules that
// compare the whole text clip them first.
std::string importColumnValue(const ImportColumn& column, char format)
{
    std::u32string_view text = column.text;
    if (!text.empty() && text.front() == Quote) {
        std::u32string_view inner = text.size() >= 2 ? text.substr(1, text.size() - 2) : std::u32string_view();
        if (column.unclosed)
            inner = text.substr(1);
        inner = trimLeft(inner);
        if (format != 'C')
            return toUtf8(inner);
        std::u32string value;
        for (std::size_t at = 0; at < inner.size(); ++at) {
            value += inner[at];
            if (inner[at] == Quote && at + 1 < inner.size() && inner[at + 1] == Quote)
                ++at;
        }
        return toUtf8(value);
    }
    return toUtf8(trimLeft(text));
}

const std::vector<std::string>& importDateFormats()
{
    static const std::vector<std::string> formats = {
        "MM/DD/YY", "MM-DD-YY", "MMDDYY", "MM/DD/YYYY", "MM-DD-YYYY", "MMDDYYYY", "DD/MM/YY",
        "DD-MM-YY", "DDMMYY", "DD/MM/YYYY", "DD-MM-YYYY", "DDMMYYYY", "YYYY-MM-DD", "YYYYMMDD"};
    return formats;
}

// An unknown format, a bad piece or a day the month does not have gives 0. "03/04/24" as DD/MM/YY
// puts 3 in the day and 4 in the month, so it is April 3.
Date ParseImportDate(const ImportColumn& column, std::string_view dateFormat)
{
    const std::string format = clip(dateFormat);
    const DateShape* shape = nullptr;
    for (const DateShape& candidate : dateShapes)
        if (format == candidate.name)
            shape = &candidate;
    if (shape == nullptr)
        return 0;
    const std::array<std::u32string_view, 3> pieces = splitDate(dateText(column), *shape);
    int parts[3] = {0, 0, 0};
    for (int at = 0; at < 3; ++at) {
        const std::optional<int> part = datePart(pieces[static_cast<std::size_t>(at)]);
        if (!part)
            return 0;
        parts[shape->order[at]] = *part;
    }
    const int month = parts[0];
    const int day = parts[1];
    const int year = parts[2];
    if (month < 1 || month > 12 || day < 1)
        return 0;
    // The length of February depends on the full year, so a two-digit year gets its century before
    // the day is checked.
    const int fullYear = year < 100 ? twoDigitYearCentury(year) : year;
    if (day > daysInMonth(month, fullYear))
        return 0;
    return makeDateTwoDigitYear(month, day, year);
}

// A sign, a point or a comma gives no number. Up to 18 digits fit in 64 bits, so std::stoll cannot
// overflow.
std::optional<std::int64_t> importWholeNumber(std::string_view text)
{
    // std::min keeps substr in range when the text is all blanks and no first character is found.
    const std::string value = clip(std::string_view(text).substr(std::min(text.find_first_not_of(' '), text.size())));
    if (value.empty() || value.size() > 18 || value.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    return std::stoll(value);
}

// "$1,234.50" is parsed as 1234.50. Text of nothing but currency signs, commas and blanks gives no
// amount, and neither does a number too large for Decimal.
std::optional<Decimal> importAmount(std::string_view text)
{
    std::string kept;
    for (const char c : text)
        if (c != ' ' && c != ',' && c != '$')
            kept += c;
    // Other currency signs are several bytes in UTF-8 (the euro, the pound).
    for (const std::string_view sign : {std::string_view("\u20ac"), std::string_view("\u00a3")})
        for (std::size_t at = kept.find(sign); at != std::string::npos; at = kept.find(sign))
            kept.erase(at, sign.size());
    if (kept.empty())
        return std::nullopt;
    try {
        return Decimal::parse(kept);
    } catch (const DecimalOverflow&) {
        return std::nullopt;
    }
}

// The flags are raised because the column is there, even when its value is blank.
void storeImportColumn(ImportRow& row, const FieldCode& code, const ImportColumn& column, char format,
                       std::string_view dateFormat, ImportLineFlags& flags)
{
    const ImportField field = code.field;
    const std::string value = importColumnValue(column, format);
    switch (code.rule) {
    case ConversionRule::None:
        return;
    case ConversionRule::Text:
        row.setText(field, value);
        return;
    case ConversionRule::Upper:
        row.setText(field, upper(value));
        return;
    case ConversionRule::FlagLetter:
        row.setText(field, upperFirst(value));
        return;
    case ConversionRule::Phone:
        row.setText(field, formattedPhone(clip(value)));
        return;
    case ConversionRule::AccountNumber:
        row.setText(field, withoutCharacter(value, '-'));
        return;
    case ConversionRule::AccountNumberUpper:
        row.setText(field, upper(withoutCharacter(value, '-')));
        return;
    case ConversionRule::Whole:
        row.setWhole(field, importWholeNumber(value).value_or(0));
        return;
    case ConversionRule::Digits: {
        std::string digits;
        for (const char c : value)
            if (c != '-' && c != ' ')
                digits += c;
        row.setWhole(field, importWholeNumber(digits).value_or(0));
        return;
    }
    case ConversionRule::Amount:
        row.setAmount(field, importAmount(value).value_or(Decimal()));
        return;
    case ConversionRule::Date:
        row.setDate(field, ParseImportDate(column, dateFormat));
        return;
    case ConversionRule::DateNumber:
        row.setAmount(field, Decimal(ParseImportDate(column, dateFormat)));
        return;
    case ConversionRule::Ethnicity:
        // A blank column gives no ethnic group (the writer then keeps what is stored).
        row.setText(field, clip(value).empty() ? std::string() : ethnicityOf(value));
        return;
    case ConversionRule::MaritalStatus: {
        const std::string first = upperFirst(value);
        if (clip(first).empty()) {
            row.setText(field, "");
            return;
        }
        row.setText(field, first == "S" || first == "0" ? "S" : "M");
        return;
    }
    case ConversionRule::Print1099: {
        const std::string whole = upper(clip(value));
        row.setWhole(field, whole == "Y" || whole == "T" || whole == "1" ? 3 : 0);
        flags.print1099 = true;
        return;
    }
    // The whole text is compared, so "Y" gives 1 but "Yes" gives 0.
    case ConversionRule::Active: {
        const std::string whole = upper(clip(value));
        row.setWhole(field, whole == "T" || whole == "A" || whole == "1" || whole == "Y" ? 1 : 0);
        flags.activity = true;
        return;
    }
    // Here the first letter decides and the result is turned round: "Yes" gives 0, and a blank
    // column gives 1.
    case ConversionRule::Inactive: {
        const std::string first = upperFirst(value);
        row.setWhole(field, first == "T" || first == "1" || first == "Y" ? 0 : 1);
        flags.activity = true;
        return;
    }
    case ConversionRule::ActivityStatus:
        row.setWhole(field, upper(clip(value)) == "A" ? 1 : 0);
        flags.activity = true;
        return;
    }
}

std::u32string toCharacters(std::string_view utf8)
{
    std::u32string characters;
    for (std::size_t at = 0; at < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[at]);
        // The high bits of the lead byte tell how many bytes follow; -1 marks a byte that cannot
        // start a character.
        int extra = lead < 0x80 ? 0 : (lead >> 5) == 0x6 ? 1 : (lead >> 4) == 0xE ? 2 : (lead >> 3) == 0x1E ? 3 : -1;
        char32_t code = extra == 0 ? lead : extra == 1 ? (lead & 0x1F) : extra == 2 ? (lead & 0x0F) : (lead & 0x07);
        bool good = extra >= 0 && at + static_cast<std::size_t>(extra) < utf8.size();
        for (int k = 1; good && k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(utf8[at + static_cast<std::size_t>(k)]);
            good = (next & 0xC0) == 0x80;
            code = (code << 6) | (next & 0x3F);
        }
        if (!good) { // a malformed byte stands for itself
            // One byte is consumed and decoding goes on with the next. E9 alone becomes character
            // E9, which toUtf8 writes as C3 A9, so malformed text does not come back byte for
            // byte.
            characters += static_cast<char32_t>(lead);
            ++at;
            continue;
        }
        characters += code;
        at += static_cast<std::size_t>(extra) + 1;
    }
    return characters;
}

// The value of a character decides how many bytes it takes: the euro sign, 20AC in hex, gets the
// three-byte form E2 82 AC.
std::string toUtf8(std::u32string_view characters)
{
    std::string text;
    for (const char32_t c : characters) {
        if (c < 0x80) {
            text += static_cast<char>(c);
        } else if (c < 0x800) {
            text += static_cast<char>(0xC0 | (c >> 6));
            text += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            text += static_cast<char>(0xE0 | (c >> 12));
            text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            text += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            text += static_cast<char>(0xF0 | ((c >> 18) & 0x07));
            text += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            text += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return text;
}

} // namespace corlane::cormisc
