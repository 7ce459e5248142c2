#include "runtime/PictureDate.h"

#include "runtime/PictureChars.h"
#include "runtime/Strings.h"

#include <array>

namespace corlane::picture {

namespace {

constexpr Date FirstDay = 4;       // 1 January 1801
constexpr Date LastDay = 2994626;  // 31 December 9999
constexpr int LongDateWidth = 18;  // "September 30, 2000"

constexpr std::array<std::string_view, 12> MonthNames = {
    "January", "February", "March", "April", "May", "June",
    "July", "August", "September", "October", "November", "December"};

// Two positions: a number below 10 gets `lead` in front (a blank or a zero).
void appendTwoPositions(std::string& field, int number, char lead)
{
    field += number < 10 ? lead : static_cast<char>('0' + number / 10);
    field += static_cast<char>('0' + number % 10);
}

void appendNumber(std::string& field, int number)
{
    if (number >= 10) {
        appendNumber(field, number / 10);
    }
    field += static_cast<char>('0' + number % 10);
}

char lowered(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// 1..12 for a month's name or its first three letters, any case; 0 for anything else.
int monthFromName(std::string_view word)
{
    for (std::size_t i = 0; i < MonthNames.size(); ++i) {
        if (equalIgnoringAsciiCase(word, MonthNames[i])
            || equalIgnoringAsciiCase(word, MonthNames[i].substr(0, 3))) {
            return static_cast<int>(i) + 1;
        }
    }
    return 0;
}

// A year as written: two digits by the POSIX rule (69..99 in the 1900s, 00..68 in the
// 2000s), four digits as they stand; any other length answers 0.
int yearFromDigits(std::string_view digits, int value)
{
    if (digits.size() <= 2) {
        return value >= 69 ? 1900 + value : 2000 + value;
    }
    return digits.size() == 4 ? value : 0;
}

std::optional<Date> checkedDate(int month, int day, int year)
{
    if (year < 1801 || year > 9999 || month < 1 || month > 12 || day < 1 || day > daysInMonth(month, year)) {
        return std::nullopt;
    }
    return makeDate(month, day, year);
}

// Splits a written date into runs of digits and runs of letters; blanks, '/', '-', '.' and
// ',' separate them. Answers false on any other character or more runs than `runs` holds.
struct DateRuns {
    std::array<std::string_view, 3> runs;
    std::size_t count = 0;
};

bool splitRuns(std::string_view text, DateRuns& out)
{
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c == ' ' || c == '/' || c == '-' || c == '.' || c == ',') {
            ++i;
            continue;
        }
        const bool digits = isDigit(c);
        const bool letters = lowered(c) >= 'a' && lowered(c) <= 'z';
        if ((!digits && !letters) || out.count == out.runs.size()) {
            return false;
        }
        const std::size_t start = i;
        while (i < text.size() && (digits ? isDigit(text[i]) : (lowered(text[i]) >= 'a' && lowered(text[i]) <= 'z'))) {
            ++i;
        }
        out.runs[out.count++] = text.substr(start, i - start);
    }
    return true;
}

// A run of at most four digits as a number; -1 for letters or longer runs.
int runNumber(std::string_view run)
{
    if (run.empty() || run.size() > 4 || !isDigit(run.front())) {
        return -1;
    }
    int number = 0;
    for (const char c : run) {
        number = number * 10 + (c - '0');
    }
    return number;
}

} // namespace

std::optional<DateForm> DateForm::parse(std::string_view body)
{
    DateForm form;
    if (body.size() >= 2 && body[0] == '0' && isDigit(body[1])) {
        form.zeroFilled_ = true;
        body.remove_prefix(1);
    }
    const int number = takeNumber(body);
    // "B" is accepted and changes nothing: day 0 always prints blank (see the header).
    if (!body.empty() && sameLetter(body.front(), 'b')) {
        body.remove_prefix(1);
    }
    if (!body.empty()) {
        return std::nullopt;
    }
    switch (number) {
    case 1:
        form.layout_ = Layout::MonthDayYear;
        return form;
    case 2:
        form.layout_ = Layout::MonthDayFullYear;
        return form;
    case 4:
        form.layout_ = Layout::Long;
        return form;
    default:
        return std::nullopt;
    }
}

int DateForm::width() const
{
    switch (layout_) {
    case Layout::MonthDayYear:
        return 8;
    case Layout::MonthDayFullYear:
        return 10;
    case Layout::Long:
        return LongDateWidth;
    }
    return 0;
}

std::string DateForm::format(const Decimal& value) const
{
    // More than nine whole digits is far past the last day and would not fit toInt's range.
    if (value.integerDigits() > 9) {
        return filledField(width(), '#');
    }
    const long long dayNumber = value.toInt();
    if (dayNumber == 0) {
        return filledField(width(), ' ');
    }
    if (dayNumber < FirstDay || dayNumber > LastDay) {
        return filledField(width(), '#');
    }
    const auto date = static_cast<Date>(dayNumber);
    if (layout_ == Layout::Long) {
        return formatLong(monthOf(date), dayOf(date), yearOf(date));
    }
    return formatNumeric(monthOf(date), dayOf(date), yearOf(date));
}

std::string DateForm::formatNumeric(int month, int day, int year) const
{
    std::string field;
    field.reserve(static_cast<std::size_t>(width()));
    appendTwoPositions(field, month, zeroFilled_ ? '0' : ' ');
    field += '/';
    appendTwoPositions(field, day, '0');
    field += '/';
    if (layout_ == Layout::MonthDayFullYear) {
        appendNumber(field, year);
    } else {
        appendTwoPositions(field, year % 100, '0');
    }
    return field;
}

std::string DateForm::formatLong(int month, int day, int year) const
{
    std::string field;
    field.reserve(LongDateWidth);
    field += MonthNames[static_cast<std::size_t>(month - 1)];
    field += ' ';
    if (zeroFilled_) {
        appendTwoPositions(field, day, '0');
    } else {
        appendNumber(field, day);
    }
    field += ", ";
    appendNumber(field, year);
    field.append(LongDateWidth - field.size(), ' ');
    return field;
}

std::optional<Date> DateForm::read(std::string_view text) const
{
    if (isBlank(text)) {
        return Date{0};
    }
    return layout_ == Layout::Long ? readLong(text) : readNumeric(text);
}

std::optional<Date> DateForm::readNumeric(std::string_view text) const
{
    DateRuns parts;
    if (!splitRuns(text, parts) || parts.count != 3) {
        return std::nullopt;
    }
    const int month = runNumber(parts.runs[0]);
    const int day = runNumber(parts.runs[1]);
    const int yearValue = runNumber(parts.runs[2]);
    if (month < 0 || day < 0 || yearValue < 0 || parts.runs[0].size() > 2 || parts.runs[1].size() > 2) {
        return std::nullopt;
    }
    return checkedDate(month, day, yearFromDigits(parts.runs[2], yearValue));
}

std::optional<Date> DateForm::readLong(std::string_view text) const
{
    DateRuns parts;
    if (!splitRuns(text, parts) || parts.count != 3) {
        return std::nullopt;
    }
    const int month = monthFromName(parts.runs[0]);
    const int day = runNumber(parts.runs[1]);
    const int yearValue = runNumber(parts.runs[2]);
    if (month == 0 || day < 0 || yearValue < 0 || parts.runs[1].size() > 2) {
        return std::nullopt;
    }
    return checkedDate(month, day, yearFromDigits(parts.runs[2], yearValue));
}

} // namespace corlane::picture
