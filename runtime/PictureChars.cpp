#include "runtime/PictureChars.h"

#include "runtime/Utf8.h"

namespace corlane::picture {

std::string filledField(int width, char filler)
{
    return std::string(static_cast<std::size_t>(width), filler);
}

std::string leftAligned(std::string_view text, int width)
{
    const std::string_view kept = firstCharacters(text, width);
    const int padding = width - characterCount(kept);
    std::string field;
    field.reserve(kept.size() + static_cast<std::size_t>(padding));
    field.append(kept);
    field.append(static_cast<std::size_t>(padding), ' ');
    return field;
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool isBlank(std::string_view text)
{
    return text.find_first_not_of(' ') == std::string_view::npos;
}

bool sameLetter(char c, char lowerLetter)
{
    return c == lowerLetter || c == lowerLetter - 'a' + 'A';
}

int takeNumber(std::string_view& text)
{
    if (text.empty() || !isDigit(text.front())) {
        return -1;
    }
    int number = 0;
    while (!text.empty() && isDigit(text.front())) {
        number = number * 10 + (text.front() - '0');
        if (number > MaxWidth) {
            return -1;
        }
        text.remove_prefix(1);
    }
    return number;
}

} // namespace corlane::picture
