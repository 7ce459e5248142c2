/*
 * Writes one CSV field in two steps: csvField first puts an apostrophe before a text that
 * csvFieldCouldRun picks out by its first character, then quotes the result where needed.
 */
#include "runtime/CsvField.h"

#include <cctype>

namespace corlane {

namespace {

// A sign, digits (in groups of thousands or not) and at most one decimal point.
bool isNumber(std::string_view value)
{
    // Commas count only between the first digit and the point, and group sizes are not checked:
    // "-1,2" passes, "-" and "-5," do not.
    std::size_t i = value.empty() || (value[0] != '+' && value[0] != '-') ? 0 : 1;
    bool digits = false;
    bool point = false;
    for (; i < value.size(); ++i) {
        const char c = value[i];
        if (std::isdigit(static_cast<unsigned char>(c)) != 0)
            digits = true;
        else if (c == '.' && !point)
            point = true;
        else if (c != ',' || !digits || point)
            return false;
    }
    return digits && value.back() != ',';
}

} // namespace

bool csvFieldCouldRun(std::string_view value)
{
    if (value.empty())
        return false;
    switch (value.front()) {
    case '=':
    case '+':
    case '-':
    case '@':
    case '\t':
    case '\r': return !isNumber(value);
    default: return false;
    }
}

std::string csvField(std::string_view value, bool alwaysQuoted)
{
    // The apostrophe goes in before quoting and so lands inside the quotes: =A1,B1 becomes
    // "'=A1,B1".
    std::string text = csvFieldCouldRun(value) ? "'" : "";
    text += value;
    if (!alwaysQuoted && text.find_first_of(",\"\r\n") == std::string::npos)
        return text;
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

} // namespace corlane
