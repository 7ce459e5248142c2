#pragma once
// The tables of the cash windows: a read-only list of whole rows, one selected at a time, its
// cells filled from texts with the row's colours, odd rows (1, 3, 5 ...) on the user's green-bar
// colour. A press on a header sorts the rows by that column (again: the other way round), amounts
// and dates by their value; the order holds through the list's refills while the window is open.
// A typed character moves to the first row whose first column begins with it; a double-click on
// a column's edge fits the column (the table's own).

#include "runtime/Decimal.h"

#include <QColor>

#include <string>
#include <vector>

class QTableWidget;
class QWidget;

namespace corlane::cormisc {

struct CashListCell {
    std::string text;
    bool right = false; // amounts; they sort by the number they show
    bool keyed = false; // sorts by `key` (a date)
    double key = 0;
};

struct CashListRow {
    std::vector<CashListCell> cells;
    QColor text; // invalid: the default
};

QTableWidget* makeCashList(QWidget& parent, const std::vector<const char*>& heads);

// Fills the list; `greenbar` is a Windows colour (blue-green-red), -1 for none.
void fillCashList(QTableWidget& list, const std::vector<CashListRow>& rows, int greenbar);

// The place in the rows given to fillCashList of the row the list highlights, whatever order
// the list shows them in; -1 when none is highlighted.
int cashListHighlighted(const QTableWidget& list);

// An amount with separators and a leading minus ("n-15.2"); blank for zero when `blankZero`.
std::string cashAmount(const Decimal& value, bool blankZero);

} // namespace corlane::cormisc
