/*
 * Creates a read-only, single-selection table from column descriptions and later replaces its
 * rows. The two functions share no state but the table itself: makeListTable stores each column's
 * alignment in its header item, and fillListTable reads it back from there, so the table to fill
 * must have header items.
 */
#include "cormisc/overview/payroll/windows/PayrollListTable.h"

#include "framework/WindowBase.h"

#include <QHeaderView>
#include <QTableWidget>

namespace corlane::cormisc {

QTableWidget* makeListTable(QWidget& parent, const char* equate, const std::vector<ListColumn>& columns)
{
    auto* table = new QTableWidget(0, static_cast<int>(columns.size()), &parent);
    fw::WindowBase::setEquate(*table, equate);
    QStringList headers;
    for (const ListColumn& column : columns)
        headers << QString::fromStdString(column.header);
    table->setHorizontalHeaderLabels(headers);
    for (std::size_t at = 0; at < columns.size(); ++at) {
        table->setColumnWidth(static_cast<int>(at), columns[at].width);
        // The header items exist only once setHorizontalHeaderLabels has run, so the labels have
        // to be set before this.
        table->horizontalHeaderItem(static_cast<int>(at))
            ->setTextAlignment(columns[at].right ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignLeft | Qt::AlignVCenter);
    }
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->verticalHeader()->setVisible(false);
    return table;
}

void fillListTable(QTableWidget& table, const std::vector<std::vector<std::string>>& rows, int greenbar)
{
    table.setRowCount(static_cast<int>(rows.size()));
    // A Windows colour holds red in its lowest byte: 0x00C0FFFF gives red 255, green 255, blue
    // 192. The result for -1 is never used, as the bar is skipped below.
    const QColor bar(greenbar & 0xFF, (greenbar >> 8) & 0xFF, (greenbar >> 16) & 0xFF);
    for (std::size_t row = 0; row < rows.size(); ++row)
        for (std::size_t column = 0; column < rows[row].size() && static_cast<int>(column) < table.columnCount();
             ++column) {
            // The table takes ownership of the item in setItem and deletes the one it replaces.
            auto* item = new QTableWidgetItem(QString::fromStdString(rows[row][column]).trimmed());
            const Qt::Alignment side = table.horizontalHeaderItem(static_cast<int>(column))->textAlignment() &
                                               Qt::AlignRight
                                           ? Qt::AlignRight
                                           : Qt::AlignLeft;
            item->setTextAlignment(side | Qt::AlignVCenter);
            // Counting from 0, the even indexes are the first, third and fifth lines on screen.
            if (row % 2 == 0 && greenbar != -1)
                item->setBackground(bar);
            table.setItem(static_cast<int>(row), static_cast<int>(column), item);
        }
    if (!rows.empty())
        table.selectRow(0);
}

} // namespace corlane::cormisc
