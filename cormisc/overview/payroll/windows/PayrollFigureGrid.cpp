/*
 * Builds a grid of labels once and refills it later without rebuilding it. makeFigureGrid gives
 * each figure cell a control name and a marking property; fillFigureGrid keeps no list of cells
 * but finds them again by that property and asks its callback for the text belonging to each name.
 */
#include "cormisc/overview/payroll/windows/PayrollFigureGrid.h"

#include "framework/WindowBase.h"

#include <QGridLayout>
#include <QLabel>

namespace corlane::cormisc {

namespace {
// Dynamic property that tells figure cells from the heads and row labels, which are QLabels of the
// same grid too.
constexpr const char* FigureCellMark = "corlaneFigureCell";
}

QWidget* makeFigureGrid(QWidget& parent, const std::vector<std::string>& heads, const std::vector<std::string>& prefixes,
                        const std::vector<FigureGridRow>& rows)
{
    auto* grid = new QWidget(&parent);
    auto* layout = new QGridLayout(grid);
    for (std::size_t column = 0; column < heads.size(); ++column) {
        auto* head = new QLabel(QString::fromStdString(heads[column]), grid);
        head->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        QFont bold = head->font();
        bold.setBold(true);
        head->setFont(bold);
        layout->addWidget(head, 0, static_cast<int>(column) + 1);
    }
    for (std::size_t row = 0; row < rows.size(); ++row) {
        layout->addWidget(new QLabel(QString::fromStdString(rows[row].label), grid), static_cast<int>(row) + 1, 0);
        for (std::size_t column = 0; column < prefixes.size(); ++column) {
            auto* cell = new QLabel(grid);
            cell->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            cell->setMinimumWidth(110);
            // Prefix "Q1" and stem "PAYROLL" give "?Q1PAYROLL"; the fill later identifies the cell
            // by its object name alone.
            fw::WindowBase::setEquate(*cell, "?" + prefixes[column] + rows[row].stem);
            cell->setProperty(FigureCellMark, true);
            layout->addWidget(cell, static_cast<int>(row) + 1, static_cast<int>(column) + 1);
        }
    }
    return grid;
}

void fillFigureGrid(QWidget& grid, const std::function<std::string(const std::string&)>& cellText)
{
    // Without the test of the mark, heads and row labels would be overwritten as well.
    for (QLabel* cell : grid.findChildren<QLabel*>()) {
        if (cell->property(FigureCellMark).toBool())
            cell->setText(QString::fromStdString(cellText(cell->objectName().toStdString())));
    }
}

} // namespace corlane::cormisc
