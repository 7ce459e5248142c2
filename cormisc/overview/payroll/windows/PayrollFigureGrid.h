#pragma once
// A grid of figures under five column heads, one labelled row per line, each cell a label named
// as the window names its control ("?Q1PAYROLL"), filled from the figure of that name.

#include <QWidget>

#include <functional>
#include <string>
#include <vector>

class QGridLayout;

namespace corlane::cormisc {

struct FigureGridRow {
    std::string label;
    std::string stem; // the control names are column prefix & stem
};

// Builds the grid into `parent`.
QWidget* makeFigureGrid(QWidget& parent, const std::vector<std::string>& heads, const std::vector<std::string>& prefixes,
                        const std::vector<FigureGridRow>& rows);

// Sets every cell again: `cellText` answers the text of a control name without its "?".
void fillFigureGrid(QWidget& grid, const std::function<std::string(const std::string&)>& cellText);

} // namespace corlane::cormisc
