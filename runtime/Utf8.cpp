#include "runtime/Utf8.h"

#include <algorithm>

namespace corlane {
namespace {

bool isContinuation(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}

// How many bytes a sequence starting with this byte claims; stray bytes stand alone.
std::size_t claimedLength(unsigned char lead)
{
    if (lead >= 0xC0 && lead <= 0xDF) {
        return 2;
    }
    if (lead >= 0xE0 && lead <= 0xEF) {
        return 3;
    }
    if (lead >= 0xF0 && lead <= 0xF7) {
        return 4;
    }
    return 1;
}

} // namespace

std::size_t characterEnd(std::string_view text, std::size_t offset)
{
    const std::size_t claimed = claimedLength(static_cast<unsigned char>(text[offset]));
    std::size_t end = offset + 1;
    while (end < text.size() && end < offset + claimed && isContinuation(static_cast<unsigned char>(text[end]))) {
        ++end;
    }
    return end;
}

int characterCount(std::string_view text)
{
    int count = 0;
    for (std::size_t offset = 0; offset < text.size(); offset = characterEnd(text, offset)) {
        ++count;
    }
    return count;
}

std::size_t characterOffset(std::string_view text, int index)
{
    // A byte below 0x80 is a character of its own: a text's leading ASCII is counted bytewise.
    const std::size_t plain = std::min(text.size(), static_cast<std::size_t>(std::max(index, 0)));
    std::size_t offset = 0;
    while (offset < plain && static_cast<unsigned char>(text[offset]) < 0x80) {
        ++offset;
    }
    for (auto skipped = static_cast<int>(offset); skipped < index && offset < text.size(); ++skipped) {
        offset = characterEnd(text, offset);
    }
    return offset;
}

std::string_view firstCharacters(std::string_view text, int count)
{
    return text.substr(0, characterOffset(text, count));
}

} // namespace corlane
