#include "cormisc/frame/windows/TabEmphasis.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QTabWidget>
#include <QVariant>
#include <QWidget>

namespace corlane::cormisc {

namespace {

constexpr const char* TabEmphasisMark = "emphasised";

// Draws the captions of the tabs whose page is marked in a bold font.
class BoldTabCaptionStyle : public QProxyStyle {
public:
    explicit BoldTabCaptionStyle(QTabWidget& tabs) : tabs_(tabs) {}

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        if (element == CE_TabBarTabLabel && painter != nullptr && markedAt(option, widget)) {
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
        const int index = bar->tabAt(option->rect.center());
        return index >= 0 && tabEmphasised(tabs_, index);
    }

    QTabWidget& tabs_;
};

} // namespace

void emphasiseTab(QTabWidget& tabs, int index, bool bold)
{
    QWidget* page = tabs.widget(index);
    if (page == nullptr)
        return;
    page->setProperty(TabEmphasisMark, bold);
    QTabBar* bar = tabs.tabBar();
    if (dynamic_cast<BoldTabCaptionStyle*>(bar->style()) == nullptr) {
        auto* style = new BoldTabCaptionStyle(tabs);
        style->setParent(bar);
        bar->setStyle(style);
    }
    bar->update();
}

bool tabEmphasised(const QTabWidget& tabs, int index)
{
    const QWidget* page = tabs.widget(index);
    return page != nullptr && page->property(TabEmphasisMark).toBool();
}

} // namespace corlane::cormisc
