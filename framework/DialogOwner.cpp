/*
 * Picks the parent for new dialogs, modal window first because it can block the others.
 */
#include "framework/DialogOwner.h"

#include <QApplication>
#include <QWidget>

namespace corlane::fw {

QWidget* dialogOwner()
{
    if (QWidget* modal = QApplication::activeModalWidget(); modal != nullptr)
        return modal;
    return QApplication::activeWindow();
}

} // namespace corlane::fw
