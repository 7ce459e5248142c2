/*
 * Starts the wizard through a zero-length timer, so that it runs from the event loop and not
 * inside the caller.
 */
#include "host/StartupWizardOpening.h"

#include "cordata/Globals.h"
#include "host/MainWindow.h"
#include "runtime/Decimal.h"

#include <QTimer>

namespace corlane::host {

void openStartupWizardWhenDue(MainWindow& window, data::Globals& globals)
{
    if (globals.NOSTARTUPWIZARD != 0)
        return;
    // With the window as context, the call is dropped if the window is destroyed first.
    QTimer::singleShot(0, &window, [&window, &globals] {
        globals.DECIMALVARIABLE = Decimal(41101);
        window.start(StartupWizardName);
    });
}

} // namespace corlane::host
