// A row of totals under a list: each total stands exactly under its column, the last column's
// too, as the columns change their widths and the list scrolls sideways, so that a right-aligned
// total ends where its column's values end.

#include "cormisc/overview/common/windows/ColumnTotals.h"

#include <QHeaderView>
#include <QLabel>
#include <QPoint>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace corlane::cormisc {
namespace column_totals_test {

// Where a total stands against its column, in the row's parent: left and right edges.
std::pair<int, int> edgesOf(const QTableView& list, const QWidget& parent, int column)
{
    const int left = list.viewport()->mapTo(&parent, QPoint(0, 0)).x() + list.horizontalHeader()->sectionViewportPosition(column);
    return {left, left + list.horizontalHeader()->sectionSize(column)};
}

std::pair<int, int> edgesOf(const QLabel& total, const QWidget& parent)
{
    const int left = total.mapTo(&parent, QPoint(0, 0)).x();
    return {left, left + total.width()};
}

TEST(ColumnTotals, EachTotalStandsUnderItsColumnTheLastOneToo)
{
    QWidget page;
    page.resize(600, 300);
    QStandardItemModel rows(3, 4);
    auto* list = new QTableView(&page);
    list->setModel(&rows);
    auto* totals = new ColumnTotals(*list, page);
    QLabel* budget = totals->addTotal(1);
    QLabel* cost = totals->addTotal(3); // the last column, well short of the list's right edge
    auto* layout = new QVBoxLayout(&page);
    layout->addWidget(list, 1);
    layout->addWidget(totals);
    page.show();

    struct Step {
        const char* name;
        void (*change)(QTableView&);
    };
    const std::vector<Step> steps = {
        {"as opened", [](QTableView&) {}},
        {"a column widened", [](QTableView& l) { l.horizontalHeader()->resizeSection(0, 260); }},
        {"scrolled sideways", [](QTableView& l) {
             l.horizontalHeader()->resizeSection(2, 400);
             l.horizontalScrollBar()->setValue(l.horizontalScrollBar()->maximum());
         }},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.change(*list);
        EXPECT_EQ(edgesOf(*budget, page), edgesOf(*list, page, 1));
        EXPECT_EQ(edgesOf(*cost, page), edgesOf(*list, page, 3));
    }
}

} // namespace column_totals_test
} // namespace corlane::cormisc
