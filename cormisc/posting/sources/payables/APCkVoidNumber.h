#pragma once
// The number that every reversal of a voided check carries, derived from the voided number:
// 1042 becomes 1042:1, 1042:1 becomes 1042:2, 1042:A becomes 1042:B.

#include <string>
#include <string_view>

namespace corlane::cormisc {

// The number left-aligned; with a colon, cut after the first colon and followed by the character
// that came after the colon raised by one (a blank after the colon becomes "!"); without, ":1"
// appended. At most 15 characters: a full number without a colon stays as it is.
std::string voidCheckNumber(std::string_view checkNo);

} // namespace corlane::cormisc
