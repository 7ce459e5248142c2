#pragma once
// The tables of the cash windows: a read-only list of whole rows, one selected at a time, its
// cells filled from texts with the row's colours, odd rows (1, 3, 5 ...) on the user's green-bar
// colour.

#include "runtime/Decimal.h"

#include <QColor>

#include <string>
#include <vector>

class QTableWidget;
class QWidget;

namespace corlane::cormisc {

struct CashListCell {
    std::string text;
    bool right = false; // amounts
};

struct CashListRow {
    std::vector<CashListCell> cells;
    QColor text; // invalid: the default
};

QTableWidget* makeCashList(QWidget& parent, const std::vector<const char*>& heads);

// Fills the list; `greenbar` is a Windows colour (blue-green-red), -1 for none.
void fillCashList(QTableWidget& list, const std::vector<CashListRow>& rows, int greenbar);

// An amount with separators and a leading minus ("n-15.2"); blank for zero when `blankZero`.
std::string cashAmount(const Decimal& value, bool blankZero);

} // namespace corlane::cormisc
