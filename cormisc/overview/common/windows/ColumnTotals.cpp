#include "cormisc/overview/common/windows/ColumnTotals.h"

#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QTableView>

#include <algorithm>

namespace corlane::cormisc {

ColumnTotals::ColumnTotals(QTableView& list, QWidget& parent, bool lastReachesEdge)
    : QWidget(&parent), list_(list), lastReachesEdge_(lastReachesEdge)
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
    const int offset = list_.viewport()->mapTo(parentWidget(), QPoint(0, 0)).x() - x();
    for (std::size_t at = 0; at < totals_.size(); ++at) {
        const int column = totals_[at].second;
        const int left = offset + header->sectionViewportPosition(column);
        const bool last = at + 1 == totals_.size();
        const int width = last && lastReachesEdge_ ? this->width() - left : header->sectionSize(column);
        totals_[at].first->setGeometry(left, 0, std::max(width, 0), height());
    }
}

} // namespace corlane::cormisc
