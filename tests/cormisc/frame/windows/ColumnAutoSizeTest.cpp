// Fitting a list column to its header and its cells on a double-click at its right border.

#include "cormisc/frame/windows/ColumnAutoSizeClass.h"

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QHeaderView>
#include <QMouseEvent>
#include <QStandardItemModel>
#include <QStyle>
#include <QTableView>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace corlane::cormisc {
namespace {

// A list with one resizable column ("Description") and one that cannot be resized ("Code"),
// shown on the offscreen platform.
class ColumnList {
public:
    explicit ColumnList(const std::vector<std::string>& descriptions, const QString& header = QStringLiteral("Description"))
    {
        model.setColumnCount(2);
        model.setHorizontalHeaderLabels({header, QStringLiteral("Code")});
        for (const std::string& description : descriptions)
            model.appendRow({new QStandardItem(QString::fromStdString(description)), new QStandardItem(QStringLiteral("A"))});
        view.setModel(&model);
        view.horizontalHeader()->setSectionResizeMode(0, QHeaderView::Interactive);
        view.horizontalHeader()->setSectionResizeMode(1, QHeaderView::Fixed);
        view.horizontalHeader()->setStretchLastSection(false);
        view.horizontalHeader()->resizeSection(0, 300);
        view.horizontalHeader()->resizeSection(1, 300);
        view.resize(800, 300);
        view.show();
    }

    int width(int column) const { return view.horizontalHeader()->sectionSize(column); }

    // The room a cell's text needs to show whole: its width and the style's margin each side.
    int roomFor(const QString& text, const QFont& font) const
    {
        const int margin = view.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &view) + 1;
        return QFontMetrics(font).horizontalAdvance(text) + 2 * margin;
    }

    // A double-click on the border at the right of `column`, as the mouse makes it.
    void doubleClickBorder(int column)
    {
        QHeaderView* header = view.horizontalHeader();
        const QPoint border(header->sectionViewportPosition(column) + header->sectionSize(column) - 1,
                            header->height() / 2);
        QMouseEvent click(QEvent::MouseButtonDblClick, border, header->viewport()->mapToGlobal(border), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(header->viewport(), &click);
    }

    QStandardItemModel model;
    QTableView view;
};

TEST(ColumnAutoSize, AColumnIsFittedToItsWidestCell)
{
    const std::string longest = "Concrete forms and rebar for the north footing, phase two";
    ColumnList list({"Lumber", longest, "Nails"});
    ColumnAutoSizeClass columns;
    columns.addList(list.view);
    columns.fitColumn(list.view, 0);

    const int fitted = list.width(0);
    EXPECT_GE(fitted, list.roomFor(QString::fromStdString(longest), list.view.font()));
    EXPECT_LT(fitted, list.roomFor(QString::fromStdString(longest), list.view.font()) + 4);
}

TEST(ColumnAutoSize, CellsShorterThanTheHeaderLeaveTheColumnAsWideAsTheHeaderAlone)
{
    ColumnList shortCells({"A", "BB"}, QStringLiteral("A rather long column header"));
    ColumnList noRows({}, QStringLiteral("A rather long column header"));
    ColumnAutoSizeClass columns;
    columns.addList(shortCells.view);
    columns.addList(noRows.view);
    columns.fitColumn(shortCells.view, 0);
    columns.fitColumn(noRows.view, 0);

    EXPECT_EQ(shortCells.width(0), noRows.width(0));
    EXPECT_GT(noRows.width(0), QFontMetrics(noRows.view.horizontalHeader()->font())
                                   .horizontalAdvance(QStringLiteral("A rather long column header")));
    EXPECT_LT(noRows.width(0), 300);
}

TEST(ColumnAutoSize, AColumnWithABlankHeaderAndNoRowsBecomesZeroWide)
{
    ColumnList list({}, QStringLiteral("   "));
    ColumnAutoSizeClass columns;
    columns.addList(list.view);
    columns.fitColumn(list.view, 0);
    EXPECT_EQ(list.width(0), 0);
    // A column that is not shown is not fitted any more.
    list.model.appendRow({new QStandardItem(QStringLiteral("Now with a row")), new QStandardItem()});
    columns.fitColumn(list.view, 0);
    EXPECT_EQ(list.width(0), 0);
}

TEST(ColumnAutoSize, ABoldRowIsMeasuredInItsOwnFont)
{
    const QString text = QStringLiteral("WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW");
    ColumnList list({text.toStdString()}, QStringLiteral("D"));
    QFont bold = list.view.font();
    bold.setBold(true);
    list.model.item(0, 0)->setFont(bold);
    ColumnAutoSizeClass columns;
    columns.addList(list.view);
    columns.fitColumn(list.view, 0);
    EXPECT_GE(list.width(0), list.roomFor(text, bold));
}

TEST(ColumnAutoSize, NothingIsFittedThatCannotBe)
{
    ColumnList list({"A description much longer than anything else in this list of rows"});
    ColumnAutoSizeClass columns;

    columns.fitColumn(list.view, 0); // before init
    EXPECT_EQ(list.width(0), 300);
    columns.init();
    columns.fitColumn(list.view, 0); // a list not registered
    EXPECT_EQ(list.width(0), 300);
    columns.addList(list.view);
    columns.fitColumn(list.view, 1); // a column that cannot be resized
    EXPECT_EQ(list.width(1), 300);
    columns.fitColumn(list.view, 2); // a column that does not exist
    columns.fitColumn(list.view, -1);
    columns.kill();
    columns.fitColumn(list.view, 0); // after kill
    EXPECT_EQ(list.width(0), 300);
}

TEST(ColumnAutoSize, ADoubleClickOnAColumnsRightBorderFitsIt)
{
    ColumnList list({}, QString());
    ColumnAutoSizeClass columns;
    columns.addList(list.view);
    columns.addList(list.view); // registered once: the double-click fits once
    list.doubleClickBorder(0);
    // The list's own fitting would have left a column of its minimum width.
    EXPECT_EQ(list.width(0), 0);
}

TEST(ColumnAutoSize, AfterKillADoubleClickFitsNothing)
{
    ColumnList list({"Short"});
    ColumnAutoSizeClass columns;
    columns.addList(list.view);
    columns.kill();
    list.doubleClickBorder(0);
    EXPECT_EQ(list.width(0), 300);
}

} // namespace
} // namespace corlane::cormisc
