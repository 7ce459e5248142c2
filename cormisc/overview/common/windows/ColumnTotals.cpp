/*
 * Follows the header's signals and the horizontal scroll bar, each of which runs place again over
 * all the labels. addTotal only records a label with its column, so the label is not lined up
 * until the next place.
 */
#include "cormisc/overview/common/windows/ColumnTotals.h"

#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QTableView>

#include <algorithm>

namespace corlane::cormisc {

ColumnTotals::ColumnTotals(QTableView& list, QWidget& parent)
    : QWidget(&parent), list_(list)
{
    setFixedHeight(fontMetrics().height() + 6);
    QHeaderView* header = list.horizontalHeader();
    QObject::connect(header, &QHeaderView::sectionResized, this, [this] { place(); });
    QObject::connect(header, &QHeaderView::geometriesChanged, this, [this] { place(); });
    QObject::connect(list.horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { place(); });
}

QLabel* ColumnTotals::addTotal(int column)
{
    auto* label = new QLabel(this);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    totals_.emplace_back(label, column);
    return label;
}

void ColumnTotals::place()
{
    const QHeaderView* header = list_.horizontalHeader();
    // For example a viewport at 30 in the parent and this row at 10 give an offset of 20; a column
    // at 50 in the viewport then starts at 70 here.
    const int offset = list_.viewport()->mapTo(parentWidget(), QPoint(0, 0)).x() - x();
    for (const auto& [label, column] : totals_) {
        const int left = offset + header->sectionViewportPosition(column);
        label->setGeometry(left, 0, std::max(header->sectionSize(column), 0), height());
    }
}

} // namespace corlane::cormisc
