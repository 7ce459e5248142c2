#pragma once
// The fiscal period label that the lines of a posting carry (SELECTEDFPLABEL).

#include <cstdint>
#include <string>
#include <string_view>

namespace corlane::cormisc {

// A label that was never given: blank, or NUL characters (as the posting dialog leaves it).
bool periodLabelMissing(std::string_view label);

// The label of a period that has none: its number right-aligned in five characters ("   12").
std::string periodNumberLabel(std::int32_t period);

} // namespace corlane::cormisc
