#include "framework/DesktopPlacement.h"

#include <algorithm>

namespace corlane::fw {

namespace {

// The start of a stretch of `length` moved into [low, low + room), the low end winning when
// the stretch is longer than the room.
int fitInto(int start, int length, int low, int room)
{
    const int highestStart = low + room - length;
    return std::max(low, std::min(start, highestStart));
}

} // namespace

QPoint placeOnDesktop(const QRect& frame, const QRect& desktop)
{
    if (!desktop.isValid())
        return frame.topLeft();
    return {fitInto(frame.x(), frame.width(), desktop.x(), desktop.width()),
            fitInto(frame.y(), frame.height(), desktop.y(), desktop.height())};
}

} // namespace corlane::fw
