#pragma once
// Reading and selecting the rows of the posting log browser's lists, which ask their model
// for each row as it is shown.

#include <QAbstractItemModel>
#include <QBrush>
#include <QTableView>

#include <string>

namespace corlane::cormisc::testing {

inline int listRows(const QTableView& list)
{
    return list.model()->rowCount();
}

inline std::string listCell(const QTableView& list, int row, int column)
{
    return list.model()->index(row, column).data().toString().toStdString();
}

inline QBrush listBrush(const QTableView& list, int row, int column, Qt::ItemDataRole role)
{
    return list.model()->index(row, column).data(role).value<QBrush>();
}

inline std::string listHeader(const QTableView& list, int column)
{
    return list.model()->headerData(column, Qt::Horizontal).toString().toStdString();
}

inline int listCurrentRow(const QTableView& list)
{
    return list.currentIndex().row();
}

inline void selectListRow(QTableView& list, int row)
{
    list.setCurrentIndex(list.model()->index(row, 0));
}

} // namespace corlane::cormisc::testing
