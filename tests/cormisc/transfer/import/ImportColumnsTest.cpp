// Lines cut into columns by comma, tab and fixed positions; the fourteen date formats; the
// conversion of a column by each rule of the field codes.

#include "cormisc/transfer/import/ImportColumns.h"

#include "runtime/Dates.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corlane::cormisc {
namespace {

// One cutter serves the whole line and moves on with each call, so the widths must be in column
// order. Their number decides how many columns are asked for; the comma and tab cases pass 0
// because only the fixed format needs a width.
std::vector<std::string> cut(const std::string& line, char format, const std::vector<int>& widths)
{
    ImportLineCutter cutter(toCharacters(line), format);
    std::vector<std::string> values;
    for (const int width : widths)
        values.push_back(importColumnValue(cutter.next(width), format));
    return values;
}

TEST(ImportColumns, LinesAreCutByTheirFormat)
{
    struct Case {
        const char* line;
        char format;
        std::vector<int> widths;
        std::vector<std::string> values;
    };
    // A column past the end of the line comes back empty. Quotes protect a comma, and a doubled
    // quote inside them stands for one. In "   42ab" the first five characters give "42" without
    // its blanks, width 0 gives an empty value and uses up nothing, and "ab" follows. Widths count
    // characters and not bytes: the accented letter takes two bytes, yet four characters hold the
    // whole word.
    const std::vector<Case> cases = {
        {"a,,c", 'C', {0, 0, 0}, {"a", "", "c"}},
        {"\"Smith, John\",Austin", 'C', {0, 0}, {"Smith, John", "Austin"}},
        {"\"say \"\"hi\"\"\",x", 'C', {0, 0}, {"say \"hi\"", "x"}},
        {"a,b", 'C', {0, 0, 0}, {"a", "b", ""}},
        {"  lead,  x", 'C', {0, 0}, {"lead", "x"}},
        {"a\tb,c\t\"q\"", 'T', {0, 0, 0}, {"a", "b,c", "q"}},
        {"a\tlast", 'T', {0, 0}, {"a", "last"}},
        {"ABCDE123xyzxyzxyzx", 'F', {5, 3, 10}, {"ABCDE", "123", "xyzxyzxyzx"}},
        {"ABC", 'F', {5, 3}, {"ABC", ""}},
        {"   42ab", 'F', {5, 0, 2}, {"42", "", "ab"}},
        {"Caf\xC3\xA9 X", 'F', {4, 2}, {"Caf\xC3\xA9", "X"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(cut(c.line, c.format, c.widths), c.values) << c.line;
}

// The mark belongs to the column and not to the line: the first column is complete, and only the
// one whose quote never closes is marked.
TEST(ImportColumns, AnUnterminatedQuoteIsMarked)
{
    ImportLineCutter cutter(toCharacters("1,\"open,2"), 'C');
    EXPECT_FALSE(cutter.next(0).unclosed);
    const ImportColumn column = cutter.next(0);
    EXPECT_TRUE(column.unclosed);
}

// A quoted column keeps its quotes in the text beside the flag, so the parser has to step over
// them before it applies the format.
Date dateOf(const std::string& text, const std::string& format, bool quoted = false)
{
    ImportColumn column;
    column.text = toCharacters(quoted ? "\"" + text + "\"" : text);
    column.quoted = quoted;
    return ParseImportDate(column, format);
}

TEST(ImportColumns, TheFourteenDateFormats)
{
    // Day 25 cannot be a month, so a format that swapped day and month would not give this date.
    const Date christmas = makeDate(12, 25, 2009);
    struct Case {
        const char* format;
        const char* text;
    };
    // There are fifteen cases for fourteen formats, since "MM/DD/YY" is tried with a two-digit and
    // a four-digit year. The count checked at the end shows when a format is added to the list
    // without a case here.
    const std::vector<Case> cases = {
        {"MM/DD/YY", "12/25/09"},     {"MM/DD/YY", "12/25/2009"},  {"MM-DD-YY", "12-25-09"},
        {"MMDDYY", "122509"},         {"MM/DD/YYYY", "12/25/2009"}, {"MM-DD-YYYY", "12-25-2009"},
        {"MMDDYYYY", "12252009"},     {"DD/MM/YY", "25/12/09"},     {"DD-MM-YY", "25-12-09"},
        {"DDMMYY", "251209"},         {"DD/MM/YYYY", "25/12/2009"}, {"DD-MM-YYYY", "25-12-2009"},
        {"DDMMYYYY", "25122009"},     {"YYYY-MM-DD", "2009-12-25"}, {"YYYYMMDD", "20091225"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(dateOf(c.text, c.format), christmas) << c.format << " " << c.text;
        EXPECT_EQ(dateOf(c.text, c.format, true), christmas) << c.format << " quoted " << c.text;
    }
    EXPECT_EQ(importDateFormats().size(), 14u);
}

// An expected 0 means no date. Single digits are accepted between separators, and of the two-digit
// years 75 falls in 1975 and 49 in 2049. A blank in front spoils a format without separators, and
// format names must be in capitals.
TEST(ImportColumns, DatesThatFormNoDateGiveNone)
{
    struct Case {
        const char* format;
        const char* text;
        Date expected;
    };
    const std::vector<Case> cases = {
        {"MM/DD/YYYY", "1/5/2009", makeDate(1, 5, 2009)},
        {"MM/DD/YY", "1/5/75", makeDate(1, 5, 1975)},
        {"MM/DD/YY", "1/5/49", makeDate(1, 5, 2049)},
        {"MM/DD/YY", "13/01/09", 0},
        {"MM/DD/YY", "02/30/09", 0},
        {"MM/DD/YY", "00/10/09", 0},
        {"MM/DD/YY", "", 0},
        {"MM/DD/YY", "12252009", 0},
        {"MMDDYYYY", " 12252009", 0},
        {"MM/DD/YY", "ab/cd/ef", 0},
        {"", "12/25/09", 0},
        {"mm/dd/yy", "12/25/09", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(dateOf(c.text, c.format), c.expected) << "\"" << c.format << "\" \"" << c.text << "\"";
}

// The code must be a known one, because the result of the lookup is dereferenced unchecked. Dates
// are read as MM/DD/YYYY. The flags belong to the caller and can gather notes over several
// columns.
ImportRow convert(const char* code, const std::string& text, ImportLineFlags& flags)
{
    ImportRow row;
    ImportColumn column;
    column.text = toCharacters(text);
    storeImportColumn(row, *findFieldCode(code), column, 'C', "MM/DD/YYYY", flags);
    return row;
}

TEST(ImportColumns, EachConversionRule)
{
    struct TextCase {
        const char* code;
        const char* input;
        ImportField field;
        const char* expected;
    };
    // Phone numbers are punctuated by their count of digits, seven or ten, and one that already
    // has dashes stays as it is. "AN" and "VG" drop the dashes, so "10-100-01" becomes "1010001".
    // The city is cut after 30 characters, in the middle of a word.
    const std::vector<TextCase> texts = {
        {"DE", "  Footing pour", ImportField::IQDESCRIPTION, "Footing pour"},
        {"CC", "ab100", ImportField::IQCOSTCODE, "AB100"},
        {"DC", "credit", ImportField::IQDEBITCREDIT, "C"},
        {"PH", "5551234", ImportField::IQPHONE, "555-1234"},
        {"PH", "5125551234", ImportField::IQPHONE, "(512) 555-1234"},
        {"PH", "512-555-1234", ImportField::IQPHONE, "512-555-1234"},
        {"AN", "10-100-01", ImportField::IQACCOUNTNUMBER, "1010001"},
        {"VG", "ab-12", ImportField::IQVENDORGL, "AB12"},
        {"ET", "black", ImportField::IQETHNICITY, "African American"},
        {"ET", "Mexican", ImportField::IQETHNICITY, "Hispanic"},
        {"ET", "", ImportField::IQETHNICITY, ""},
        {"ET", "white", ImportField::IQETHNICITY, "Caucasian"},
        {"MS", "single", ImportField::IQMARITALSTATUS, "S"},
        {"MS", "0", ImportField::IQMARITALSTATUS, "S"},
        {"MS", "married", ImportField::IQMARITALSTATUS, "M"},
        {"MS", "", ImportField::IQMARITALSTATUS, ""},
        {"MS", "  ", ImportField::IQMARITALSTATUS, ""},
        {"ST", "tx", ImportField::IQSTATE, "TX"},
        {"CT", "Austin, a city name longer than thirty characters", ImportField::IQCITY,
         "Austin, a city name longer tha"},
    };
    for (const TextCase& c : texts) {
        ImportLineFlags flags;
        EXPECT_EQ(convert(c.code, c.input, flags).text(c.field), c.expected) << c.code << " " << c.input;
    }

    struct WholeCase {
        const char* code;
        const char* input;
        ImportField field;
        std::int64_t expected;
    };
    // An exemption count of 300 gives 0 and is not wrapped to 44, as a plain cut to one byte would
    // do. "P1" takes the single letter, so "y" gives 3 but "yes" gives 0. "I*" stores the opposite
    // of its answer in the active field: "No" gives 1 and "Y" gives 0.
    const std::vector<WholeCase> wholes = {
        {"FE", "3", ImportField::IQFEDEXEMPT, 3},
        {"FE", "300", ImportField::IQFEDEXEMPT, 0},
        {"FE", "x", ImportField::IQFEDEXEMPT, 0},
        {"IN", " 1042 ", ImportField::IQINTERNALID, 1042},
        {"SS", "123-45-6789", ImportField::IQSOCIALSECURITY, 123456789},
        {"P1", "y", ImportField::IQPRINT1099, 3},
        {"P1", "yes", ImportField::IQPRINT1099, 0},
        {"A*", "yes", ImportField::IQACTIVE, 0},
        {"A*", "t", ImportField::IQACTIVE, 1},
        {"I*", "No", ImportField::IQACTIVE, 1},
        {"I*", "Y", ImportField::IQACTIVE, 0},
        {"AI", "a", ImportField::IQACTIVE, 1},
        {"AI", "I", ImportField::IQACTIVE, 0},
        {"HD", "03/14/2026", ImportField::IQHIREDATE, makeDate(3, 14, 2026)},
    };
    for (const WholeCase& c : wholes) {
        ImportLineFlags flags;
        EXPECT_EQ(convert(c.code, c.input, flags).whole(c.field), c.expected) << c.code << " " << c.input;
    }

    struct AmountCase {
        const char* code;
        const char* input;
        ImportField field;
        const char* expected;
    };
    // Currency signs and commas are dropped, and 12.345 is rounded to 12.35. Text that is no
    // number gives 0, and so does an amount of fourteen digits. The "VW" date is stored as an
    // amount holding its day number, 82563 for 01/15/2027.
    const std::vector<AmountCase> amounts = {
        {"C1", "$1,250,000.50", ImportField::IQORIGCONT, "1250000.50"},
        {"RL", "12.345", ImportField::IQREORDERLEVEL, "12.35"},
        {"SC", "abc", ImportField::IQSTANDARDCOST, "0"},
        {"C1", "99999999999999", ImportField::IQORIGCONT, "0"},
        {"VW", "01/15/2027", ImportField::IQVENDORWCEXPIRE, "82563"},
    };
    for (const AmountCase& c : amounts) {
        ImportLineFlags flags;
        EXPECT_EQ(convert(c.code, c.input, flags).amount(c.field), *Decimal::parse(c.expected))
            << c.code << " " << c.input;
    }
}

// The flags record that such a column was present, whatever it held: "N" for print1099 sets its
// flag as well. One flags object goes through all three calls, and the description column leaves
// both flags unset.
TEST(ImportColumns, ActivityAndPrint1099ColumnsAreNoted)
{
    ImportLineFlags flags;
    convert("DE", "x", flags);
    EXPECT_FALSE(flags.activity);
    EXPECT_FALSE(flags.print1099);
    convert("AI", "A", flags);
    convert("P1", "N", flags);
    EXPECT_TRUE(flags.activity);
    EXPECT_TRUE(flags.print1099);
}

} // namespace
} // namespace corlane::cormisc
