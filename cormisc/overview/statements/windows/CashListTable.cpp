#include "cormisc/overview/statements/windows/CashListTable.h"

#include "runtime/Picture.h"
#include "runtime/Strings.h"

#include <QHeaderView>
#include <QTableWidget>

namespace corlane::cormisc {

QTableWidget* makeCashList(QWidget& parent, const std::vector<const char*>& heads)
{
    auto* list = new QTableWidget(0, static_cast<int>(heads.size()), &parent);
    QStringList labels;
    for (const char* head : heads)
        labels << QString::fromUtf8(head);
    list->setHorizontalHeaderLabels(labels);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->verticalHeader()->setVisible(false);
    list->horizontalHeader()->setStretchLastSection(true);
    return list;
}

void fillCashList(QTableWidget& list, const std::vector<CashListRow>& rows, int greenbar)
{
    list.setRowCount(static_cast<int>(rows.size()));
    // Windows colours are blue-green-red; Qt's are red-green-blue.
    const QColor bar(greenbar & 0xFF, (greenbar >> 8) & 0xFF, (greenbar >> 16) & 0xFF);
    for (std::size_t at = 0; at < rows.size(); ++at) {
        const CashListRow& row = rows[at];
        for (std::size_t column = 0; column < row.cells.size(); ++column) {
            auto* item = new QTableWidgetItem(QString::fromStdString(row.cells[column].text));
            item->setTextAlignment((row.cells[column].right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
            if (row.text.isValid())
                item->setForeground(row.text);
            if (at % 2 == 0 && greenbar != -1)
                item->setBackground(bar);
            list.setItem(static_cast<int>(at), static_cast<int>(column), item);
        }
    }
    if (!rows.empty())
        list.selectRow(0);
}

std::string cashAmount(const Decimal& value, bool blankZero)
{
    if (blankZero && value.isZero())
        return {};
    std::string text = clip(corlane::format(value, "@n-15.2"));
    text.erase(0, text.find_first_not_of(' '));
    return text;
}

} // namespace corlane::cormisc
