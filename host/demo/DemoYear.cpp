/*
 * Moves the dates in a bar-separated row file by whole years. shiftDemoYears reads the text line
 * by line and takes the first line that is neither empty nor a comment as the heading, from which
 * it derives a kind for each column. Each later line goes through shiftLine, which splits it,
 * tries the movers from the strictest shape to the loosest, and joins the fields again with the
 * same bars. A field in which no mover finds its shape comes out as it went in. Nothing is kept
 * between calls but the compiled patterns in shiftDatesInText.
 */
#include "host/demo/DemoYear.h"

#include <array>
#include <cctype>
#include <cstdio>
#include <regex>
#include <sstream>
#include <string_view>
#include <vector>

namespace corlane::host::demoyear {

constexpr std::array<std::string_view, 12> Months = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                                     "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};

// An empty text answers false, so whatever passes can go to std::stoi, which throws when it finds
// no digit.
bool digits(std::string_view text)
{
    for (const char c : text)
        if (std::isdigit(static_cast<unsigned char>(c)) == 0)
            return false;
    return !text.empty();
}

// Case counts: "MAY 2027" is a period name, while "May 2027" is left to shiftDatesInText.
bool isMonth(std::string_view text)
{
    for (const std::string_view month : Months)
        if (text == month)
            return true;
    return false;
}

std::string fourDigits(int year)
{
    char text[8];
    std::snprintf(text, sizeof text, "%04d", year);
    return text;
}

// "YYYY-MM-DD" moved by the years; the last day of a month stays the last day of its month.
bool shiftDate(std::string& field, int years)
{
    // The whole field must be the date. False means the field is untouched, and shiftLine then
    // tries the next mover.
    if (field.size() != 10 || field[4] != '-' || field[7] != '-')
        return false;
    const std::string_view text(field);
    if (!digits(text.substr(0, 4)) || !digits(text.substr(5, 2)) || !digits(text.substr(8, 2)))
        return false;
    const int year = std::stoi(field.substr(0, 4));
    const int month = std::stoi(field.substr(5, 2));
    int day = std::stoi(field.substr(8, 2));
    if (month < 1 || month > 12 || day < 1 || day > daysInMonth(month, year))
        return false;
    // Moved by one year, 2027-02-28 becomes 2028-02-29; 2028-02-28 is not a last day and stays the
    // 28th in 2029.
    const bool lastDay = day == daysInMonth(month, year);
    if (lastDay || day > daysInMonth(month, year + years))
        day = daysInMonth(month, year + years);
    char shifted[16];
    std::snprintf(shifted, sizeof shifted, "%04d-%02d-%02d", year + years, month, day);
    field = shifted;
    return true;
}

// "JAN27" and "JAN 2027", "Year End 2027".
bool shiftPeriodName(std::string& field, int years)
{
    const std::string_view text(field);
    if (text.size() == 5 && isMonth(text.substr(0, 3)) && digits(text.substr(3))) {
        // Adding 100 before the remainder keeps a step back over the century positive: "JAN27"
        // moved by -28 gives (27 - 28 + 100) % 100 = 99, so "JAN99".
        const int year = (std::stoi(field.substr(3)) + years + 100) % 100;
        field = field.substr(0, 3) + fourDigits(year).substr(2);
        return true;
    }
    const std::size_t blank = text.rfind(' ');
    // A difference of 5 means that exactly four characters follow the last blank.
    if (blank == std::string_view::npos || text.size() - blank != 5 || !digits(text.substr(blank + 1)))
        return false;
    const std::string_view name = text.substr(0, blank);
    if (!isMonth(name) && name != "Year End")
        return false;
    // `name` points into `field`, so it is copied into the new text before the assignment replaces
    // what it points to.
    field = std::string(name) + " " + fourDigits(std::stoi(field.substr(blank + 1)) + years);
    return true;
}

// The day of a month moved by the years: the last day of a month stays the last day of its month.
int shiftedDay(int month, int day, int year, int years)
{
    // A day that does not exist, such as 2/30, is handed back unchanged.
    if (month < 1 || month > 12 || day < 1 || day > daysInMonth(month, year))
        return day;
    if (day == daysInMonth(month, year) || day > daysInMonth(month, year + years))
        return daysInMonth(month, year + years);
    return day;
}

// A number as wide as the text it replaces ("5" stays one digit, "05" two).
std::string asWide(int number, std::size_t width)
{
    char text[16];
    std::snprintf(text, sizeof text, "%0*d", static_cast<int>(width), number);
    return text;
}

// A year of two digits moved, with the century it stands for.
int fullYear(const std::string& year)
{
    // The century matters only for finding leap years, since writtenYear drops it again for a year
    // written with two digits.
    return year.size() == 2 ? 2000 + std::stoi(year) : std::stoi(year);
}

std::string writtenYear(int year, std::size_t width)
{
    return width == 2 ? asWide((year % 100 + 100) % 100, 2) : fourDigits(year);
}

std::size_t width(const std::smatch& match, int group)
{
    return static_cast<std::size_t>(match.length(group));
}

// Every match of `pattern` in the text replaced by what `shift` makes of it.
template <class Shift>
std::string replaceEach(const std::string& text, const std::regex& pattern, Shift shift)
{
    // The result is built apart from `text`, because the iterator keeps pointing into it until the
    // loop ends. `done` is the end of the last match; the text between matches is copied as it is.
    // What `shift` returns stands for the whole match, so it must write back every group that is
    // to be kept.
    std::string result;
    std::size_t done = 0;
    for (auto match = std::sregex_iterator(text.begin(), text.end(), pattern); match != std::sregex_iterator(); ++match) {
        const std::size_t at = static_cast<std::size_t>(match->position(0));
        result += text.substr(done, at - done) + shift(*match);
        done = at + static_cast<std::size_t>(match->length(0));
    }
    return result + text.substr(done);
}

// The dates a text writes with their day ("01/14/27", "12/31/2025", "Jan 15, 2027") or by their
// month ("April 2027") moved by the years; a year alone stays as written.
std::string shiftDatesInText(const std::string& text, int years)
{
    // ECMAScript patterns cannot look behind, so the character before the date is taken as group 1
    // and written back. With the lookahead at the end, this keeps parts of longer digit and slash
    // runs from counting as dates.
    static const std::regex slashed("(^|[^0-9/])([0-9]{1,2})/([0-9]{1,2})/([0-9]{4}|[0-9]{2})(?![0-9/])");
    static const std::regex named("\\b(Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec)([a-z]*\\.? )([0-9]{1,2})(, )([0-9]{4})\\b");
    static const std::regex monthly("\\b(January|February|March|April|May|June|July|August|September|October|"
                                    "November|December) ([0-9]{4})\\b");
    std::string shifted = replaceEach(text, slashed, [years](const std::smatch& m) {
        const int month = std::stoi(m.str(2));
        const int year = fullYear(m.str(4));
        const int day = shiftedDay(month, std::stoi(m.str(3)), year, years);
        return m.str(1) + m.str(2) + "/" + asWide(day, width(m, 3)) + "/" + writtenYear(year + years, width(m, 4));
    });
    // The passes may run one after the other because their shapes exclude each other: this one
    // needs a day and a comma before the year, the last one a year right after the month. No date
    // is moved twice.
    shifted = replaceEach(shifted, named, [years](const std::smatch& m) {
        // Every name is three letters long and only its first is a capital, so a match starts at a
        // multiple of three: "Mar" is found at 6, and 6 / 3 + 1 = 3.
        const int month = static_cast<int>(std::string("JanFebMarAprMayJunJulAugSepOctNovDec").find(m.str(1)) / 3 + 1);
        const int year = std::stoi(m.str(5));
        const int day = shiftedDay(month, std::stoi(m.str(3)), year, years);
        return m.str(1) + m.str(2) + asWide(day, width(m, 3)) + m.str(4) + fourDigits(year + years);
    });
    return replaceEach(shifted, monthly,
                       [years](const std::smatch& m) { return m.str(1) + " " + fourDigits(std::stoi(m.str(2)) + years); });
}

// A bank file's record kept as a line (a column "DataString"): the file header's creation date
// and the batch header's descriptive and effective dates (YYMMDD) moved by the years.
void shiftBankRecord(std::string& record, int years)
{
    const auto shiftAt = [&](std::size_t at) {
        // Blanks or other text in the place of a date stay as they are.
        if (record.size() < at + 6 || !digits(std::string_view(record).substr(at, 6)))
            return;
        const int year = 2000 + std::stoi(record.substr(at, 2));
        const int month = std::stoi(record.substr(at + 2, 2));
        const int day = shiftedDay(month, std::stoi(record.substr(at + 4, 2)), year, years);
        // Six characters replace six, so the columns behind the date keep their positions.
        record.replace(at, 6, writtenYear(year + years, 2) + asWide(month, 2) + asWide(day, 2));
    };
    // Offsets count from 0; the last date starts at 69 and ends before 75.
    if (record.size() >= 75) {
        if (record.compare(0, 3, "101") == 0)
            shiftAt(23);
        else if (record[0] == '5') {
            shiftAt(63);
            shiftAt(69);
        }
    }
}

// Empty fields are kept, also at the end: "a||b|" gives "a", "", "b" and "", so that joining
// restores every bar.
std::vector<std::string> splitFields(const std::string& line)
{
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (;;) {
        const std::size_t bar = line.find('|', start);
        fields.push_back(line.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
        if (bar == std::string::npos)
            return fields;
        start = bar + 1;
    }
}

enum class ColumnKind { Plain, Year, BankRecord };

std::string shiftLine(const std::string& line, const std::vector<ColumnKind>& columns, int years)
{
    std::vector<std::string> fields = splitFields(line);
    std::string shifted;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        std::string& field = fields[i];
        // Fields beyond the heading's columns are treated as plain ones.
        const ColumnKind kind = i < columns.size() ? columns[i] : ColumnKind::Plain;
        // A Year field that is not four digits falls through to the general movers. A bank record
        // never does, so its other digits cannot be mistaken for dates.
        if (kind == ColumnKind::Year && field.size() == 4 && digits(field))
            field = fourDigits(std::stoi(field) + years);
        else if (kind == ColumnKind::BankRecord)
            shiftBankRecord(field, years);
        else if (!shiftDate(field, years) && !shiftPeriodName(field, years))
            field = shiftDatesInText(field, years);
        shifted += (i == 0 ? "" : "|") + field;
    }
    return shifted;
}

} // namespace corlane::host::demoyear

namespace corlane::host {

int demoYearShift(Date madeOn)
{
    // A company made in 2026 gets -1, one made in 2029 gets 2.
    return madeOn <= 0 ? 0 : yearOf(madeOn) - DemoRowsYear;
}

std::string shiftDemoYears(const std::string& text, int years)
{
    // Without a shift the text comes back exactly as given; otherwise each line is written with a
    // line feed, even a last one that had none.
    if (years == 0)
        return text;
    std::istringstream lines(text);
    std::string line, shifted;
    std::vector<demoyear::ColumnKind> columns;
    bool heading = false;
    while (std::getline(lines, line)) {
        if (line.empty() || line[0] == '#') {
            shifted += line + "\n";
            continue;
        }
        // The heading itself is copied unmoved; its names decide the kinds by position.
        if (!heading) {
            heading = true;
            for (const std::string& name : demoyear::splitFields(line))
                columns.push_back(name == "Year" || name == "EarningsYear" ? demoyear::ColumnKind::Year
                                  : name == "DataString"                   ? demoyear::ColumnKind::BankRecord
                                                                           : demoyear::ColumnKind::Plain);
            shifted += line + "\n";
            continue;
        }
        shifted += demoyear::shiftLine(line, columns, years) + "\n";
    }
    return shifted;
}

} // namespace corlane::host
