#pragma once
// Files dragged from the desktop's file manager and dropped in the middle of a window, as the
// desktop sends them: the drag's entry, then the drop, then the event loop once so that the
// window acts on it.

#include "framework/WindowBase.h"

#include <QApplication>
#include <QDialog>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QList>
#include <QMimeData>
#include <QUrl>

#include <string>
#include <vector>

namespace corlane::cormisc::overviewfixture {

// Whether the window took the drag.
inline bool dropDesktopFiles(fw::WindowBase& window, const std::vector<std::string>& files)
{
    QMimeData data;
    QList<QUrl> urls;
    for (const std::string& file : files)
        urls.push_back(QUrl::fromLocalFile(QString::fromStdString(file)));
    data.setUrls(urls);
    const QPoint middle = window.window().rect().center();
    QDragEnterEvent enter(middle, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window.window(), &enter);
    const bool taken = enter.isAccepted();
    QDropEvent dropped(QPointF(middle), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window.window(), &dropped);
    QApplication::processEvents();
    return taken;
}

} // namespace corlane::cormisc::overviewfixture
