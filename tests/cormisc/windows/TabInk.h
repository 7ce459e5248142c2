#pragma once
// How much ink a tab's caption takes as its bar draws it now: the dark pixels inside the tab, on
// a white ground. A caption drawn bold takes more than the same caption drawn normal.

#include <QColor>
#include <QImage>
#include <QRect>
#include <QTabBar>

namespace corlane::cormisc::testing {

inline int inkOfTab(QTabBar& bar, int index)
{
    QImage picture(bar.size(), QImage::Format_ARGB32);
    picture.fill(Qt::white);
    bar.render(&picture);
    const QRect rect = bar.tabRect(index).intersected(picture.rect());
    int ink = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            if (QColor(picture.pixel(x, y)).lightness() < 100)
                ++ink;
    return ink;
}

} // namespace corlane::cormisc::testing
