#pragma once
// The first columns of a wide list stay where they are while the others scroll sideways: a
// second view of the same rows and selection lies over the list's left edge and shows only
// those columns. Clicks on its headers and rows and a row it activates (a double click) reach the list as if they
// had been made on it.

#include <QObject>

class QEvent;
class QTableView;

namespace corlane::cormisc {

class FrozenColumns : public QObject {
public:
    // `list` must have its model; `count` columns from the left stay in place.
    FrozenColumns(QTableView& list, int count);

    // The view that shows the columns that stay.
    QTableView& frozenView() const { return *frozen_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void copyColumns();
    void place();

    QTableView& list_;
    int count_;
    QTableView* frozen_;
};

} // namespace corlane::cormisc
