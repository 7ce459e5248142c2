#pragma once
// The icons the library's windows and buttons name ("~ap.ico", "rarrow.ico"): small images of
// our own, drawn here, so that a window shows the picture its name stands for. A window keeps
// the name in its "icon" property as well, as it was named.

#include <QIcon>

#include <string_view>

class QWidget;

namespace corlane::cormisc {

// The image of an icon name (a leading "~" and the letter case do not matter); a null icon for
// a name that has no image.
QIcon iconImage(std::string_view name);

// Names the icon of a window or a button and shows its image: the window's icon, or the
// button's picture in place of its text (which becomes its accessible name).
void setIconImage(QWidget& control, std::string_view name);

} // namespace corlane::cormisc
