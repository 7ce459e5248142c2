/*
 * Walks the buttons below a window, at any depth, and gives those that would draw blank a caption
 * from their tool tip or accessible name.
 */
#include "framework/ButtonCaptions.h"

#include <QAbstractButton>
#include <QIcon>
#include <QPixmap>
#include <QPushButton>
#include <QString>
#include <QWidget>

namespace corlane::fw {

void captionBlankButtons(QWidget& window)
{
    for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        // The pixmap is tested because an icon whose picture file is missing can be non-null yet
        // draw nothing. Names starting with qt_ belong to Qt's own inner widgets.
        if (!button->text().trimmed().isEmpty() || !button->icon().pixmap(button->iconSize()).isNull() ||
            button->objectName().startsWith(QStringLiteral("qt_")))
            continue;
        if (const auto* push = qobject_cast<QPushButton*>(button); push != nullptr && push->isFlat())
            continue;
        QString caption = button->toolTip().trimmed();
        if (caption.isEmpty())
            caption = button->accessibleName().trimmed();
        if (caption.isEmpty())
            continue;
        button->setText(caption);
    }
}

} // namespace corlane::fw
