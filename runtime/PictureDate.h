#pragma once
// Date pictures: @D[0]form[B] on day numbers.
//
//   D1  month/day/two-digit year   " 1/05/99"  (8 characters)
//   D2  month/day/four-digit year  " 1/05/1999" (10 characters)
//   D4  the long date              "January 5, 1999" (left-aligned in 18 characters)
//   "0" after the D fills month and day with zeros ("01/05/99"); a trailing "B" is accepted.
//
// Decisions where the runtime's pictures leave a choice:
//   - D1 and D2 keep the runtime's fixed columns: the month stands in two positions with a
//     leading blank, the day always has two digits; only the "0" forms zero-fill the month.
//   - The long date is the month's name, the day without a leading zero (two digits with
//     "0"), a comma and the four-digit year.
//   - Day 0 means "no date" and prints as a blank field with or without "B": no calendar
//     date stands for it. Other day numbers outside 1 January 1801 .. 31 December 9999 fill
//     the field with '#', as a number does that does not fit.
//   - Reading a two-digit year: 69..99 are 1969..1999 and 00..68 are 2000..2068 (the common
//     POSIX rule); a fixed rule keeps the reading independent of the clock.

#include "runtime/Dates.h"
#include "runtime/Decimal.h"

#include <optional>
#include <string>
#include <string_view>

namespace corlane::picture {

class DateForm {
public:
    // `body` is the picture after its "d" letter.
    static std::optional<DateForm> parse(std::string_view body);

    int width() const;
    // The whole part of the value is the day number.
    std::string format(const Decimal& value) const;
    // The day number of a written date: month, day and year, separated by blanks, "/", "-",
    // "." or "," (the long date starts with the month's name or its first three letters).
    // A blank text is day 0; a text that is not a valid calendar date answers nullopt.
    std::optional<Date> read(std::string_view text) const;

private:
    enum class Layout { MonthDayYear = 1, MonthDayFullYear = 2, Long = 4 };

    std::string formatNumeric(int month, int day, int year) const;
    std::string formatLong(int month, int day, int year) const;
    std::optional<Date> readNumeric(std::string_view text) const;
    std::optional<Date> readLong(std::string_view text) const;

    Layout layout_ = Layout::MonthDayYear;
    bool zeroFilled_ = false;
};

} // namespace corlane::picture
