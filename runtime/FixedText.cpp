#include "runtime/FixedText.h"

#include "runtime/Strings.h"
#include "runtime/Utf8.h"

#include <algorithm>

namespace corlane {

FixedText& FixedText::assignCut(const FixedText& other)
{
    if (this != &other) {
        *this = std::string_view(other.text_);
    }
    return *this;
}

FixedText& FixedText::operator=(std::string_view text)
{
    // A text of no more bytes than the width has no more characters either: nothing to cut.
    std::string_view kept = text.size() <= static_cast<std::size_t>(std::max(width_, 0)) ? text
                                                                                           : firstCharacters(text, width_);
    const std::size_t blank = kept.find_last_not_of(' ');
    kept = blank == std::string_view::npos ? std::string_view() : kept.substr(0, blank + 1);
    const bool ownText = !kept.empty() && kept.data() >= text_.data() && kept.data() < text_.data() + text_.size();
    if (ownText)
        text_ = std::string(kept); // `text` looks into this very value
    else
        text_.assign(kept.data(), kept.size()); // the value's own storage, when it is large enough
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
