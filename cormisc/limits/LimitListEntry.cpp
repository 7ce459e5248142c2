/*
 * An entry's status is kept only as cell colours: setStatus writes a foreground pair to both cells
 * and status reads it back from the ID cell's normal foreground.
 */
#include "cormisc/limits/LimitListEntry.h"

namespace corlane::cormisc {

void LimitListEntry::setStatus(LimitStatus status)
{
    // Default leaves both at NoColour, so setting it clears an earlier green or red.
    std::int32_t foreground = NoColour;
    std::int32_t selected = NoColour;
    if (status == LimitStatus::Green) {
        foreground = GreenForeground;
        selected = GreenSelectedForeground;
    } else if (status == LimitStatus::Red) {
        foreground = RedForeground;
        selected = RedSelectedForeground;
    }
    for (LimitCellColours* cell : {&idColours, &descriptionColours}) {
        cell->foreground = foreground;
        cell->selectedForeground = selected;
    }
}

LimitStatus LimitListEntry::status() const
{
    if (idColours.foreground == GreenForeground)
        return LimitStatus::Green;
    if (idColours.foreground == RedForeground)
        return LimitStatus::Red;
    // Any other foreground, NoColour included, reads as Default.
    return LimitStatus::Default;
}

} // namespace corlane::cormisc
