#include "host/demo/DemoYear.h"

#include <array>
#include <cctype>
#include <cstdio>
#include <sstream>
#include <string_view>
#include <vector>

namespace corlane::host::demoyear {

constexpr std::array<std::string_view, 12> Months = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                                     "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};

bool digits(std::string_view text)
{
    for (const char c : text)
        if (std::isdigit(static_cast<unsigned char>(c)) == 0)
            return false;
    return !text.empty();
}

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
        const int year = (std::stoi(field.substr(3)) + years + 100) % 100;
        field = field.substr(0, 3) + fourDigits(year).substr(2);
        return true;
    }
    const std::size_t blank = text.rfind(' ');
    if (blank == std::string_view::npos || text.size() - blank != 5 || !digits(text.substr(blank + 1)))
        return false;
    const std::string_view name = text.substr(0, blank);
    if (!isMonth(name) && name != "Year End")
        return false;
    field = std::string(name) + " " + fourDigits(std::stoi(field.substr(blank + 1)) + years);
    return true;
}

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

std::string shiftLine(const std::string& line, const std::vector<bool>& yearColumns, int years)
{
    std::vector<std::string> fields = splitFields(line);
    std::string shifted;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        std::string& field = fields[i];
        if (i < yearColumns.size() && yearColumns[i] && field.size() == 4 && digits(field))
            field = fourDigits(std::stoi(field) + years);
        else if (!shiftDate(field, years))
            shiftPeriodName(field, years);
        shifted += (i == 0 ? "" : "|") + field;
    }
    return shifted;
}

} // namespace corlane::host::demoyear

namespace corlane::host {

int demoYearShift(Date madeOn)
{
    return madeOn <= 0 ? 0 : yearOf(madeOn) - DemoRowsYear;
}

std::string shiftDemoYears(const std::string& text, int years)
{
    if (years == 0)
        return text;
    std::istringstream lines(text);
    std::string line, shifted;
    std::vector<bool> yearColumns;
    bool heading = false;
    while (std::getline(lines, line)) {
        if (line.empty() || line[0] == '#') {
            shifted += line + "\n";
            continue;
        }
        if (!heading) {
            heading = true;
            for (const std::string& name : demoyear::splitFields(line))
                yearColumns.push_back(name == "Year" || name == "EarningsYear");
            shifted += line + "\n";
            continue;
        }
        shifted += demoyear::shiftLine(line, yearColumns, years) + "\n";
    }
    return shifted;
}

} // namespace corlane::host
