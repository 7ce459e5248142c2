/*
 * Translates between colours and option letters through one table, so both directions agree. 'O'
 * has no row: colour 255 becomes 'O', and 'O' becomes 255 again only if the caller passes 255 as
 * `other`, as for any unlisted letter.
 */
#include "cormisc/frame/shareddisplay/ReadabilityColours.h"

#include <array>
#include <utility>

namespace corlane::cormisc {

namespace {

constexpr std::array<std::pair<char, std::int32_t>, 5> fixedColours{{
    {'N', NoReadabilityBars},
    {'G', GrayReadabilityBars},
    {'E', GreenReadabilityBars},
    {'B', BlueReadabilityBars},
    {'Y', YellowReadabilityBars},
}};

} // namespace

char readabilityLetter(std::int32_t colour)
{
    for (const auto& [letter, fixed] : fixedColours)
        if (fixed == colour)
            return letter;
    return 'O';
}

std::int32_t readabilityColour(char letter, std::int32_t other)
{
    for (const auto& [fixedLetter, fixed] : fixedColours)
        if (fixedLetter == letter)
            return fixed;
    return other;
}

} // namespace corlane::cormisc
