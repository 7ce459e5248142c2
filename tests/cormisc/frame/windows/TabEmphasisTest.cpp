// A marked tab's caption is drawn bold: more ink in its caption than unmarked, the other tabs as
// they were, and no tab moves when a mark changes.

#include "cormisc/frame/windows/TabEmphasis.h"

#include "cormisc/windows/TabInk.h"
#include "cormisc/windows/WindowTestProgram.h"

#include <QRect>
#include <QTabBar>
#include <QTabWidget>
#include <QWidget>

#include <gtest/gtest.h>

namespace corlane::cormisc {
namespace {

using testing::inkOfTab;

TEST(TabEmphasisTest, AMarkedCaptionIsDrawnBoldAndTheTabsStayWhereTheyAre)
{
    QTabWidget tabs;
    for (const char* caption : {"Invoice Detail", "Attachments", "Notes"})
        tabs.addTab(new QWidget(&tabs), QString::fromUtf8(caption));
    tabs.resize(420, 200);
    emphasiseTab(tabs, 2, false); // the bar takes its style before any mark counts
    tabs.show();
    const QRect before = tabs.tabBar()->tabRect(1);
    const int plainAttachments = inkOfTab(*tabs.tabBar(), 1);
    const int plainNotes = inkOfTab(*tabs.tabBar(), 2);
    ASSERT_GT(plainAttachments, 0) << "the caption is not drawn at all";

    emphasiseTab(tabs, 1, true);
    EXPECT_TRUE(tabEmphasised(tabs, 1));
    EXPECT_FALSE(tabEmphasised(tabs, 2));
    EXPECT_TRUE(tabs.widget(1)->property("emphasised").toBool());
    EXPECT_GT(inkOfTab(*tabs.tabBar(), 1), plainAttachments);
    EXPECT_EQ(inkOfTab(*tabs.tabBar(), 2), plainNotes);
    EXPECT_EQ(tabs.tabBar()->tabRect(1), before);
    testing::keepScreenshot(tabs, "TabEmphasis-Attachments");

    emphasiseTab(tabs, 1, false);
    EXPECT_FALSE(tabEmphasised(tabs, 1));
    EXPECT_EQ(inkOfTab(*tabs.tabBar(), 1), plainAttachments);
}

// The inner tabs over one list are a bar without pages: it keeps its marks itself.
TEST(TabEmphasisTest, ABareTabBarDrawsItsMarkedCaptionBoldAndTheOthersAsTheyWere)
{
    QTabBar bar;
    for (const char* caption : {"All Invoices", "Open Invoices", "Receipts"})
        bar.addTab(QString::fromUtf8(caption));
    emphasiseTab(bar, 2, false);
    bar.resize(bar.sizeHint());
    bar.show();
    const int plainAll = inkOfTab(bar, 0);
    const int plainOpen = inkOfTab(bar, 1);
    ASSERT_GT(plainAll, 0) << "the caption is not drawn at all";

    emphasiseTab(bar, 0, true);
    emphasiseTab(bar, 0, true); // marked twice, still one mark
    EXPECT_TRUE(tabEmphasised(bar, 0));
    EXPECT_FALSE(tabEmphasised(bar, 1));
    EXPECT_GT(inkOfTab(bar, 0), plainAll);
    EXPECT_EQ(inkOfTab(bar, 1), plainOpen);
    testing::keepScreenshot(bar, "TabEmphasis-InnerTabs");

    emphasiseTab(bar, 0, false);
    EXPECT_FALSE(tabEmphasised(bar, 0));
    EXPECT_EQ(inkOfTab(bar, 0), plainAll);
    emphasiseTab(bar, 5, true);
    EXPECT_FALSE(tabEmphasised(bar, 5));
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
