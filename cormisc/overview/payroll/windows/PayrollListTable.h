#pragma once
// The read-only lists of the payroll viewers: a table of text rows under its headers, numbers
// right-aligned, the odd rows in the user's greenbar colour.

#include <string>
#include <vector>

class QTableWidget;
class QWidget;

namespace corlane::cormisc {

struct ListColumn {
    std::string header;
    int width = 80;
    bool right = false;
};

QTableWidget* makeListTable(QWidget& parent, const char* equate, const std::vector<ListColumn>& columns);

// Replaces the rows; `greenbar` is a Windows colour value, -1 none.
void fillListTable(QTableWidget& table, const std::vector<std::vector<std::string>>& rows, int greenbar);

} // namespace corlane::cormisc
