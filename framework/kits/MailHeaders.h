#pragma once
// The header texts of a message: addresses read out of the lists the user typed, and the
// RFC 2047 encoding of text that is not plain ASCII. A header value must never hold a line
// break (it would start a header of its own), so the caller refuses such values first.

#include <string>
#include <string_view>
#include <vector>

namespace corlane::kits {

// True when the text holds a CR or an LF.
bool holdsLineBreak(std::string_view text);

// The bare address of one entry: the text between "<" and ">" when it has them, else the entry
// without its surrounding blanks.
std::string bareAddress(std::string_view entry);

// The bare addresses of a comma-separated list, blank entries left out.
std::vector<std::string> addressesOf(std::string_view list);

// Text for a header: ASCII as it stands, else one or more "=?UTF-8?B?...?=" words of at most
// 75 characters, split only between whole characters.
std::string encodedHeaderText(std::string_view text);

// An address list for a header: each entry's display name encoded as above, its address as
// written; entries joined by ", ".
std::string encodedAddressList(std::string_view list);

} // namespace corlane::kits
