/*
 * Gives a print button a right-click menu whose two print choices end in an ordinary click of that
 * button, so the window needs no second print path.
 */
#include "cormisc/overview/accounting/windows/OverviewLimitsRowPrintMenu.h"

#include "cordata/Session.h"
#include "framework/WindowBase.h"
#include "framework/core/PopupMenu.h"
#include "framework/core/WindowEnvironment.h"

#include <QPoint>
#include <QPushButton>

namespace corlane::cormisc {

void installPrintChoiceMenu(fw::WindowBase& window, QPushButton& button)
{
    button.setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(&button, &QWidget::customContextMenuRequested, &button, [&window, &button](const QPoint& at) {
        fw::PopupMenu* menu = window.environment().popupMenu();
        if (menu == nullptr)
            return;
        const QPoint global = button.mapToGlobal(at);
        const int choice = menu->choose(PrintChoiceMenuItems, global.x(), global.y());
        // Cleared before click(), so that the print started by the click already finds it. Cancel,
        // or any other result, changes nothing.
        if (choice == 2)
            window.session().globals().GLO_PRINTPREVIEW = 0;
        if (choice == 1 || choice == 2)
            button.click();
    });
}

} // namespace corlane::cormisc
