#pragma once
// Removing characters that were added before or after the cost codes: the rule that the cost-code
// repair applies to every cost code it meets.

#include <string>
#include <string_view>

namespace corlane::cormisc {

// What was added and where, and the company's cost-code length.
struct CostCodeStrip {
    std::string text;        // the added characters (trailing blanks do not count)
    int type = 1;            // 0: added before the cost code; any other: added after it
    int costCodeLength = 0;  // the company's cost-code length
};

// A cost code (up to 14 characters) without the added characters, clipped; a code that does not
// carry them where the strip says, or that is too short to, comes back as it was (clipped).
std::string StripCodeCharacters(std::string_view workCostCode, const CostCodeStrip& strip);

// A combined code: 10 characters of cost code, then cost type and group code in characters 11 to
// 14. The first 10 must be exactly the cost code and the added characters; the result is the
// cost code, blanks up to 10 characters, then characters 11 to 14 as they were. A code of ten
// zeros (the job's own line) never changes.
std::string StripCodeCharactersPadded(std::string_view workCostCode, const CostCodeStrip& strip);

} // namespace corlane::cormisc
