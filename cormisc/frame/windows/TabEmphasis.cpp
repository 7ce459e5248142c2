/*
 * Marks tabs as emphasised and has their captions painted bold by a style installed on the tab
 * bar. The marks live in Qt properties, on the page for a sheet and on the bar itself for a bare
 * bar. The style holds only a function that looks them up at each paint, so changing a mark needs
 * a repaint but no new style.
 */
#include "cormisc/frame/windows/TabEmphasis.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QTabWidget>
#include <QVariant>
#include <QVariantList>
#include <QWidget>

#include <functional>
#include <utility>

namespace corlane::cormisc {

namespace {

constexpr const char* TabEmphasisMark = "emphasised";
// The indexes of a bare bar's marked tabs.
constexpr const char* TabBarEmphasisMarks = "emphasisedTabs";

// Draws the captions of the marked tabs in a bold font.
class BoldTabCaptionStyle : public QProxyStyle {
public:
    explicit BoldTabCaptionStyle(std::function<bool(int)> marked) : marked_(std::move(marked)) {}

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        if (element == CE_TabBarTabLabel && painter != nullptr && markedAt(option, widget)) {
            // Saving and restoring the painter keeps the bold font from reaching whatever is drawn
            // next.
            painter->save();
            QFont bold = painter->font();
            bold.setWeight(QFont::Bold);
            painter->setFont(bold);
            QProxyStyle::drawControl(element, option, painter, widget);
            painter->restore();
            return;
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }

    // Every tab gets the room its caption takes in bold.
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override
    {
        QSize shown = QProxyStyle::sizeFromContents(type, option, size, widget);
        const auto* tab = qstyleoption_cast<const QStyleOptionTab*>(option);
        if (type != CT_TabBarTab || tab == nullptr || widget == nullptr)
            return shown;
        QFont bold = widget->font();
        bold.setWeight(QFont::Bold);
        // The base size fits the normal font, so only the difference is added: a caption 60 pixels
        // wide, 66 in bold, widens its tab by 6.
        const int extra = QFontMetrics(bold).horizontalAdvance(tab->text) -
                          QFontMetrics(widget->font()).horizontalAdvance(tab->text);
        if (extra > 0)
            shown.rwidth() += extra;
        return shown;
    }

private:
    bool markedAt(const QStyleOption* option, const QWidget* widget) const
    {
        const auto* bar = qobject_cast<const QTabBar*>(widget);
        if (bar == nullptr || option == nullptr)
            return false;
        // The tab is identified by the centre of the rectangle being drawn; where no tab lies
        // there, tabAt() gives -1 and the caption stays normal.
        const int index = bar->tabAt(option->rect.center());
        return index >= 0 && marked_(index);
    }

    std::function<bool(int)> marked_;
};

void drawMarksBold(QTabBar& bar, std::function<bool(int)> marked)
{
    // The style is installed once per bar. Later calls drop their `marked` function, which works
    // because the first one reads the current marks.
    if (dynamic_cast<BoldTabCaptionStyle*>(bar.style()) == nullptr) {
        auto* style = new BoldTabCaptionStyle(std::move(marked));
        // setStyle() does not take ownership, so the bar is made the style's parent and deletes
        // it.
        style->setParent(&bar);
        bar.setStyle(style);
    }
    bar.update();
}

} // namespace

void emphasiseTab(QTabWidget& tabs, int index, bool bold)
{
    // An index without a page gives null and the call does nothing.
    QWidget* page = tabs.widget(index);
    if (page == nullptr)
        return;
    page->setProperty(TabEmphasisMark, bold);
    drawMarksBold(*tabs.tabBar(), [&tabs](int tab) { return tabEmphasised(tabs, tab); });
}

void emphasiseTab(QTabBar& bar, int index, bool bold)
{
    if (index < 0 || index >= bar.count())
        return;
    QVariantList marks = bar.property(TabBarEmphasisMarks).toList();
    // Removing the index first keeps it in the list at most once: marking tab 3 again in {1, 3}
    // leaves {1, 3}.
    marks.removeAll(index);
    if (bold)
        marks.append(index);
    bar.setProperty(TabBarEmphasisMarks, marks);
    drawMarksBold(bar, [&bar](int tab) { return tabEmphasised(bar, tab); });
}

bool tabEmphasised(const QTabWidget& tabs, int index)
{
    const QWidget* page = tabs.widget(index);
    return page != nullptr && page->property(TabEmphasisMark).toBool();
}

bool tabEmphasised(const QTabBar& bar, int index)
{
    return bar.property(TabBarEmphasisMarks).toList().contains(index);
}

} // namespace corlane::cormisc
