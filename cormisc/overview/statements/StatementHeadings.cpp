/*
 * Turns a heading line's description into its printed text by replacing tokens one after the
 * other, each step working on the result of the one before.
 */
#include "cormisc/overview/statements/StatementHeadings.h"

#include "runtime/Strings.h"

#include <cstdio>

namespace corlane::cormisc {

std::string replaceHeadingToken(std::string text, std::string_view token, std::string_view value)
{
    // "As of [Date]" becomes "As of  06/30/24 ": the added blanks come on top of those already
    // there.
    const std::size_t at = text.find(token);
    if (at == std::string::npos)
        return text;
    return text.substr(0, at) + " " + std::string(value) + " " + text.substr(at + token.size());
}

std::string statementDateText(Date date)
{
    char text[16];
    // The remainders hold each part to two digits, so 2024 prints as 24.
    std::snprintf(text, sizeof text, "%02d/%02d/%02d", monthOf(date) % 100, dayOf(date) % 100, yearOf(date) % 100);
    return text;
}

std::string applyHeadingTokens(std::string_view description, const HeadingValues& values)
{
    std::string text = clip(description);
    text = replaceHeadingToken(std::move(text), "[Date]", statementDateText(values.periodEnd));
    text = replaceHeadingToken(std::move(text), "[Company]", clip(values.company));
    text = replaceHeadingToken(std::move(text), "[Today]", statementDateText(values.today));
    if (const std::size_t at = text.find("[Heading]"); at != std::string::npos)
        text.erase(at);
    // Leading blanks go before the cut, so they do not use up any of the 50 characters.
    const std::size_t first = text.find_first_not_of(' ');
    text = first == std::string::npos ? std::string() : text.substr(first);
    return clip(sub(text, 1, 50));
}

bool holdsStatementHeading(std::string_view description)
{
    return upper(description).find("[HEADING]") != std::string::npos;
}

} // namespace corlane::cormisc
