#include "runtime/FixedText.h"

#include "runtime/Strings.h"
#include "runtime/Utf8.h"

#include <algorithm>

namespace corlane {

FixedText& FixedText::operator=(const FixedText& other)
{
    if (this != &other) {
        *this = std::string_view(other.text_);
    }
    return *this;
}

FixedText& FixedText::operator=(std::string_view text)
{
    // Built apart first: `text` may look into this very value.
    std::string kept(firstCharacters(text, width_));
    kept.erase(kept.find_last_not_of(' ') + 1);
    text_ = std::move(kept);
    return *this;
}

std::string FixedText::padded() const
{
    return text_ + std::string(static_cast<std::size_t>(std::max(width_ - characterCount(text_), 0)), ' ');
}

bool operator==(const FixedText& a, std::string_view b)
{
    return comparePadded(a.text_, b) == 0;
}

std::strong_ordering operator<=>(const FixedText& a, const FixedText& b)
{
    return comparePadded(a.text_, b.text_);
}

std::strong_ordering operator<=>(const FixedText& a, std::string_view b)
{
    return comparePadded(a.text_, b);
}

} // namespace corlane
