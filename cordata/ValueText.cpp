/*
 * Turns typed text into whole numbers, decimals, reals and dates, and values back into text. A
 * reader answers nullopt for text it cannot take in full, and the matching kind text says what
 * would have been accepted. Nothing is kept between calls.
 */
#include "cordata/ValueText.h"

#include "runtime/Strings.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <iomanip>
#include <sstream>
#include <system_error>

namespace corlane::data {

namespace {

// The text without the blanks around it.
std::string_view trimmedValue(std::string_view text)
{
    // Only blanks are taken off: a tab stays and makes the number unreadable.
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    const std::size_t last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

// from_chars stops at the first character it cannot use, so "12x" is refused because the stop is
// not the end; a value too large for Number comes back as an error.
template <class Number>
bool readWhole(std::string_view text, Number& number)
{
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    return !text.empty() && error == std::errc() && stop == end;
}

Date lastDate()
{
    return makeDate(12, 31, 9999);
}

} // namespace

std::optional<std::int64_t> readWholeNumber(std::string_view text, std::int64_t minimum, std::int64_t maximum)
{
    std::int64_t number = 0;
    if (!readWhole(trimmedValue(text), number) || number < minimum || number > maximum)
        return std::nullopt;
    return number;
}

std::string wholeNumberKind(std::int64_t minimum, std::int64_t maximum)
{
    return "a whole number from " + std::to_string(minimum) + " to " + std::to_string(maximum);
}

std::optional<Decimal> readDecimal(std::string_view text, int digits, int places)
{
    std::optional<Decimal> number;
    try {
        number = Decimal::parse(text);
    } catch (const DecimalOverflow&) {
        return std::nullopt;
    }
    if (!number || !number->fits(digits, places))
        return std::nullopt;
    return number;
}

std::string decimalKind(int digits, int places)
{
    // `digits` counts both sides of the point: 11 digits with 2 places leave 9 before it.
    return "a number of at most " + std::to_string(digits - places) + " digits before the point and " +
           std::to_string(places) + " after it";
}

std::optional<double> readReal(std::string_view text)
{
    const std::string_view value = trimmedValue(text);
    double number = 0;
    const char* end = value.data() + value.size();
    const auto [stop, error] = std::from_chars(value.data(), end, number);
    // from_chars also reads "inf" and "nan", which isfinite refuses.
    if (value.empty() || error != std::errc() || stop != end || !std::isfinite(number))
        return std::nullopt;
    return number;
}

std::optional<Date> readDate(std::string_view text)
{
    const std::string_view value = trimmedValue(text);
    // The search starts at the second character, so "-5" counts as a day number and is refused by
    // the minimum of 0.
    if (value.find('-', 1) == std::string_view::npos) {
        const std::optional<std::int64_t> day = readWholeNumber(value, 0, lastDate());
        return day ? std::optional<Date>(static_cast<Date>(*day)) : std::nullopt;
    }
    // YYYY-MM-DD, each part whole and the day one of the month's.
    int year = 0;
    int month = 0;
    int day = 0;
    // The length is tested first, which keeps the indexes and substr calls inside the text;
    // "2024-3-5" fails here.
    if (value.size() != 10 || value[4] != '-' || value[7] != '-' || !readWhole(value.substr(0, 4), year) ||
        !readWhole(value.substr(5, 2), month) || !readWhole(value.substr(8, 2), day))
        return std::nullopt;
    // The month is checked before daysInMonth uses it. 2023-02-29 is refused, 2024-02-29 taken.
    if (year < 1801 || month < 1 || month > 12 || day < 1 || day > daysInMonth(month, year))
        return std::nullopt;
    return makeDate(month, day, year);
}

std::string quotedText(std::string_view text)
{
    std::ostringstream quoted;
    quoted << std::quoted(text);
    return quoted.str();
}

std::string dateText(Date date)
{
    // 4 is the day number of 1801-01-01, the earliest date readDate takes in written form.
    if (date < 4 || date > lastDate()) // before 1 January 1801, or past 9999
        return std::to_string(date);
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", yearOf(date), monthOf(date), dayOf(date));
    return text;
}

std::string realText(double number)
{
    // The shortest form of a double takes at most 24 characters, so 32 are enough.
    char text[32];
    const auto [end, error] = std::to_chars(text, text + sizeof text, number);
    return error == std::errc() ? std::string(text, end) : std::string("?");
}

} // namespace corlane::data
