#pragma once
// The text tokens of a statement's heading lines: "[Date]" (the selected period's end date),
// "[Company]" (the company's name), "[Today]" (today's date) and "[Heading]" (the text is cut
// just before it), each at its first occurrence, in that order; leading blanks go and the result
// is cut to 50 characters.

#include "runtime/Dates.h"

#include <string>
#include <string_view>

namespace corlane::cormisc {

struct HeadingValues {
    Date periodEnd = 0;
    std::string company;
    Date today = 0;
};

// A date as month/day/two-digit year with leading zeros: "06/30/24".
std::string statementDateText(Date date);

std::string applyHeadingTokens(std::string_view description, const HeadingValues& values);

// The token's first occurrence replaced by a blank, the value and a blank.
std::string replaceHeadingToken(std::string text, std::string_view token, std::string_view value);

// The Statement Heading mark: the description holds "[HEADING]", compared in capitals.
bool holdsStatementHeading(std::string_view description);

} // namespace corlane::cormisc
