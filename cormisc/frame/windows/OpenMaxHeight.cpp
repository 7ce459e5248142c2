/*
 * Resizes a window's dialog to the user's chosen height, measured in the font of that same dialog.
 */
#include "cormisc/frame/windows/OpenMaxHeight.h"

#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "framework/WindowBase.h"

#include <QDialog>
#include <QFontMetrics>

namespace corlane::cormisc {

int dialogUnitsHigh(int units, int fontHeight)
{
    // Adding 4 rounds to the nearest pixel: 3 units at font height 13 give 43 / 8 = 5.
    return (units * fontHeight + 4) / 8;
}

void openAtUsersFullHeight(fw::WindowBase& window)
{
    const data::Globals& globals = window.session().globals();
    if (globals.OPENMAX != 1 || globals.MAXHEIGHT <= 0)
        return;
    QDialog& frame = window.window();
    frame.resize(frame.width(), dialogUnitsHigh(globals.MAXHEIGHT, QFontMetrics(frame.font()).height()));
}

} // namespace corlane::cormisc
