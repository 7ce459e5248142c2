/*
 * Cuts added characters out of cost codes, for a plain code and for one with a fixed ten-character
 * first part. Both functions clip the input, ask strippedCostCodeStart whether the added text sits
 * where the strip says, and return the clipped input unchanged when it does not.
 */
#include "cormisc/support/StripCodeCharacters.h"

#include <cstddef>

namespace corlane::cormisc {

namespace {

std::string_view clippedCostCodeText(std::string_view text)
{
    const std::size_t end = text.find_last_not_of(' ');
    return end == std::string_view::npos ? std::string_view() : text.substr(0, end + 1);
}

// Where the real cost code starts in `code`, or npos when the added characters are not there.
std::size_t strippedCostCodeStart(std::string_view code, std::string_view added, std::size_t length, int type)
{
    // Empty text would match at any position, so it is ruled out first.
    if (added.empty())
        return std::string_view::npos;
    if (type != 0)
        return code.size() >= length + added.size() && code.substr(length, added.size()) == added
                   ? 0
                   : std::string_view::npos;
    return code.size() >= length + added.size() && code.substr(0, added.size()) == added ? added.size()
                                                                                          : std::string_view::npos;
}

} // namespace

std::string StripCodeCharacters(std::string_view workCostCode, const CostCodeStrip& strip)
{
    const std::string_view code = clippedCostCodeText(workCostCode);
    const std::string_view added = clippedCostCodeText(strip.text);
    // A negative length becomes 0; cast directly, it would turn into a huge unsigned number.
    const auto length = static_cast<std::size_t>(strip.costCodeLength > 0 ? strip.costCodeLength : 0);
    const std::size_t start = strippedCostCodeStart(code, added, length, strip.type);
    if (start == std::string_view::npos)
        return std::string(code);
    // Whatever follows the added text is kept: with length 4 and "-A" added after, "1000-A99"
    // gives "1000" and "99", so "100099".
    if (strip.type != 0)
        return std::string(code.substr(0, length)) + std::string(code.substr(length + added.size()));
    return std::string(code.substr(added.size()));
}

// With length 5 and "XX" added after, "12345XX   L001" splits into "12345XX" and "L001". The head
// is 5 + 2 characters long, so it becomes "12345", is padded to ten and gets "L001" back in
// characters 11 to 14.
std::string StripCodeCharactersPadded(std::string_view workCostCode, const CostCodeStrip& strip)
{
    const std::string_view whole = clippedCostCodeText(workCostCode);
    const std::string_view head = clippedCostCodeText(whole.substr(0, whole.size() < 10 ? whole.size() : 10));
    const std::string_view tail = whole.size() > 10 ? whole.substr(10) : std::string_view();
    const std::string_view added = clippedCostCodeText(strip.text);
    const auto length = static_cast<std::size_t>(strip.costCodeLength > 0 ? strip.costCodeLength : 0);
    if (head == "0000000000" || head.size() != length + added.size() ||
        strippedCostCodeStart(head, added, length, strip.type) == std::string_view::npos)
        return std::string(whole);
    std::string result(head.substr(strip.type != 0 ? 0 : added.size(), length));
    result.resize(10, ' ');
    result += tail;
    // With no tail the padding would be left at the end, so it is clipped off.
    return std::string(clippedCostCodeText(result));
}

} // namespace corlane::cormisc
