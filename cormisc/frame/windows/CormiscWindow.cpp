#include "cormisc/frame/windows/CormiscWindow.h"

namespace corlane::cormisc {

void CormiscWindow::startHelpers()
{
    keys_.setAlerts(false);
}

void CormiscWindow::stopHelpers()
{
    keys_.kill();
}

} // namespace corlane::cormisc
