#pragma once
// Walking UTF-8 text by characters (code points), for the fixed-width values and string helpers
// whose widths and positions count characters, not bytes.
// A malformed byte counts as one character of its own, so text is never cut inside a sequence
// and no input makes the walk fail.

#include <cstddef>
#include <string_view>

namespace corlane {

// Byte offset just past the character that starts at `offset` (offset < text.size()).
std::size_t characterEnd(std::string_view text, std::size_t offset);
int characterCount(std::string_view text);
// Byte offset of the character at 0-based `index`; text.size() when the text is shorter.
std::size_t characterOffset(std::string_view text, int index);
// The first `count` characters (all of them when the text is shorter, none for count <= 0).
std::string_view firstCharacters(std::string_view text, int count);

} // namespace corlane
