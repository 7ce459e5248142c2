// What keeps a window readable whatever font it draws in: list columns widen to their header and
// their widest value and are never narrowed, and a button whose picture is missing shows its tip.

#include "framework/BrowseColumnFit.h"
#include "framework/ButtonCaptions.h"

#include <QAbstractItemDelegate>
#include <QDialog>
#include <QHeaderView>
#include <QIcon>
#include <QPixmap>
#include <QPushButton>
#include <QStandardItemModel>
#include <QStyleOptionViewItem>
#include <QTableView>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corlane::fw {
namespace column_fit_test {

// What the list's delegate asks for one cell.
int delegateWidth(const QTableView& list, int row, int column)
{
    QStyleOptionViewItem option;
    option.initFrom(&list);
    option.font = list.font();
    const QModelIndex index = list.model()->index(row, column);
    return list.itemDelegateForIndex(index)->sizeHint(option, index).width();
}

TEST(ColumnFit, EachColumnWidensToItsHeaderAndWidestValueAndNoneIsNarrowed)
{
    struct Column {
        const char* header;
        const char* value;
        int width;
    };
    const std::vector<Column> columns = {
        {"Vendor", "1", 12},                                 // the header is the wider
        {"Inv Date", "11/10/2026", 20},                      // a date
        {"Open Amount", "1,234,567.89", 30},                 // an amount
        {"Name", "Quarry Hill Homeowners Association", 40},  // a name
        {"Notes", "short", 400},                             // wide already: stays so
    };
    QStandardItemModel rows(2, static_cast<int>(columns.size()));
    for (int c = 0; c < static_cast<int>(columns.size()); ++c) {
        rows.setHorizontalHeaderItem(c, new QStandardItem(QString::fromUtf8(columns[static_cast<std::size_t>(c)].header)));
        rows.setItem(1, c, new QStandardItem(QString::fromUtf8(columns[static_cast<std::size_t>(c)].value)));
    }
    QTableView list;
    list.setModel(&rows);
    for (int c = 0; c < static_cast<int>(columns.size()); ++c)
        list.horizontalHeader()->resizeSection(c, columns[static_cast<std::size_t>(c)].width);

    keepColumnsFitted(list);

    QHeaderView& header = *list.horizontalHeader();
    for (int c = 0; c < static_cast<int>(columns.size()); ++c) {
        SCOPED_TRACE(columns[static_cast<std::size_t>(c)].header);
        EXPECT_GE(header.sectionSize(c), header.sectionSizeHint(c));
        // The grid line takes a pixel of the cell.
        EXPECT_GE(list.visualRect(rows.index(1, c)).width(), delegateWidth(list, 1, c));
        EXPECT_GE(header.sectionSize(c), columns[static_cast<std::size_t>(c)].width);
    }
    EXPECT_EQ(header.sectionSize(4), 400);
}

TEST(ButtonCaptions, AButtonWithoutCaptionOrDrawablePictureShowsItsTip)
{
    QPixmap drawn(16, 16);
    drawn.fill(Qt::red);
    struct Case {
        const char* name;
        QString icon;      // a file; empty: none
        bool drawable;     // a picture the program has
        bool flat;
        const char* tip;
        const char* caption; // what the button shows after
    };
    const std::vector<Case> cases = {
        {"its picture missing", QStringLiteral(":/no/such/picture.ico"), false, false, "Play training video",
         "Play training video"},
        {"no picture at all", QString(), false, false, "Move to Top", "Move to Top"},
        {"its picture drawn", QString(), true, false, "Lookup", ""},
        {"a flat click area", QString(), false, true, "Drill down", ""},
        {"no tip either", QString(), false, false, "", ""},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        QDialog window;
        auto* button = new QPushButton(&window);
        if (!test.icon.isEmpty())
            button->setIcon(QIcon(test.icon));
        if (test.drawable)
            button->setIcon(QIcon(drawn));
        button->setFlat(test.flat);
        button->setToolTip(QString::fromUtf8(test.tip));

        captionBlankButtons(window);

        EXPECT_EQ(button->text().toStdString(), test.caption);
    }
}

} // namespace column_fit_test
} // namespace corlane::fw
