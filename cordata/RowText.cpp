/*
 * Turns the rows of one table into lines of text and back. Reading cuts the text into lines, takes
 * the first usable one as the header, then splits each further line and hands every part to the
 * reader for its field's type, stopping at the first fault. Writing works on texts: rowTexts()
 * renders a record, and writeTableText() picks the columns and escapes their values. Both
 * directions take their columns from columnsOf(), so names and positions agree. The value readers
 * answer with the fault as a string, empty on success, and readTableText() puts the source, line
 * and field in front of it.
 */
#include "cordata/RowText.h"

#include "cordata/ColumnLayout.h"
#include "cordata/ValueText.h"
#include "runtime/Dates.h"
#include "runtime/Strings.h"
#include "runtime/Utf8.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <optional>
#include <system_error>

namespace corlane::data {

// Helpers in a namespace of their own: the data library is compiled in unity batches, where
// unnamed namespaces of neighbouring files meet.
namespace rowtext {

// ---- Lines and escapes ------------------------------------------------------------------------

std::vector<std::string_view> linesOf(std::string_view text)
{
    // The views point into `text` and live no longer than it does. A final line feed ends the last
    // line instead of starting another: "a\nb\n" gives two lines, "a\n\n" gives "a" and an empty
    // one.
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        lines.push_back(line);
        if (end == std::string_view::npos)
            break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

// Looks at the raw line, before escapes are resolved: a row whose first value begins with "#" is
// written with "\#", so it starts with a backslash and is not skipped.
bool skipped(std::string_view line)
{
    return line.empty() || line.front() == '#';
}

// The values of a line, split at every "|" that no backslash escapes, escapes resolved. False
// with `fault` for a backslash that starts no escape.
bool splitLine(std::string_view line, std::vector<std::string>& values, std::string& fault)
{
    // One value exists before any "|" is seen, so an empty line gives one blank value, "|" two and
    // "a||b" three.
    values.assign(1, std::string());
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (c == '|') {
            values.emplace_back();
            continue;
        }
        if (c != '\\') {
            values.back() += c;
            continue;
        }
        // A backslash that ends the line is paired with '\0', which matches no case and so is
        // reported as a fault.
        const char next = i + 1 < line.size() ? line[i + 1] : '\0';
        switch (next) {
        case '|':
        case '\\':
        case '#': values.back() += next; break;
        case 'n': values.back() += '\n'; break;
        case 'r': values.back() += '\r'; break;
        case 't': values.back() += '\t'; break;
        default:
            fault = "a backslash must be followed by |, \\, #, n, r or t";
            return false;
        }
        // Steps over the escaped character. Without this, two backslashes before a "|" would
        // escape the bar as well, instead of giving a backslash and then a new value.
        ++i;
    }
    return true;
}

// The counterpart of splitLine(). A "#" needs its backslash only where it opens the line; anywhere
// else it cannot be taken for a comment.
std::string escaped(std::string_view value, bool startsLine)
{
    std::string text;
    if (startsLine && !value.empty() && value.front() == '#')
        text += '\\';
    for (const char c : value) {
        switch (c) {
        case '|': text += "\\|"; break;
        case '\\': text += "\\\\"; break;
        case '\n': text += "\\n"; break;
        case '\r': text += "\\r"; break;
        case '\t': text += "\\t"; break;
        default: text += c; break;
        }
    }
    return text;
}

// ---- Reading values ---------------------------------------------------------------------------

std::string_view trimmed(std::string_view text)
{
    // Only spaces are taken off; a tab stays part of the value.
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// std::from_chars stops quietly at the first character it cannot use, so "12x" would pass as 12 if
// `stop` were not compared with `end`. It also takes no leading space or "+", hence callers trim
// first.
template <class Number>
std::optional<Number> numberOf(std::string_view text)
{
    Number number{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    if (error != std::errc() || stop != end || text.empty())
        return std::nullopt;
    return number;
}

std::string inQuotes(std::string_view value)
{
    return "\"" + std::string(value) + "\"";
}

// A whole number of the field's type; blank is 0.
std::string readWhole(std::string_view text, std::int64_t low, std::int64_t high, FieldValue& value)
{
    const std::optional<std::int64_t> whole =
        trimmed(text).empty() ? std::int64_t{0} : readWholeNumber(text, low, high);
    if (!whole)
        return "takes " + wholeNumberKind(low, high) + ", not " + inQuotes(text);
    // Whole numbers of every type, and dates and times too, are held as std::int64_t. columnText()
    // relies on that when it takes them out again.
    value = *whole;
    return {};
}

// "2027-01-31", or a day number.
std::string readDate(std::string_view text, FieldValue& value)
{
    const std::string_view date = trimmed(text);
    const std::string fault = "takes a date as 2027-01-31 or a day number, not " + inQuotes(text);
    // Without a "-" the text is a day number, and a blank one is day 0.
    if (date.empty() || date.find('-') == std::string_view::npos) {
        const std::optional<std::int32_t> day = date.empty() ? std::int32_t{0} : numberOf<std::int32_t>(date);
        if (!day || *day < 0)
            return fault;
        value = std::int64_t{*day};
        return {};
    }
    // The fixed shape is settled before the parts are cut out, so the substr() calls stay within
    // the text. "2027-1-31" has nine characters and is refused.
    if (date.size() != 10 || date[4] != '-' || date[7] != '-')
        return fault;
    const std::optional<int> year = numberOf<int>(date.substr(0, 4));
    const std::optional<int> month = numberOf<int>(date.substr(5, 2));
    const std::optional<int> day = numberOf<int>(date.substr(8, 2));
    if (!year || !month || !day)
        return fault;
    // The date is taken apart again and compared with what was typed. A day that the calendar
    // lacks, such as 2027-02-30, cannot come back as month 2 and day 30, so it is refused and not
    // moved to another day.
    const Date made = makeDate(*month, *day, *year);
    if (made == 0 || yearOf(made) != *year || monthOf(made) != *month || dayOf(made) != *day)
        return fault;
    value = std::int64_t{made};
    return {};
}

// "14:07:33", "14:07:33.25", or a clock value.
std::string readTime(std::string_view text, FieldValue& value)
{
    const std::string_view time = trimmed(text);
    const std::string fault = "takes a time as 14:07:33 or 14:07:33.25 or a clock value, not " + inQuotes(text);
    // Without a ":" the text is a clock value, and a blank one is 0.
    if (time.find(':') == std::string_view::npos) {
        const std::optional<std::int32_t> clock = time.empty() ? std::int32_t{0} : numberOf<std::int32_t>(time);
        if (!clock || *clock < 0)
            return fault;
        value = std::int64_t{*clock};
        return {};
    }
    // The length is tested first, so positions 2, 5 and 8 exist when they are looked at. Each part
    // needs two characters: "9:05:00" has seven in all and is refused.
    if ((time.size() != 8 && time.size() != 11) || time[2] != ':' || time[5] != ':' ||
        (time.size() == 11 && time[8] != '.'))
        return fault;
    const std::optional<int> hours = numberOf<int>(time.substr(0, 2));
    const std::optional<int> minutes = numberOf<int>(time.substr(3, 2));
    const std::optional<int> seconds = numberOf<int>(time.substr(6, 2));
    const std::optional<int> hundredths = time.size() == 11 ? numberOf<int>(time.substr(9, 2)) : 0;
    // std::from_chars reads "-1" as a number, so a part of two characters can be negative and
    // needs its lower bound. Hundredths have no upper bound here because two characters cannot
    // exceed 99.
    if (!hours || !minutes || !seconds || !hundredths || *hours > 23 || *minutes > 59 || *seconds > 59 ||
        *hours < 0 || *minutes < 0 || *seconds < 0 || *hundredths < 0)
        return fault;
    value = std::int64_t{makeTime(*hours, *minutes, *seconds, *hundredths)};
    return {};
}

// The qualified data::readDecimal() is the one outside this namespace, which takes digits and
// places; the bare name would find this function instead.
std::string readDecimal(const FieldDef& field, std::string_view text, FieldValue& value)
{
    const std::optional<Decimal> number =
        trimmed(text).empty() ? Decimal() : data::readDecimal(text, field.digits, field.places);
    if (!number)
        return "takes " + decimalKind(field.digits, field.places) + ", not " + inQuotes(text);
    value = *number;
    return {};
}

// An exponent is accepted as well: "1e3" reads as 1000.
std::string readReal(std::string_view text, FieldValue& value)
{
    const std::string_view number = trimmed(text);
    const std::optional<double> real = number.empty() ? 0.0 : numberOf<double>(number);
    if (!real)
        return "takes a number, not " + inQuotes(text);
    value = *real;
    return {};
}

// The value of `text` for the field; blank when it is one, else what is wrong with it.
std::string readValue(const FieldDef& field, std::string_view text, FieldValue& value)
{
    using Limits32 = std::numeric_limits<std::int32_t>;
    // The bounds given here serve both the check and the wording of the message. A type without a
    // case of its own falls through to the refusal after the switch.
    switch (field.type) {
    case FieldType::Byte: return readWhole(text, 0, 255, value);
    case FieldType::Short: return readWhole(text, -32768, 32767, value);
    case FieldType::UShort: return readWhole(text, 0, 65535, value);
    case FieldType::Long: return readWhole(text, Limits32::min(), Limits32::max(), value);
    case FieldType::ULong: return readWhole(text, 0, std::numeric_limits<std::uint32_t>::max(), value);
    case FieldType::Real: return readReal(text, value);
    case FieldType::Decimal: return readDecimal(field, text, value);
    case FieldType::Date: return readDate(text, value);
    case FieldType::Time: return readTime(text, value);
    case FieldType::String:
        // The limit is compared with characterCount(), not with the size in bytes. The text is
        // neither trimmed nor cut, here or for a blob.
        if (characterCount(text) > field.width)
            return "holds at most " + std::to_string(field.width) + " characters, not " + inQuotes(text);
        value = std::string(text);
        return {};
    case FieldType::Blob: value = std::string(text); return {};
    }
    return "has a type that rows cannot hold";
}

// ---- Writing values ---------------------------------------------------------------------------

std::string twoDigits(int number)
{
    char text[8];
    std::snprintf(text, sizeof text, "%02d", number);
    return text;
}

// Year, month and day are padded with zeros so that they stand where readDate() cuts them out: at
// 0, 5 and 8. A day without a year above zero is written as its plain number.
std::string dateText(std::int64_t day)
{
    const Date date = static_cast<Date>(day);
    if (day <= 0 || yearOf(date) <= 0)
        return std::to_string(day);
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", yearOf(date), monthOf(date), dayOf(date));
    return text;
}

std::string timeText(std::int64_t clock)
{
    const Time time = static_cast<Time>(clock);
    // readTime() refuses an hour above 23, so such a value is written as a clock value, the other
    // form it takes.
    if (clock <= 0 || hoursOf(time) > 23)
        return std::to_string(clock);
    std::string text = twoDigits(hoursOf(time)) + ":" + twoDigits(minutesOf(time)) + ":" + twoDigits(secondsOf(time));
    // Clock values count from 1, so one is taken off before the remainder: a value ending in 26
    // has 25 hundredths and adds ".25", one ending in 01 adds nothing.
    const int hundredths = (time - 1) % 100;
    if (hundredths != 0)
        text += "." + twoDigits(hundredths);
    return text;
}

// Without a precision std::to_chars gives the shortest text that reads back as the same double, so
// 0.1 stays "0.1" and nothing is lost on the way through a file.
std::string realText(double real)
{
    char text[32];
    const auto [end, error] = std::to_chars(text, text + sizeof text, real);
    return error == std::errc() ? std::string(text, end) : std::to_string(real);
}

// Every row must hold at least `width` values, since they are indexed unchecked. The break after
// the first value found lists a column once, and the outer loop keeps declaration order.
std::vector<std::size_t> columnsWithValues(const std::vector<std::vector<std::string>>& rows, std::size_t width)
{
    std::vector<std::size_t> chosen;
    for (std::size_t column = 0; column < width; ++column)
        for (const std::vector<std::string>& row : rows)
            if (!row[column].empty()) {
                chosen.push_back(column);
                break;
            }
    return chosen;
}

// A row whose chosen values are all blank must still show as a line of its own: with two
// columns or more it reads "|".
void keepBlankRowsVisible(const std::vector<std::vector<std::string>>& rows, std::size_t width,
                          std::vector<std::size_t>& chosen)
{
    // Only the chosen columns count. A row can be blank when nothing was chosen at all, or when
    // every column is kept and the record is all zero.
    bool blankRow = false;
    for (const std::vector<std::string>& row : rows) {
        bool blank = true;
        for (const std::size_t column : chosen)
            blank = blank && row[column].empty();
        blankRow = blankRow || blank;
    }
    // Adds the first columns not yet chosen until there are two, each at its sorted place: {3}
    // becomes {0, 3}, and {0} becomes {0, 1}. A table of one column keeps its one, and its blank
    // row is written as an empty line, which readTableText() takes for a row there.
    for (std::size_t column = 0; blankRow && chosen.size() < 2 && column < width; ++column)
        if (std::find(chosen.begin(), chosen.end(), column) == chosen.end())
            chosen.insert(std::upper_bound(chosen.begin(), chosen.end(), column), column);
}

// Also makes the header, with the column names as values. With columns 0 and 2 chosen, the values
// "7", "x" and "a|b" give "7|a\|b".
std::string joined(const std::vector<std::string>& values, const std::vector<std::size_t>& chosen)
{
    std::string line;
    for (std::size_t i = 0; i < chosen.size(); ++i) {
        if (i > 0)
            line += '|';
        line += escaped(values[chosen[i]], i == 0);
    }
    return line;
}

} // namespace rowtext

// The order matters beyond this function: rowTexts() and writeTableText() match values to columns
// by position alone.
std::vector<RowColumn> columnsOf(const TableDef& table)
{
    std::vector<RowColumn> columns;
    for (const Column& column : layoutOf(table).columns)
        columns.push_back({column.field, column.element});
    return columns;
}

// Element 0 of an array field is written with "_1"; a field with a `dim` of 1 or less gets no
// number.
std::string columnName(const TableDef& table, const RowColumn& column)
{
    const FieldDef& field = table.fields[static_cast<std::size_t>(column.field)];
    std::string name(field.name);
    if (field.dim > 1)
        name += "_" + std::to_string(column.element + 1);
    return name;
}

// `rows` is replaced at the start and filled as lines are read, so after a false answer it holds
// just the rows before the fault. A text without a header line answers true, with no columns and
// no rows.
bool readTableText(const TableDef& table, std::string_view text, std::string source, TableText& rows,
                   std::string& errorText)
{
    rows = TableText{&table, std::move(source), {}, {}};
    const auto fail = [&](int line, const std::string& fault) {
        errorText = rows.source + ", line " + std::to_string(line) + ": " + fault;
        return false;
    };
    const std::vector<RowColumn> known = columnsOf(table);
    const std::vector<std::string_view> lines = rowtext::linesOf(text);
    bool header = true;
    for (std::size_t index = 0; index < lines.size(); ++index) {
        // Counts skipped lines too, so the number in a message is the one an editor shows.
        const int line = static_cast<int>(index) + 1;
        // In a text of one column an empty line is a row whose value is blank.
        const bool blankRow = !header && rows.columns.size() == 1 && lines[index].empty();
        if (rowtext::skipped(lines[index]) && !blankRow)
            continue;
        std::vector<std::string> values;
        std::string fault;
        if (!rowtext::splitLine(lines[index], values, fault))
            return fail(line, fault);
        if (header) {
            header = false;
            for (const std::string& value : values) {
                // Spaces around a column name are ignored, so "Amount | Balance" works as a
                // header. The values below it are passed on with their spaces.
                const std::string_view name = rowtext::trimmed(value);
                const auto found = std::find_if(known.begin(), known.end(), [&](const RowColumn& column) {
                    return equalIgnoringAsciiCase(columnName(table, column), name);
                });
                if (found == known.end())
                    return fail(line, std::string(table.name) + " has no field " + rowtext::inQuotes(name));
                // Compares the field and element found, not the spelling, so "amount" beside
                // "Amount" is caught as well.
                for (const RowColumn& column : rows.columns)
                    if (column.field == found->field && column.element == found->element)
                        return fail(line, "field " + std::string(name) + " is named twice");
                rows.columns.push_back(*found);
            }
            continue;
        }
        // Both too few and too many are refused. A trailing "|" counts as one more, blank value.
        if (values.size() != rows.columns.size())
            return fail(line, std::to_string(values.size()) + " values for " + std::to_string(rows.columns.size()) +
                                  " fields");
        TextRow row{line, std::vector<FieldValue>(values.size())};
        for (std::size_t i = 0; i < values.size(); ++i) {
            const FieldDef& field = table.fields[static_cast<std::size_t>(rows.columns[i].field)];
            const std::string fieldFault = rowtext::readValue(field, values[i], row.values[i]);
            if (!fieldFault.empty()) {
                errorText = rows.source + ", line " + std::to_string(line) + ", field " +
                            columnName(table, rows.columns[i]) + ": " + fieldFault;
                return false;
            }
        }
        rows.rows.push_back(std::move(row));
    }
    return true;
}

// Zero is written as blank and the readers turn blank back into zero. That is what lets
// writeTableText() leave out a column that is zero in every row.
std::string columnText(const TableDef& table, const RowColumn& column, const void* record)
{
    const FieldDef& field = table.fields[static_cast<std::size_t>(column.field)];
    const FieldValue value = readField(field, record, column.element);
    switch (field.type) {
    case FieldType::String:
    case FieldType::Blob: return clip(std::get<std::string>(value));
    case FieldType::Decimal: {
        const Decimal& number = std::get<Decimal>(value);
        return number.isZero() ? std::string() : number.toString(field.places);
    }
    case FieldType::Real: {
        const double real = std::get<double>(value);
        return real == 0.0 ? std::string() : rowtext::realText(real);
    }
    default: break;
    }
    // Each type not handled above holds a std::int64_t; a new type with another kind of value
    // needs its own case before this line, or std::get throws.
    const std::int64_t whole = std::get<std::int64_t>(value);
    if (whole == 0)
        return {};
    if (field.type == FieldType::Date)
        return rowtext::dateText(whole);
    if (field.type == FieldType::Time)
        return rowtext::timeText(whole);
    return std::to_string(whole);
}

std::vector<std::string> rowTexts(const TableDef& table, const void* record)
{
    std::vector<std::string> texts;
    for (const RowColumn& column : columnsOf(table))
        texts.push_back(columnText(table, column, record));
    return texts;
}

std::string writeTableText(const TableDef& table, const std::vector<std::vector<std::string>>& rows,
                           EmptyColumns empty)
{
    if (rows.empty())
        return {};
    const std::vector<RowColumn> columns = columnsOf(table);
    // The rows ("1", "", "5") and ("2", "", "") choose columns 0 and 2 and are written as "1|5"
    // and "2|", so every line has as many values as the header has names.
    std::vector<std::size_t> chosen;
    if (empty == EmptyColumns::Kept)
        for (std::size_t column = 0; column < columns.size(); ++column)
            chosen.push_back(column);
    else
        chosen = rowtext::columnsWithValues(rows, columns.size());
    // Must come before the header is joined: a column added here has to be named there too.
    rowtext::keepBlankRowsVisible(rows, columns.size(), chosen);
    std::vector<std::string> names;
    for (const RowColumn& column : columns)
        names.push_back(columnName(table, column));
    std::string text = rowtext::joined(names, chosen) + "\n";
    for (const std::vector<std::string>& row : rows)
        text += rowtext::joined(row, chosen) + "\n";
    return text;
}

} // namespace corlane::data
