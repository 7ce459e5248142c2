/*
 * Widens the columns of a table or tree until their headings and the cells of the first rows fit.
 * keepColumnsFitted gives the list one ColumnFitter, which listens to the model and gathers
 * changes that come together into one later call of fitColumns. That takes each visible column's
 * need from columnNeeds, the widest of its heading and its measured cells, and never makes a
 * column narrower. The list must have its model before keepColumnsFitted is called, since that
 * model is the one followed.
 */
#include "framework/BrowseColumnFit.h"

#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QHeaderView>
#include <QModelIndex>
#include <QObject>
#include <QString>
#include <QSize>
#include <QStyleOptionViewItem>
#include <QAbstractItemDelegate>
#include <QTableView>
#include <QTimer>
#include <QTreeView>
#include <QVariant>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace corlane::fw {

namespace column_fit_detail {

// Rows measured: more than a list shows at once, few enough to measure at every reading.
constexpr int RowsMeasured = 200;

// Answers 0 for a cell with neither text nor picture, so that blank cells ask for no width.
int cellNeeds(const QAbstractItemView& list, const QModelIndex& index)
{
    const QString text = index.data(Qt::DisplayRole).toString().trimmed();
    const QVariant picture = index.data(Qt::DecorationRole);
    const bool pictured = picture.isValid() && !picture.isNull();
    if (text.isEmpty() && !pictured)
        return 0;
    // As the list's delegate lays the cell out: its text in the cell's font within the style's
    // margins, beside its picture.
    QStyleOptionViewItem option;
    option.initFrom(&list);
    option.font = list.font();
    option.decorationSize = list.iconSize().isValid() ? list.iconSize() : QSize(16, 16);
    const QAbstractItemDelegate* delegate = list.itemDelegateForIndex(index);
    if (delegate == nullptr)
        return 0;
    int needs = delegate->sizeHint(option, index).width();
    // A table's grid line takes a pixel of the cell.
    if (const auto* table = qobject_cast<const QTableView*>(&list); table != nullptr && table->showGrid())
        needs += 1;
    // The first column of a tree also holds the indentation. With a decorated root and an
    // indentation of 20, an item with two ancestors has depth 3 and needs 60 pixels more.
    if (const auto* tree = qobject_cast<const QTreeView*>(&list); tree != nullptr && index.column() == 0) {
        int depth = tree->rootIsDecorated() ? 1 : 0;
        for (QModelIndex parent = index.parent(); parent.isValid(); parent = parent.parent())
            ++depth;
        needs += depth * tree->indentation();
    }
    return needs;
}

// Null for other kinds of view, which are then left unfitted.
QHeaderView* headerOf(QAbstractItemView& list)
{
    if (auto* table = qobject_cast<QTableView*>(&list))
        return table->horizontalHeader();
    if (auto* tree = qobject_cast<QTreeView*>(&list))
        return tree->header();
    return nullptr;
}

// Fits its list's columns once the changes that came together are all in.
class ColumnFitter : public QObject {
public:
    // As a child of the list the fitter is deleted with it. keepColumnsFitted finds a fitter
    // already there by its object name.
    explicit ColumnFitter(QAbstractItemView& list) : QObject(&list), list_(list)
    {
        setObjectName(QStringLiteral("ColumnFitter"));
    }

    void follow(QAbstractItemModel& model)
    {
        connect(&model, &QAbstractItemModel::modelReset, this, [this] { soon(); });
        connect(&model, &QAbstractItemModel::rowsInserted, this, [this] { soon(); });
        connect(&model, &QAbstractItemModel::dataChanged, this, [this] { soon(); });
        connect(&model, &QAbstractItemModel::layoutChanged, this, [this] { soon(); });
        connect(&model, &QAbstractItemModel::headerDataChanged, this, [this] { soon(); });
    }

    void fit()
    {
        // Cleared before fitting, so that a change arriving meanwhile schedules another fit.
        pending_ = false;
        if (QHeaderView* header = headerOf(list_); header != nullptr && list_.model() != nullptr)
            fitColumns(list_, *header);
    }

private:
    // A zero timer fires once control is back in the event loop, so a hundred rows inserted one by
    // one in a single step lead to one fit.
    void soon()
    {
        if (pending_)
            return;
        pending_ = true;
        QTimer::singleShot(0, this, [this] { fit(); });
    }

    QAbstractItemView& list_;
    bool pending_ = false;
};

} // namespace column_fit_detail

using column_fit_detail::ColumnFitter;
using column_fit_detail::cellNeeds;
using column_fit_detail::headerOf;
using column_fit_detail::RowsMeasured;

int columnNeeds(const QAbstractItemView& list, const QHeaderView& header, int column, int rows)
{
    const QAbstractItemModel* model = list.model();
    if (model == nullptr)
        return 0;
    int needs = 0;
    if (!model->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString().trimmed().isEmpty())
        needs = header.sectionSizeHint(column);
    // The limit keeps the cost steady: of 5000 rows only the first `rows` are measured.
    const int count = std::min(model->rowCount(), rows);
    for (int row = 0; row < count; ++row)
        needs = std::max(needs, cellNeeds(list, model->index(row, column)));
    return needs;
}

// Hidden and zero-width columns stay closed. A column 60 wide that needs 75 becomes 75; one that
// needs 40 stays at 60.
void fitColumns(QAbstractItemView& list, QHeaderView& header)
{
    for (int c = 0; c < header.count(); ++c) {
        if (header.isSectionHidden(c) || header.sectionSize(c) == 0)
            continue;
        if (const int needs = columnNeeds(list, header, c, RowsMeasured); needs > header.sectionSize(c))
            header.resizeSection(c, needs);
    }
}

void keepColumnsFitted(QAbstractItemView& list)
{
    if (headerOf(list) == nullptr || list.model() == nullptr)
        return;
    // A second call for the same list does nothing, or each change would be fitted twice.
    if (list.findChild<ColumnFitter*>(QStringLiteral("ColumnFitter"), Qt::FindDirectChildrenOnly) != nullptr)
        return;
    auto* fitter = new ColumnFitter(list);
    fitter->follow(*list.model());
    fitter->fit();
}

} // namespace corlane::fw
