#pragma once
// Keeps a window on the visible desktop: a window restored to where it stood on a larger or
// second screen is moved back until all of it can be seen.

#include <QPoint>
#include <QRect>

namespace corlane::fw {

// The top-left corner that puts the outer rectangle `frame` fully inside `desktop`, moving it as
// little as possible; a window larger than the desktop keeps its top-left corner on it.
QPoint placeOnDesktop(const QRect& frame, const QRect& desktop);

} // namespace corlane::fw
