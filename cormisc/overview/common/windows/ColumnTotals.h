#pragma once
// A row of totals that stands under a list's columns: each total label is placed under its
// column again whenever a column or the list changes its size or scrolls; the last one may reach
// the list's right edge.

#include <QWidget>

#include <functional>
#include <utility>
#include <vector>

class QLabel;
class QTableView;

namespace corlane::cormisc {

class ColumnTotals : public QWidget {
public:
    // `parent` holds both the list and this row. The labels are made by the caller as children
    // of this row (see addTotal).
    ColumnTotals(QTableView& list, QWidget& parent, bool lastReachesEdge);

    // A right-aligned total label under `column`.
    QLabel* addTotal(int column);

    // Places every total under its column.
    void place();

private:
    QTableView& list_;
    bool lastReachesEdge_;
    std::vector<std::pair<QLabel*, int>> totals_;
};

} // namespace corlane::cormisc
