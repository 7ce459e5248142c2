#pragma once
// Values of the suite's types as the command line reads and prints them: whole numbers and
// decimals taken whole or refused (never cut or rounded), dates as YYYY-MM-DD, texts printed in
// double quotes so that blanks show.

#include "runtime/Dates.h"
#include "runtime/Decimal.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace corlane::data {

// A whole number from `minimum` to `maximum`; blanks around it are allowed.
std::optional<std::int64_t> readWholeNumber(std::string_view text, std::int64_t minimum, std::int64_t maximum);
// "a whole number from 0 to 255"
std::string wholeNumberKind(std::int64_t minimum, std::int64_t maximum);

// A decimal that a field of `digits` digits with `places` places holds without rounding.
std::optional<Decimal> readDecimal(std::string_view text, int digits, int places);
// "a number of at most 9 digits before the point and 2 after it"
std::string decimalKind(int digits, int places);

// A finite floating-point number ("-1234.5", "1e3").
std::optional<double> readReal(std::string_view text);
inline constexpr std::string_view RealKind = "a number";

// A date written YYYY-MM-DD (1801-01-01 to 9999-12-31), or its day number; 0 is no date.
std::optional<Date> readDate(std::string_view text);
inline constexpr std::string_view DateKind = "a date as YYYY-MM-DD or a day number";

// The text in double quotes; a double quote or backslash inside gets a backslash before it.
std::string quotedText(std::string_view text);
// YYYY-MM-DD; a day number that is no calendar date (0 among them) as the number.
std::string dateText(Date date);
// The shortest text that reads back as the same double.
std::string realText(double number);

} // namespace corlane::data
