#pragma once
// A row of totals that stands under a list's columns: each total label is placed under its
// column again whenever a column or the list changes its size or scrolls, as wide as its column,
// so that a right-aligned total ends where the column's values end.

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
    ColumnTotals(QTableView& list, QWidget& parent);

    // A right-aligned total label under `column`.
    QLabel* addTotal(int column);

    // Places every total under its column.
    void place();

private:
    QTableView& list_;
    std::vector<std::pair<QLabel*, int>> totals_;
};

} // namespace corlane::cormisc
