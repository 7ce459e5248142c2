#include "cormisc/overview/statements/windows/CashListTable.h"

#include "runtime/Picture.h"
#include "runtime/Strings.h"

#include <QBrush>
#include <QColor>
#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QTableWidget>

#include <cstdlib>

namespace corlane::cormisc {

namespace {

constexpr int CashListSourceRole = Qt::UserRole;
constexpr int CashListKeyRole = Qt::UserRole + 1;
const char* const CashListSortColumn = "cashListSortColumn";
const char* const CashListSortDescending = "cashListSortDescending";
const char* const CashListGreenBar = "cashListGreenBar";

// A cell that sorts by its value where it has one, else by its text.
class CashListItem : public QTableWidgetItem {
public:
    using QTableWidgetItem::QTableWidgetItem;

    bool operator<(const QTableWidgetItem& other) const override
    {
        const QVariant mine = data(CashListKeyRole);
        const QVariant theirs = other.data(CashListKeyRole);
        if (mine.isValid() && theirs.isValid())
            return mine.toDouble() < theirs.toDouble();
        return text().compare(other.text(), Qt::CaseInsensitive) < 0;
    }
};

double cashListNumber(const std::string& text)
{
    std::string digits;
    for (const char c : text)
        if (c != ',' && c != ' ')
            digits += c;
    return digits.empty() ? 0 : std::strtod(digits.c_str(), nullptr);
}

void sortCashList(QTableWidget& list)
{
    const QVariant column = list.property(CashListSortColumn);
    if (!column.isValid())
        return;
    list.sortItems(column.toInt(),
                   list.property(CashListSortDescending).toBool() ? Qt::DescendingOrder : Qt::AscendingOrder);
    // The green bar stays on the odd rows as they now stand.
    const QVariant bar = list.property(CashListGreenBar);
    if (!bar.isValid())
        return;
    for (int row = 0; row < list.rowCount(); ++row)
        for (int at = 0; at < list.columnCount(); ++at)
            if (QTableWidgetItem* item = list.item(row, at); item != nullptr)
                item->setBackground(row % 2 == 0 ? QBrush(bar.value<QColor>()) : QBrush());
}

// The typed character finds the first row whose first column begins with it.
class CashListLocator : public QObject {
public:
    explicit CashListLocator(QTableWidget& list) : QObject(&list), list_(list) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return QObject::eventFilter(watched, event);
        const QString typed = static_cast<QKeyEvent*>(event)->text();
        if (typed.size() != 1 || !typed.at(0).isPrint() || typed.at(0).isSpace())
            return QObject::eventFilter(watched, event);
        for (int row = 0; row < list_.rowCount(); ++row) {
            const QTableWidgetItem* first = list_.item(row, 0);
            if (first != nullptr && first->text().startsWith(typed, Qt::CaseInsensitive)) {
                list_.selectRow(row);
                break;
            }
        }
        return true;
    }

private:
    QTableWidget& list_;
};

} // namespace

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
    list->horizontalHeader()->setSectionsClickable(true);
    QObject::connect(list->horizontalHeader(), &QHeaderView::sectionClicked, list, [list](int column) {
        const QVariant sorted = list->property(CashListSortColumn);
        const bool again = sorted.isValid() && sorted.toInt() == column;
        list->setProperty(CashListSortColumn, column);
        list->setProperty(CashListSortDescending, again && !list->property(CashListSortDescending).toBool());
        sortCashList(*list);
    });
    list->installEventFilter(new CashListLocator(*list));
    return list;
}

void fillCashList(QTableWidget& list, const std::vector<CashListRow>& rows, int greenbar)
{
    list.setRowCount(static_cast<int>(rows.size()));
    // Windows colours are blue-green-red; Qt's are red-green-blue.
    const QColor bar(greenbar & 0xFF, (greenbar >> 8) & 0xFF, (greenbar >> 16) & 0xFF);
    list.setProperty(CashListGreenBar, greenbar == -1 ? QVariant() : QVariant(bar));
    for (std::size_t at = 0; at < rows.size(); ++at) {
        const CashListRow& row = rows[at];
        for (std::size_t column = 0; column < row.cells.size(); ++column) {
            const CashListCell& cell = row.cells[column];
            auto* item = new CashListItem(QString::fromStdString(cell.text));
            item->setTextAlignment((cell.right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
            if (cell.keyed)
                item->setData(CashListKeyRole, cell.key);
            else if (cell.right)
                item->setData(CashListKeyRole, cashListNumber(cell.text));
            if (column == 0)
                item->setData(CashListSourceRole, static_cast<int>(at));
            if (row.text.isValid())
                item->setForeground(row.text);
            if (at % 2 == 0 && greenbar != -1)
                item->setBackground(bar);
            list.setItem(static_cast<int>(at), static_cast<int>(column), item);
        }
    }
    sortCashList(list);
    if (!rows.empty())
        list.selectRow(0);
}

int cashListHighlighted(const QTableWidget& list)
{
    const int row = list.currentRow();
    const QTableWidgetItem* first = row < 0 ? nullptr : list.item(row, 0);
    return first == nullptr ? -1 : first->data(CashListSourceRole).toInt();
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
