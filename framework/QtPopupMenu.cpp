/*
 * Builds a QMenu from the item text, runs it at the screen position and answers the chosen item's
 * place from 1, or 0 when the menu was closed.
 */
#include "framework/QtPopupMenu.h"

#include <QAction>
#include <QMenu>

#include <vector>

namespace corlane::fw {

int QtPopupMenu::choose(const std::string& items, int x, int y)
{
    QMenu menu;
    std::vector<QAction*> choices; // the items that count, separators left out
    for (const PopupItem& item : popupItems(items)) {
        if (item.separator) {
            menu.addSeparator();
            continue;
        }
        QAction* action = menu.addAction(QString::fromStdString(item.text));
        action->setEnabled(!item.greyed);
        // Greyed items keep their number: after Open and a greyed Save, Close answers 3.
        choices.push_back(action);
    }
    const QAction* chosen = menu.exec(QPoint(x, y));
    for (std::size_t i = 0; i < choices.size(); ++i)
        if (choices[i] == chosen)
            return static_cast<int>(i) + 1;
    return 0;
}

} // namespace corlane::fw
