#pragma once
// The number a voided paycheck row takes: the old number left-aligned; when it holds a colon, the
// text up to and including the first colon followed by the count after it plus one ("1234:1"
// becomes "1234:2", "1234:9" becomes "1234:10"); otherwise the clipped number followed by ":1".
// The number fits a check number field of 15 characters or is refused: the answer is then empty.

#include <string>
#include <string_view>

namespace corlane::cormisc::payroll {

inline constexpr int CheckNumberWidth = 15;

std::string voidedCheckNumber(std::string_view checkNo);

} // namespace corlane::cormisc::payroll
