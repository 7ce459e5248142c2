#pragma once
// One field of a CSV file that a person opens in a spreadsheet. Quoted as RFC 4180 writes it:
// in double quotes, inner quotes doubled, when it holds a comma, a quote or a line break (or
// always, when asked). A text that a spreadsheet would take for a formula (one that begins with
// "=", "+", "-", "@", a tab or a carriage return) is written after an apostrophe, so that the
// spreadsheet shows it as the text it is and runs nothing; a number ("-12.50", "+3",
// "-1,234.56") stays as it is.

#include <string>
#include <string_view>

namespace corlane {

std::string csvField(std::string_view value, bool alwaysQuoted = false);

// True when a spreadsheet could read `value` as a formula.
bool csvFieldCouldRun(std::string_view value);

} // namespace corlane
