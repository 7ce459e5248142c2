// A marked tab's caption is drawn bold: more ink in its caption than unmarked, the other tabs as
// they were, and no tab moves when a mark changes.

#include "cormisc/frame/windows/TabEmphasis.h"

#include "cormisc/windows/WindowTestProgram.h"

#include <QColor>
#include <QImage>
#include <QRect>
#include <QTabBar>
#include <QTabWidget>
#include <QWidget>

#include <gtest/gtest.h>

namespace corlane::cormisc {
namespace {

// The dark pixels of tab `index` as the bar draws it now.
int inkOfTab(QTabWidget& tabs, int index)
{
    QTabBar* bar = tabs.tabBar();
    QImage picture(bar->size(), QImage::Format_ARGB32);
    picture.fill(Qt::white);
    bar->render(&picture);
    const QRect rect = bar->tabRect(index).intersected(picture.rect());
    int ink = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            if (QColor(picture.pixel(x, y)).lightness() < 100)
                ++ink;
    return ink;
}

TEST(TabEmphasisTest, AMarkedCaptionIsDrawnBoldAndTheTabsStayWhereTheyAre)
{
    QTabWidget tabs;
    for (const char* caption : {"Invoice Detail", "Attachments", "Notes"})
        tabs.addTab(new QWidget(&tabs), QString::fromUtf8(caption));
    tabs.resize(420, 200);
    emphasiseTab(tabs, 2, false); // the bar takes its style before any mark counts
    tabs.show();
    const QRect before = tabs.tabBar()->tabRect(1);
    const int plainAttachments = inkOfTab(tabs, 1);
    const int plainNotes = inkOfTab(tabs, 2);
    ASSERT_GT(plainAttachments, 0) << "the caption is not drawn at all";

    emphasiseTab(tabs, 1, true);
    EXPECT_TRUE(tabEmphasised(tabs, 1));
    EXPECT_FALSE(tabEmphasised(tabs, 2));
    EXPECT_TRUE(tabs.widget(1)->property("emphasised").toBool());
    EXPECT_GT(inkOfTab(tabs, 1), plainAttachments);
    EXPECT_EQ(inkOfTab(tabs, 2), plainNotes);
    EXPECT_EQ(tabs.tabBar()->tabRect(1), before);
    testing::keepScreenshot(tabs, "TabEmphasis-Attachments");

    emphasiseTab(tabs, 1, false);
    EXPECT_FALSE(tabEmphasised(tabs, 1));
    EXPECT_EQ(inkOfTab(tabs, 1), plainAttachments);
}

TEST(TabEmphasisTest, ATabThatIsNotThereIsLeftAlone)
{
    QTabWidget tabs;
    tabs.addTab(new QWidget(&tabs), QStringLiteral("Notes"));
    emphasiseTab(tabs, 3, true);
    EXPECT_FALSE(tabEmphasised(tabs, 3));
    EXPECT_FALSE(tabEmphasised(tabs, 0));
}

} // namespace
} // namespace corlane::cormisc
