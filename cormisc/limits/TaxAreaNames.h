#pragma once
// The states, provinces and territories a payables tax report can be limited to, by their
// two-letter codes, and the footer line that names the one chosen.

#include <string>
#include <string_view>

namespace corlane::cormisc {

// "Includes Taxes for Texas only" for a known code; for any other, every state ("All States") or,
// in Canada, every province ("All Provinces").
std::string taxAreaFooterLine(std::string_view code, std::string_view country);

} // namespace corlane::cormisc
